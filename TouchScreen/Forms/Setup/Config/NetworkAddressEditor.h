#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class cFormBase;
class cIPKeyboardForm;
class cSwitchWidget;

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

// The editing of a network form's address controls: a press on an address opens the host address
// keypad with it on the layers of the form that holds the network form, Apply there writes the
// keypad's address back, Cancel or a touch outside closes it; DHCP on makes the addresses read
// only. The form connects its controls and the keypad to its own slots, which hand the press,
// the switch change and the keypad's result to the editor. It reports every edit, so that the
// form can say whether it still matches the unit.
class cNetworkAddressEditor : public QObject
{
    Q_OBJECT

public:
    // The keypad is the network form's child until the holder's layer has had it.
    cNetworkAddressEditor(cFormBase* holder, const sNetworkAddressControls& controls, const QRect& keyboardRect,
                          const QString& keyboardName, QWidget* form);
    ~cNetworkAddressEditor() override;

    const sNetworkAddressControls& Controls() const { return mControls; }
    cIPKeyboardForm* Keyboard() const { return mKeyboard; }
    bool IsKeyboardOpen() const { return mKeyboardOpen; }
    QRect KeyboardRect() const { return mKeyboardRect; }
    void MoveKeyboard(QPoint topLeft) { mKeyboardRect.moveTopLeft(topLeft); }
    void CloseKeyboard();
    // A press on one of the three address controls.
    void OpenKeyboard(cSwitchWidget* address);
    // The DHCP switch changed: the addresses follow it, and the change counts as an edit.
    void DHCPChanged();
    void KeyboardResult(cIPKeyboardForm* source, eMessageResult result);

Q_SIGNALS:
    // An address came from the keypad or the DHCP flag changed.
    void Edited();

private:

    cFormBase* mHolder;
    sNetworkAddressControls mControls;
    QRect mKeyboardRect;
    cIPKeyboardForm* mKeyboard;
    cSwitchWidget* mEdited = nullptr;
    bool mKeyboardOpen = false;
};
