#pragma once

#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cUserControlDataRepresenter;
class cValueWidget;

// The sub-form with which the soft key set-up forms give a key an automatic mic mixer function:
// "AMM In/Out" of one of the four mixers, or "Channel Active" of one input; only the number box
// of the chosen function shows. The owner presets and reads the three values and follows
// FormControlsChanged. GUI thread.
class cAMMSoftkeyForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kAMMCount = 4;
    static constexpr int kInputCount = 128;

    // name: the stem of the drivers' names, as "SoftkeySetupForm AMM".
    cAMMSoftkeyForm(cFormBase* owner, const QString& name, const cControlData& controlData, QWidget* parent);
    ~cAMMSoftkeyForm() override;

    eAMMSoftSettingMode GetMode() const { return mMode; }
    eAMMNumber GetAMMNumber() const { return mAMMNumber; }
    UBYTE GetInputNumber() const { return mInputNumber; }
    void SetMode(eAMMSoftSettingMode mode);
    void SetAMMNumber(eAMMNumber number);
    void SetInputNumber(UBYTE number);
    void Reset();
    static QString GetModeName(eAMMSoftSettingMode mode);

    cListSelectionWidget* GetModeList() const { return mModeList; }
    cLabeledComponent* GetAMMNumberComponent() const { return mAMMNumberComponent; }
    cLabeledComponent* GetInputNumberComponent() const { return mInputNumberComponent; }
    cUserControlDataRepresenter* GetAMMNumberDriver() const { return mAMMNumberDriver; }
    cUserControlDataRepresenter* GetInputNumberDriver() const { return mInputNumberDriver; }

Q_SIGNALS:
    void FormControlsChanged();

public Q_SLOTS:
    void ModeChanged(int Index);
    void AMMNumberChanged(UWORD SelectedData);
    void InputNumberChanged(UWORD SelectedData);

private:
    cLabeledComponent* MakeNumberBox(const char* objectName, const char* componentName, const char* label,
                                     cValueWidget*& box);
    void ShowMode();

    eAMMNumber mAMMNumber = AMM_1;
    UBYTE mInputNumber = 0;
    eAMMSoftSettingMode mMode = AMM_MODE_IN_OUT;
    cLabeledComponent* mModeComponent = nullptr;
    cListSelectionWidget* mModeList = nullptr;
    cListboxControlDriverWrapper* mModeDriver = nullptr;
    cLabeledComponent* mAMMNumberComponent = nullptr;
    cValueWidget* mAMMNumberEdit = nullptr;
    cUserControlDataRepresenter* mAMMNumberDriver = nullptr;
    cLabeledComponent* mInputNumberComponent = nullptr;
    cValueWidget* mInputNumberEdit = nullptr;
    cUserControlDataRepresenter* mInputNumberDriver = nullptr;
};
