#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include "QRVQtGUIComponents/PopupMessage.h"

#include <QHostAddress>
#include <QList>

class cSwitchWidget;

// The IPv4 keypad as the forms that ask for an address use it until the keypad itself is built:
// it holds the address it is given and answers with one button per given button detail.
class cIPKeyboardForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    // The list ends at the first end marker or after four buttons.
    cIPKeyboardForm(const sButtonDetail* buttons, QWidget* parent);
    ~cIPKeyboardForm() override;

    void SetAddress(const QHostAddress& address);
    QHostAddress GetAddress() const { return mAddress; }
    void PrepareForEditing();
    int EditingPreparedCount() const { return mPrepared; }
    const QList<cSwitchWidget*>& Buttons() const { return mButtons; }

Q_SIGNALS:
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);

private:
    QHostAddress mAddress;
    QList<cSwitchWidget*> mButtons;
    int mPrepared = 0;
};
