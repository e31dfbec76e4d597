#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <vector>

class cHexKeyboardForm;
class cSwitchWidget;

// The hex keypad of one MIDI message editor, on the window's global layer while open; a press
// outside it cancels the edit.
class cCustomMIDIKeyboardPopup : public QWidget
{
    Q_OBJECT

public:
    cCustomMIDIKeyboardPopup(UBYTE maximumLength, bool variableAllowed, QWidget* parent);

    cHexKeyboardForm* GetKeyboard() const { return mKeyboard; }

Q_SIGNALS:
    void Closed(bool Applied);

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Point);

private:
    void KeyboardResult(cHexKeyboardForm* Source, eMessageResult Result);

    cHexKeyboardForm* mKeyboard = nullptr;
};

// A MIDI message of at most a given number of bytes, shown as hexadecimal bytes ("90 3C 7F") on a
// field that opens the hex keypad; the keypad's "<VAR>" key, the variable byte 0xFF the surface
// fills in with the control's value, is offered where AllowVarKey was called before the first
// edit. What the user applies is announced by FormControlsChanged; a message set from code is not.
// A press outside the open keypad cancels the edit: what is read is always what the field shows.
class cCustomMIDIForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr UBYTE kVariableByte = 0xFF;

    // The keyboard opens over the host form; the name is "cCustomMIDIForm - <host> - <parent>".
    cCustomMIDIForm(cFormBase* form, UBYTE maximumLength, QWidget* parent);
    // Without a host form the keyboard cannot open until SetFormBase; the name is
    // "cCustomMIDIForm - <parent>".
    cCustomMIDIForm(UBYTE maximumLength, QWidget* parent);
    ~cCustomMIDIForm() override;

    void SetFormBase(cFormBase* form) { mForm = form; }
    cFormBase* GetFormBase() const { return mForm; }
    // An empty message.
    void Reset();

    void AllowVarKey() { mVarKeyAllowed = true; }
    bool IsVarKeyAllowed() const { return mVarKeyAllowed; }
    UBYTE GetMaximumLength() const { return mMaximumLength; }

    // The message shown: at most the maximum length, or at most maximumLength bytes of it.
    void GetMIDIString(std::vector<UBYTE>& bytes) const;
    void GetMIDIString(std::vector<UBYTE>& bytes, UBYTE maximumLength) const;
    // Any thread: at once on the GUI thread, queued to it from another; cut to the maximum length.
    void SetMIDIString(const std::vector<UBYTE>& bytes);

    // The field's text of a message.
    static QString HexText(const QByteArray& bytes);

    cSwitchWidget* GetField() const { return mField; }
    cCustomMIDIKeyboardPopup* GetKeyboardPopup() const { return mPopup; }
    bool IsKeyboardOpen() const { return mPopup != nullptr && mPopup->isVisible(); }

Q_SIGNALS:
    void FormControlsChanged();
    void EmitSetMIDIString(QList<UBYTE> ByteList);

public Q_SLOTS:
    void OpenEditPopup();
    void ThreadSafeSetMIDIString(QList<UBYTE> ByteList);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowBytes(const QByteArray& bytes);
    void KeyboardClosed(bool applied);

    cFormBase* mForm;
    UBYTE mMaximumLength;
    bool mVarKeyAllowed = false;
    // GUI thread only: the message shown.
    QByteArray mBytes;
    cSwitchWidget* mField = nullptr;
    cCustomMIDIKeyboardPopup* mPopup = nullptr;
};
