#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class cIPCtlrUINetworkSettingsManager;
class cIPKeyboardForm;
class cNetworkAddressEditor;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
struct Ui_cIPCtlrNetworkForm;
struct sNetworkAddressControls;

// The DHCP flag and addresses of the remote controller unit the device manager has selected, as a
// blocking panel over the device manager. It edits and checks them as the rack's and surface's
// network form does and keeps nothing of its own: Apply and Cancel are live while the shown
// values differ from what the settings manager holds. It closes after a confirmed apply, a
// discard or a close while clean; a close with edits asks first.
class cIPCtlrNetworkForm : public cFormBase
{
    Q_OBJECT

public:
    cIPCtlrNetworkForm(cFormBase* parentForm, cIPCtlrUINetworkSettingsManager* manager, QWidget* parent);
    ~cIPCtlrNetworkForm() override;

    // Centred over the parent form's 790 x 600 area on its local layer 2, blocking.
    void Display();
    bool IsDisplayed() const { return mDisplayed; }
    QRect DisplayRect() const { return mDisplayRect; }
    bool IsFormDirty() const;

    cStyledPanel* MainPanel() const { return mMainPanel; }
    cSwitchWidget* DHCPButton() const { return mDHCPButton; }
    cSwitchWidget* IPAddressButton() const { return mIPAddressEdit; }
    cSwitchWidget* SubnetMaskButton() const { return mSubnetMaskEdit; }
    cSwitchWidget* GatewayButton() const { return mGatewayEdit; }
    cSwitchWidget* ApplyButton() const { return mApplyButton; }
    cSwitchWidget* CancelButton() const { return mCancelButton; }
    cSwitchWidget* CloseButton() const { return mCloseButton; }
    cIPKeyboardForm* HostAddressKeyboard() const;
    bool IsHostAddressKeyboardOpen() const;
    cPopupMessage* ApplyPopup() const { return mApplyPopup; }
    cPopupMessage* DHCPPopup() const { return mDHCPPopup; }
    cPopupMessage* UnsavedPopup() const { return mUnsavedPopup; }
    // The popup on display, or null.
    cPopupMessage* DisplayedPopup() const;

public Q_SLOTS:
    void SelectedManagerSlotChanged(eIPControllerManagerType type, UBYTE slot);
    void UpdateNetworkSettingsSlot(bool DHCPEnabled, QString IPAddress, QString SubnetMask, QString Gateway);
    void ApplyPressed();
    void CancelPressed();
    void ClosePressed();
    void ExternalCloseRequest(QPoint point);
    void IPAdressPressed();
    void SubnetMaskPressed();
    void GatewayPressed();
    void DHCPStateChanged();
    void HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    sNetworkAddressControls AddressControls() const;
    void CreatePopups();
    void ShowStored();
    void UpdateDirty();
    void ShowPopup(cPopupMessage* popup);
    void AskToApply();
    void Apply();
    void Hide();
    void CloseRule();

    cFormBase* mParentForm;
    QPointer<cIPCtlrUINetworkSettingsManager> mManager;
    QRect mDisplayRect;
    bool mDisplayed = false;

    std::unique_ptr<Ui_cIPCtlrNetworkForm> mUi;
    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mDHCPButton = nullptr;
    cSwitchWidget* mIPAddressEdit = nullptr;
    cSwitchWidget* mSubnetMaskEdit = nullptr;
    cSwitchWidget* mGatewayEdit = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    std::unique_ptr<cNetworkAddressEditor> mAddressEditor;
    QPointer<cPopupMessage> mApplyPopup;
    QPointer<cPopupMessage> mDHCPPopup;
    QPointer<cPopupMessage> mUnsavedPopup;
    QPointer<cPopupMessage> mInvalidAddressPopup;
};
