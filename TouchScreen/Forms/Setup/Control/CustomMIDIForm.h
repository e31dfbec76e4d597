#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class cFormBase;
class cHexKeyboardForm;
class cSwitchWidget;
struct Ui_cCustomMIDIForm;

// A MIDI message of at most a given number of bytes, shown as hexadecimal bytes ("90 3C 7F") on a
// text button that opens the hex keypad on the host form's local layer; the keypad's "<VAR>" key,
// the variable byte 0xFF the surface fills in with the control's value, is offered where
// AllowVarKey was called. The message is the keypad's: what the user applies is announced by
// FormControlsChanged; a message set from code is not.
class cCustomMIDIForm : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr UBYTE kVariableByte = 0xFF;

    // The keypad opens over the host form; the name is "cCustomMIDIForm - <host> - <parent>".
    cCustomMIDIForm(cFormBase* form, UBYTE maximumLength, QWidget* parent);
    // Without a host form the keypad cannot open until SetFormBase; the name is
    // "cCustomMIDIForm - <parent>".
    cCustomMIDIForm(UBYTE maximumLength, QWidget* parent);
    ~cCustomMIDIForm() override;

    void SetFormBase(cFormBase* form) { mForm = form; }
    cFormBase* GetFormBase() const { return mForm; }
    // An empty message.
    void Reset();

    void AllowVarKey();
    UBYTE GetMaximumLength() const { return mMaximumLength; }

    // The keypad's message: at most the maximum length, or at most maximumLength bytes of it.
    void GetMIDIString(std::vector<UBYTE>& bytes) const;
    void GetMIDIString(std::vector<UBYTE>& bytes, UBYTE maximumLength) const;
    // Any thread: at once on the GUI thread, queued to it from another.
    void SetMIDIString(const std::vector<UBYTE>& bytes);

    cSwitchWidget* GetField() const { return mField; }
    cHexKeyboardForm* GetKeyboard() const;
    // Where the keypad opens, scaled.
    QRect GetPopupRect() const { return mPopupRect; }
    bool IsKeyboardOpen() const;

Q_SIGNALS:
    void FormControlsChanged();
    void EmitSetMIDIString(QList<UBYTE> ByteList);

public Q_SLOTS:
    void OpenEditPopup();
    void KeyboardResult(cHexKeyboardForm* Keyboard, eMessageResult Result);
    void ExternalCloseRequest(QPoint Point);
    void ThreadSafeSetMIDIString(QList<UBYTE> ByteList);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CloseKeyboard();

    std::unique_ptr<Ui_cCustomMIDIForm> mUi;
    cFormBase* mForm;
    UBYTE mMaximumLength;
    QRect mPopupRect;
    // Ours, though the host's layer takes it as its child while it is open.
    QPointer<cHexKeyboardForm> mKeyboard;
    cSwitchWidget* mField = nullptr;
};
