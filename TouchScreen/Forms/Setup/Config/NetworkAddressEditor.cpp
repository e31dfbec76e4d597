#include "TouchScreen/Forms/Setup/Config/NetworkAddressEditor.h"

#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace {

const sButtonDetail* AddressKeyboardButtons()
{
    // Made on first use: the common buttons are themselves made at start-up, in another unit.
    static const sButtonDetail buttons[3] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
    return buttons;
}

// A mask's one bits must run from the top without a gap.
bool IsContiguousMask(quint32 mask)
{
    const quint32 inverted = ~mask;
    return (inverted & (inverted + 1)) == 0;
}

QString AddressText(const char* text)
{
    return QCoreApplication::translate("cNetworkForm", text);
}

} // namespace

sNetworkAddresses sNetworkAddressControls::Shown() const
{
    return {mDHCP->GetIsOn(), mIPAddress->GetLabelText(), mSubnetMask->GetLabelText(), mGateway->GetLabelText()};
}

void sNetworkAddressControls::Show(const sNetworkAddresses& addresses) const
{
    mIPAddress->SetLabelText(addresses.mIPAddress);
    mSubnetMask->SetLabelText(addresses.mSubnetMask);
    mGateway->SetLabelText(addresses.mGateway);
    mDHCP->SetState(addresses.mDHCP ? 1 : 0);
    UpdateAddressEnabled();
}

void sNetworkAddressControls::UpdateAddressEnabled() const
{
    const bool enable = !mDHCP->GetIsOn();
    for (cSwitchWidget* address : {mIPAddress, mSubnetMask, mGateway})
        address->setEnabled(enable);
}

QString sNetworkAddressControls::Problem() const
{
    const QString ip = mIPAddress->GetLabelText();
    const QString mask = mSubnetMask->GetLabelText();
    const QString gateway = mGateway->GetLabelText();
    for (const QString& text : {ip, mask, gateway})
        if (!cUINetworkSettingsManager::IsDottedIPv4Address(text))
            return AddressText("%1 is not an IPv4 address.").arg(text.isEmpty() ? AddressText("An empty address") : text);
    if (mDHCP->GetIsOn())
        return QString();
    const quint32 address = QHostAddress(ip).toIPv4Address();
    if (address == 0 || address == 0xFFFFFFFFu)
        return AddressText("%1 cannot be the unit's IP address.").arg(ip);
    if (!IsContiguousMask(QHostAddress(mask).toIPv4Address()))
        return AddressText("%1 is not a subnet mask.").arg(mask);
    return QString();
}

cNetworkAddressEditor::cNetworkAddressEditor(cFormBase* holder, const sNetworkAddressControls& controls,
                                             const QRect& keyboardRect, const QString& keyboardName, QWidget* form)
    : mHolder(holder)
    , mControls(controls)
    , mKeyboardRect(keyboardRect)
    , mKeyboard(new cIPKeyboardForm(AddressKeyboardButtons(), form))
{
    mKeyboard->setObjectName(keyboardName);
    mKeyboard->hide();
}

void cNetworkAddressEditor::DHCPChanged()
{
    mControls.UpdateAddressEnabled();
    Q_EMIT Edited();
}

cNetworkAddressEditor::~cNetworkAddressEditor()
{
    if (mHolder != nullptr && mKeyboardOpen)
        mHolder->RemoveFromLocalLayer(mKeyboard);
    // A keypad the layer has had need not be the form's child any more.
    delete mKeyboard;
}

void cNetworkAddressEditor::OpenKeyboard(cSwitchWidget* address)
{
    if (mHolder == nullptr || mKeyboardOpen)
        return;
    mEdited = address;
    mKeyboard->SetAddress(QHostAddress(address->GetLabelText()));
    mHolder->AddToLocalLayer(mKeyboard, mKeyboardRect, UI_LAYER_12, true);
    mKeyboardOpen = true;
    mKeyboard->PrepareForEditing();
}

void cNetworkAddressEditor::CloseKeyboard()
{
    if (!mKeyboardOpen)
        return;
    mHolder->RemoveFromLocalLayer(mKeyboard);
    mKeyboard->hide();
    mKeyboardOpen = false;
}

void cNetworkAddressEditor::KeyboardResult(cIPKeyboardForm* source, eMessageResult result)
{
    if (source != mKeyboard)
        return;
    if (result == POPUP_RESULT_POSITIVE) {
        if (mEdited != nullptr)
            mEdited->SetLabelText(mKeyboard->GetAddress().toString());
        CloseKeyboard();
        Q_EMIT Edited();
        return;
    }
    if (result == POPUP_RESULT_NEGATIVE || result == POPUP_RESULT_NO_ACTION)
        CloseKeyboard();
}

#include "moc_NetworkAddressEditor.cpp"
