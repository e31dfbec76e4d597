#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

#include <memory>

class cImageWidget;
class cLabeledComponent;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

// The designer record of the PAFL channel select form: the follow switch and the bus number, each
// labelled, and the validity mark, at their base geometry.
struct Ui_cPAFLChannelSelectForm : public cControlData
{
    explicit Ui_cPAFLChannelSelectForm(const cControlData& controlData) : cControlData(controlData) {}

    cLabeledComponent* mFollowSurfaceComponent = nullptr;
    cSwitchWidget* mFollowSurfaceSwitch = nullptr;
    cLabeledComponent* mChannelNumberCompenent = nullptr;
    cValueWidget* mChannelNumberEdit = nullptr;
    cImageWidget* mValidImage = nullptr;

    void setupUi(QWidget* form);
};

// The sub-form that gives a PAFL soft key its PAFL bus, 1 to 10, valid while the rack's mixer
// configuration has that many buses (a cross shows when it has not). The follow-surface switch
// is kept hidden and off, so the key always names a fixed bus. GUI thread only.
class cPAFLChannelSelectForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cPAFLChannelSelectForm(const QString& driverName, const cControlData& controlData, QWidget* parent);
    ~cPAFLChannelSelectForm() override;

    // Follow switch off, bus 1.
    void Reset();
    // number: 0-based.
    void SetSelectedPAFLNumber(UBYTE number);
    // The switch stays off whatever the flag.
    void SetFollowSurfacePAFL(bool follow);
    bool IsSelectionValid() const { return mSelectionValid; }
    void CheckValidity();

    cValueWidget* GetChannelNumberEdit() const { return mUi->mChannelNumberEdit; }
    cImageWidget* GetValidImage() const { return mUi->mValidImage; }
    cUserControlDriverWrapper* GetNumberDriver() const { return mNumberDriver; }

    UBYTE mFollowSurfacePAFL = 0;
    // 0-based.
    UBYTE mPAFLNumber = 0;

Q_SIGNALS:
    void SelectionValidityChanged(bool SelectionValid);
    void FormControlsChanged();

public Q_SLOTS:
    void FollowSurfaceChanged();
    void PAFLNumberChanged();
    void MixerConfigurationChanged();

private:
    void CreateUI();
    void CreateDrivers(const QString& driverName);
    void ReadShownBus();
    void UpdateValidity();

    bool mSelectionValid = false;
    cUserControlDriverWrapper* mNumberDriver = nullptr;
    std::unique_ptr<Ui_cPAFLChannelSelectForm> mUi;
};
