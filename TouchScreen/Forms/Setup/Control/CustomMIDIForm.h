#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <vector>

class cKeyboardForm;
class cSwitchWidget;

// The hex keyboard of one MIDI message editor, on the window's global layer while open; a press
// outside it cancels the edit.
class cCustomMIDIKeyboardPopup : public QWidget
{
    Q_OBJECT

public:
    cCustomMIDIKeyboardPopup(int maximumCharacters, QWidget* parent);

    cKeyboardForm* GetKeyboard() const { return mKeyboard; }

Q_SIGNALS:
    void Closed(bool Applied);

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Point);

protected:
    // The keyboard draws only its keys: the popup gives them a panel of their own.
    void paintEvent(QPaintEvent* event) override;

private:
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);

    cKeyboardForm* mKeyboard = nullptr;
};

// A MIDI message of at most a given number of bytes, shown as hexadecimal bytes ("90 3C 7F") on a
// field that opens the hex keyboard; the byte 0xFF is the variable byte the surface fills in with
// the control's value, offered only where AllowVarKey was called. What the user applies is
// announced by FormControlsChanged; a message set from code is not.
class cCustomMIDIForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr UBYTE kVariableByte = 0xFF;

    cCustomMIDIForm(cFormBase* form, UBYTE maximumLength, QWidget* parent);
    ~cCustomMIDIForm() override;

    void AllowVarKey() { mVarKeyAllowed = true; }
    bool IsVarKeyAllowed() const { return mVarKeyAllowed; }
    UBYTE GetMaximumLength() const { return mMaximumLength; }

    // The message shown, at most the maximum length.
    void GetMIDIString(std::vector<UBYTE>& bytes) const;
    // Any thread: the bytes reach the field on the GUI thread, cut to the maximum length.
    void SetMIDIString(const std::vector<UBYTE>& bytes);

    // The text of a message, and a message from typed text: hex digits in pairs, a blank ending a
    // byte early; anything else ends the message. Without the variable byte allowed, "FF" is
    // dropped.
    static QString HexText(const QByteArray& bytes);
    static QByteArray ParseHexText(const QString& text, int maximumLength, bool variableAllowed);

    cSwitchWidget* GetField() const { return mField; }
    cCustomMIDIKeyboardPopup* GetKeyboardPopup() const { return mPopup; }
    bool IsKeyboardOpen() const { return mPopup != nullptr && mPopup->isVisible(); }

Q_SIGNALS:
    void FormControlsChanged();

public Q_SLOTS:
    void OpenKeyboard();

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
