#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Forms/Setup/Config/NetworkAddressEditor.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class cFormBase;
class cIPKeyboardForm;
class cKeyboardForm;
class cNetworkConnectionCounter;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUINetworkSettingsManager;

// The network identity of one unit, the rack or the surface: its unit name, which takes effect at
// once, and its addresses, which are edited here and sent together once the user confirms them.
// The form keeps no settings of its own: it compares what its controls show with what the unit's
// settings manager holds. Its keyboards and popups live on the layers of the form that holds it,
// which passes every popup answer back through ActionPopupResult.
class cNetworkForm : public cSquishableWidget
{
    Q_OBJECT

public:
    cNetworkForm(cFormBase* parentForm, cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                 bool showReset, bool compact);
    ~cNetworkForm() override;

    void SetUnitNameKeyboardLocation(QPoint location);
    void SetHostAddressKeyboardLocation(QPoint location);
    QRect UnitNameKeyboardRect() const { return mNameKeyboardRect; }
    QRect HostAddressKeyboardRect() const;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result);

    bool IsFormDirty() const;
    // A unit name the unit would take: 1 to 16 letters, digits, spaces or - _ = + [ ] { }, and
    // nothing that reads as an address.
    static bool IsValidUnitName(const QString& name);
    // Why the addresses cannot be sent, or empty when they can.
    QString AddressProblem() const;

    cSwitchWidget* ResetButton() const { return mResetButton; }
    cSwitchWidget* DHCPButton() const { return mDHCPButton; }
    cSwitchWidget* IPAddressButton() const { return mIPAddressEdit; }
    cSwitchWidget* SubnetMaskButton() const { return mSubnetMaskEdit; }
    cSwitchWidget* GatewayButton() const { return mGatewayEdit; }
    cSwitchWidget* ApplyButton() const { return mApplyButton; }
    cSwitchWidget* CancelButton() const { return mCancelButton; }
    cSwitchWidget* UnitNameButton() const { return mUnitNameEdit; }
    cTextDisplay* ConnectionCountText() const { return mConnectionCountText; }
    cKeyboardForm* UnitNameKeyboard() const { return mNameKeyboard; }
    cIPKeyboardForm* HostAddressKeyboard() const;
    bool IsHostAddressKeyboardOpen() const;
    // The popup on display, or null.
    cPopupMessage* DisplayedPopup() const;
    cPopupMessage* ApplyPopup() const { return mApplyPopup; }
    cPopupMessage* DHCPPopup() const { return mDHCPPopup; }

public Q_SLOTS:
    void UnitNamePressed();
    void ApplyPressed();
    void CancelPressed();
    void ResetButtonPressed();
    void UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);
    void IPAdressPressed();
    void SubnetMaskPressed();
    void GatewayPressed();
    void DHCPStateChanged();
    void HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);

private:
    void CreateUI(bool compact);
    void CreatePopups();
    sNetworkAddressControls AddressControls() const;
    sNetworkAddresses StoredAddresses() const;
    void UpdateAddressEnabled();
    void UpdateDirty();
    void ShowPopup(cPopupMessage* popup);

    cFormBase* mParentForm;
    QPointer<cNetworkConnectionCounter> mCounter;
    QPointer<cUINetworkSettingsManager> mManager;
    bool mShowReset;
    QRect mNameKeyboardRect;

    cStyledPanel* mNetworkPanel = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cSwitchWidget* mDHCPButton = nullptr;
    cSwitchWidget* mIPAddressEdit = nullptr;
    cSwitchWidget* mSubnetMaskEdit = nullptr;
    cSwitchWidget* mGatewayEdit = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cStyledPanel* mUnitNamePanel = nullptr;
    cSwitchWidget* mUnitNameEdit = nullptr;
    cStyledPanel* mRemoteConnectionPanel = nullptr;
    cTextDisplay* mConnectionCountText = nullptr;
    cKeyboardForm* mNameKeyboard = nullptr;
    std::unique_ptr<cNetworkAddressEditor> mAddressEditor;
    QPointer<cPopupMessage> mApplyPopup;
    QPointer<cPopupMessage> mDHCPPopup;
    QPointer<cPopupMessage> mBlankNamePopup;
    QPointer<cPopupMessage> mInvalidNamePopup;
    QPointer<cPopupMessage> mInvalidAddressPopup;
};
