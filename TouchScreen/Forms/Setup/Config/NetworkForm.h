#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class cFormBase;
class cIPKeyboardForm;
class cKeyboardForm;
class cNetworkConnectionCounter;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUINetworkSettingsManager;

// The DHCP flag and the three dotted addresses a network form shows or a unit holds.
struct sNetworkAddresses
{
    bool mDHCP = false;
    QString mIPAddress;
    QString mSubnetMask;
    QString mGateway;

    bool operator==(const sNetworkAddresses& other) const
    {
        return mDHCP == other.mDHCP && mIPAddress == other.mIPAddress && mSubnetMask == other.mSubnetMask &&
               mGateway == other.mGateway;
    }
    bool operator!=(const sNetworkAddresses& other) const { return !(*this == other); }
};

// The address controls of a network form and their rules, which every network form shares: the
// addresses are editable only while DHCP is off, the form is dirty while what they show differs
// from what the unit holds, and what they show is checked before it is sent.
struct sNetworkAddressControls
{
    cSwitchWidget* mDHCP = nullptr;
    cSwitchWidget* mIPAddress = nullptr;
    cSwitchWidget* mSubnetMask = nullptr;
    cSwitchWidget* mGateway = nullptr;

    sNetworkAddresses Shown() const;
    void Show(const sNetworkAddresses& addresses) const;
    void UpdateAddressEnabled() const;
    // Why the shown addresses cannot be sent, or empty when they can.
    QString Problem() const;
};

// The network identity of one unit, the rack or the surface: its unit name, which takes effect at
// once, and its addresses, which are edited here and sent together once the user confirms them.
// The form keeps no settings of its own: it compares what its controls show with what the unit's
// settings manager holds. Its keyboards and popups live on the layers of the form that holds it,
// which passes every popup answer back through ActionPopupResult.
class cNetworkForm : public cSquishableWidget
{
    Q_OBJECT

public:
    enum eAddressField { ADDRESS_NONE = -1, ADDRESS_IP = 0, ADDRESS_SUBNET_MASK = 1, ADDRESS_GATEWAY = 2 };

    cNetworkForm(cFormBase* parentForm, cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                 bool showReset, bool compact);
    ~cNetworkForm() override;

    void SetUnitNameKeyboardLocation(QPoint location);
    void SetHostAddressKeyboardLocation(QPoint location);
    QRect UnitNameKeyboardRect() const { return mNameKeyboardRect; }
    QRect HostAddressKeyboardRect() const { return mAddressKeyboardRect; }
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
    cIPKeyboardForm* HostAddressKeyboard() const { return mAddressKeyboard; }
    bool IsHostAddressKeyboardOpen() const { return mAddressKeyboardOpen; }
    // The popup on display, or null.
    cPopupMessage* DisplayedPopup() const;
    cPopupMessage* ApplyPopup() const { return mApplyPopup; }
    cPopupMessage* DHCPPopup() const { return mDHCPPopup; }

public Q_SLOTS:
    void UnitNamePressed();
    void IPAdressPressed();
    void SubnetMaskPressed();
    void GatewayPressed();
    void DHCPStateChanged();
    void ApplyPressed();
    void CancelPressed();
    void ResetButtonPressed();
    void UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);
    void NetworkSettingsRefused(QString Reason);

private:
    void CreateUI(bool compact);
    void CreatePopups();
    void OpenAddressKeyboard(eAddressField field);
    cSwitchWidget* AddressButton(eAddressField field) const;
    sNetworkAddressControls AddressControls() const;
    sNetworkAddresses StoredAddresses() const;
    void UpdateAddressEnabled();
    void UpdateDirty();
    void ShowPopup(cPopupMessage* popup);
    void CloseAddressKeyboard();

    cFormBase* mParentForm;
    QPointer<cNetworkConnectionCounter> mCounter;
    QPointer<cUINetworkSettingsManager> mManager;
    bool mShowReset;
    eAddressField mEditedField = ADDRESS_NONE;
    QRect mNameKeyboardRect;
    QRect mAddressKeyboardRect;
    bool mAddressKeyboardOpen = false;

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
    cIPKeyboardForm* mAddressKeyboard = nullptr;
    QPointer<cPopupMessage> mApplyPopup;
    QPointer<cPopupMessage> mDHCPPopup;
    QPointer<cPopupMessage> mBlankNamePopup;
    QPointer<cPopupMessage> mInvalidNamePopup;
    QPointer<cPopupMessage> mInvalidAddressPopup;
    QPointer<cPopupMessage> mRefusedPopup;
};
