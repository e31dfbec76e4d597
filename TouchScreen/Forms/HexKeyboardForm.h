#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QList>
#include <QPointer>
#include <QValidator>
#include <QWidget>

#include <memory>

class QLineEdit;
class QSignalMapper;
class cKeyboardKey;
class cSwitchWidget;
struct Ui_cHexKeyboardForm;

// Keeps a list of bytes typed in hexadecimal in one form: two upper-case digits a byte, single
// commas between bytes ("90,3C,7F"), the last byte possibly one digit while it is typed. Once the
// variable byte is allowed, "<VAR>" stands for it. More bytes than the maximum are Invalid.
class cHexValidator : public QValidator
{
    Q_OBJECT

public:
    explicit cHexValidator(QObject* parent = nullptr);

    void SetMaxNumberOfBytes(UWORD maximum) { mMaximumBytes = maximum; }
    UWORD MaxNumberOfBytes() const { return mMaximumBytes; }
    // There is no way back: a list that holds the variable byte must stay readable.
    void SetAllowVar() { mAllowVar = true; }
    bool IsVarAllowed() const { return mAllowVar; }

    State validate(QString& text, int& cursor) const override;

private:
    State VarValidate(QString& text, int& cursor) const;
    State NonVarValidate(QString& text, int& cursor) const;

    UWORD mMaximumBytes = 0xFFFF;
    bool mAllowVar = false;
};

// The on-screen keypad for a list of bytes in hexadecimal (the byte strings of custom MIDI
// messages): a text field kept in the form "90,3C,7F", sixteen digit keys, a backspace key, an
// optional "<VAR>" key for the variable byte (255) and up to three action buttons named
// "<label> Button <index>". The positive button is enabled only while the text is a whole list.
// The owner shows and hides it and reads the bytes when KeyboardResult arrives.
class cHexKeyboardForm : public QWidget
{
    Q_OBJECT

public:
    cHexKeyboardForm(const QList<UBYTE>& bytes, const sButtonDetail* buttons, QWidget* parent = nullptr);
    ~cHexKeyboardForm() override;

    // At most the maximum byte-list length of them; 255 is "<VAR>" once ShowVarKey was called.
    void SetByteList(const QList<UBYTE>& bytes);
    // A part that is no hex number traces "Conversion error" and ends the list.
    QList<UBYTE> GetByteList() const;
    void SetText(const QString& text);
    QString GetText() const;
    // Also cuts the shown list to its first bytes.
    void SetMaximumByteListLength(UWORD maximum);
    // Shows the "<VAR>" key and allows the variable byte, for good.
    void ShowVarKey();
    bool IsVarKeyShown() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QLineEdit* TextEdit() const;
    const QList<cKeyboardKey*>& Keys() const { return mKeys; }
    const QList<cSwitchWidget*>& ActionButtons() const { return mActionButtons; }

Q_SIGNALS:
    void KeyboardResult(cHexKeyboardForm* Source, eMessageResult Result);
    void TextChanged(QString NewText);
    void CloseRequest(QPoint Pos);

public Q_SLOTS:
    void KeyboardKeyClicked(int KeyboardKey);
    void BackspaceClicked();
    void VarClicked();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void ValidationChanged();
    void SetTextEditFont();
    void ExternalCloseRequest(QPoint Pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The row of up to three action buttons, each reporting its record's result.
    void CreateActionButtons(const sButtonDetail* buttons);
    void ConnectActionSwitch(cSwitchWidget* button, eMessageResult result);
    void SendKey(int key, const QString& text);
    void Report(eMessageResult result);

    std::unique_ptr<Ui_cHexKeyboardForm> mUi;
    QSignalMapper* mKeyMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    cHexValidator* mValidator = nullptr;
    UWORD mMaximumByteListLength = 0xFFFF;
    QPointer<cSwitchWidget> mPositiveButton;
    QList<cSwitchWidget*> mActionButtons;
};
