#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

#include <memory>

class cLabeledComponent;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

// The designer record of the FX unit select form: the mode and side buttons and the labelled unit
// number, at their base geometry, the number made with the control data's flags.
struct Ui_cFXUnitSelectForm : public cControlData
{
    explicit Ui_cFXUnitSelectForm(const cControlData& controlData) : cControlData(controlData) {}

    cSwitchWidget* mGlobalButton = nullptr;
    cSwitchWidget* mLocalButton = nullptr;
    cLabeledComponent* mFXUnitComponent = nullptr;
    cTextDisplay* mFXUnitLabel = nullptr;
    cValueWidget* mFXUnitEdit = nullptr;
    cSwitchWidget* mLeftButton = nullptr;
    cSwitchWidget* mRightButton = nullptr;

    void setupUi(QWidget* form);
};

// The sub-form of the tap tempo soft key: the tempo of every FX unit, or of one side of one of
// the sixteen units. GUI thread only.
class cFXUnitSelectForm : public QWidget, protected cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD kFXUnitCount = 16;

    cFXUnitSelectForm(const QString& driverName, const cControlData& controlData, QWidget* parent);
    ~cFXUnitSelectForm() override;

    // "Local", unit 1, "Left".
    void Reset();
    void SetGlobalMode(bool global);
    bool GetGlobalMode() const;
    // unit: 0 to 15; a larger one is traced and changes nothing.
    void SetSelectedFXUnit(UWORD unit);
    UWORD GetSelectedFXUnit() const { return mSelectedFXUnit; }
    void SetLeftSide(bool left);
    bool GetLeftSide() const;

    cValueWidget* GetFXUnitEdit() const { return mUi->mFXUnitEdit; }
    cUserControlDriverWrapper* GetFXUnitDriver() const { return mFXUnitDriver; }

Q_SIGNALS:
    void FormControlsChanged();

public Q_SLOTS:
    void ModeChanged(UBYTE Button);
    void FXUnitChanged();
    void SideChanged(UBYTE Button);

private:
    void CreateUI();
    void CreateDrivers(const QString& driverName);

    std::unique_ptr<Ui_cFXUnitSelectForm> mUi;
    UWORD mSelectedFXUnit = 0;
    cUserControlDriverWrapper* mFXUnitDriver = nullptr;
    cRadioButtonContainer* mSideContainer = nullptr;
    cRadioButtonContainer* mModeContainer = nullptr;
};
