#pragma once

#include "IPController/SoftSettings/SoftFunction.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"

#include <QList>
#include <QPointer>

#include <memory>

class cChannelSelectForm;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

// The quick setup tab's options menu of one side: the defaults the side's UI manager gives a
// strip when a channel is dropped on it. The default mix is edited and applied or cancelled, and
// the menu does not close on an unapplied mix without asking; the key functions, the PAFL number
// (rack side only) and the rotary shift function take effect, and are saved, when chosen. Which
// of them show follows the selected unit's model. GUI thread.
class cIPCtlrQuickSetupOptionsForm : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT

public:
    cIPCtlrQuickSetupOptionsForm(bool rackSide, const cControlData& controlData, QWidget* parent);
    ~cIPCtlrQuickSetupOptionsForm() override;

    // The side's key functions in list order.
    static QList<eSoftFunction> KeyFunctions(bool rackSide);

    bool CheckClose() override;
    // True while the mix shown is the applied one and exists.
    bool TabCanClose() override;

    // For the tests.
    bool IsRackSide() const { return mRackSide; }
    cChannelSelectForm* GetMixSelector() const { return mMixSelector; }
    cSwitchWidget* GetApplySwitch() const;
    cSwitchWidget* GetCancelSwitch() const;
    cSwitchWidget* GetCloseSwitch() const { return mCloseSwitch; }
    cListSelectionWidget* GetUpperKeyList() const { return mUpperKeyList; }
    cListSelectionWidget* GetLowerKeyList() const { return mLowerKeyList; }
    cListSelectionWidget* GetCCShiftList() const { return mCCShiftList; }
    cLabeledComponent* GetUpperKeysComponent() const;
    cLabeledComponent* GetLowerKeysComponent() const;
    cLabeledComponent* GetCCShiftComponent() const;
    cLabeledComponent* GetPAFLComponent() const;
    cStyledPanel* GetMixPanel() const;
    // Null on the surface side.
    cUserControlDriverWrapper* GetPAFLDriver() const { return mPAFLDriver; }
    cValueWidget* GetPAFLValue() const { return mPAFLValue; }
    cPopupMessage* GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetInvalidPopup() const { return mInvalidPopup; }
    bool IsSelectionChanged() const;

Q_SIGNALS:
    void RequestClose();

public Q_SLOTS:
    void SelectedUnitChanged();
    void UpdateMixPanelSwitches();
    void DefaultMixChangedSlot(sChannelStripKey MixKey);
    void SelectedMixChannelTypeChanged(eChannelStripType MixChannelType);
    void HasBeenClosed();
    void UpperKeyFunctionChanged();
    void LowerKeyFunctionChanged();
    void PAFLNumberChanged();
    void CCShiftFunctionChanged();
    void MixApplySwitchPressed();
    void MixCancelSwitchPressed();

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    struct sUi;

    void CreateUI();
    void InitialiseSoftControlsPanelWidgets();
    void ConnectSignals();
    void CreatePopups();
    void CheckForPAFLSelection();
    cListSelectionWidget* MakeList(cLabeledComponent* component, const QString& label, const char* driverName,
                                   cListboxControlDriverWrapper*& driver);
    // The selector back on the applied mix, Main for the empty key.
    void ShowAppliedMix();
    sChannelStripKey AppliedMix() const;
    eSoftFunction SelectedFunction(const cListSelectionWidget* list) const;
    void SelectFunction(cListSelectionWidget* list, eSoftFunction function);

    const bool mRackSide;
    QPointer<cIPCtlrUIManager> mUIManager;
    const QList<eSoftFunction> mKeyFunctions;
    std::unique_ptr<sUi> mUi;
    cChannelSelectForm* mMixSelector = nullptr;
    cListSelectionWidget* mUpperKeyList = nullptr;
    cListSelectionWidget* mLowerKeyList = nullptr;
    cListSelectionWidget* mCCShiftList = nullptr;
    cListboxControlDriverWrapper* mUpperKeyDriver = nullptr;
    cListboxControlDriverWrapper* mLowerKeyDriver = nullptr;
    cListboxControlDriverWrapper* mCCShiftDriver = nullptr;
    cValueWidget* mPAFLValue = nullptr;
    cUserControlDriverWrapper* mPAFLDriver = nullptr;
    cSwitchWidget* mCloseSwitch = nullptr;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mInvalidPopup = nullptr;
    bool mClosingApproved = false;
};
