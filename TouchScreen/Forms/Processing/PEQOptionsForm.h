#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <memory>

class cBindingTable;
class cChannel;
class cLabeledComponent;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
struct Ui_cPEQOptionsForm;

// The PEQ tab's setup menu: whether the graphs fill each band's curve (a surface preference),
// and whether the bands of all input-type or all mix PEQs range over 20 Hz to 20 kHz (rack
// settings). Turning full range off pulls out-of-range bands back at once, so it is asked first;
// turning it on is not.
class cPEQOptionsForm : public cFormBase
{
    Q_OBJECT

public:
    cPEQOptionsForm(const cControlData& controlData, QWidget* parent);
    ~cPEQOptionsForm() override;

    bool GetFillCurves() const { return mFillCurves; }
    cSwitchWidget* GetFillCurvesSwitch() const { return mFillCurvesSwitch; }
    cSwitchWidget* GetInputFullRangeSwitch() const { return mInputFullRangeSwitch; }
    cSwitchWidget* GetMixFullRangeSwitch() const { return mMixFullRangeSwitch; }
    cStyledPanel* GetFullRangePanel() const;
    cPopupMessage* GetConfirmation() const { return mConfirmation; }
    cSwitchWidget* GetWaitingSwitch() const { return mWaitingSwitch; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void FillCurvesOptionChanged(bool FillCurves);

public Q_SLOTS:
    void SetFillCurves(bool FillCurves);
    void ChangeChannel(cChannel* Channel);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void CreateAssignments();

    std::unique_ptr<Ui_cPEQOptionsForm> mUi;
    // The switch whose press raised the question, until it is answered.
    cSwitchWidget* mWaitingSwitch = nullptr;
    cPopupMessage* mConfirmation = nullptr;
    bool mFillCurves = false;
    cSwitchWidget* mFillCurvesSwitch = nullptr;
    cSwitchWidget* mInputFullRangeSwitch = nullptr;
    cSwitchWidget* mMixFullRangeSwitch = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};
