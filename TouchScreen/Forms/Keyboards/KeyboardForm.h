#pragma once

#include "QRVQtGUIComponents/Keyboard/KeyCharSets.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class QLineEdit;
class QSignalMapper;
class cCharSetValidator;
class cFormBase;
class cKeyboardKey;
class cSelectableTextEdit;
class cSwitchWidget;
class cTextDisplay;
struct Ui_cKeyboardForm;
struct sKeyboardLooks;

// The touch screen's on-screen text keyboard: a one-line edit guarded by the character set (or a
// multi-line edit), four rows of character keys, Caps and two Shift keys, up to three action
// buttons named "<label> Button <index>" and a title line. Typing on a hardware keyboard works as
// well. An owner makes one, connects KeyboardResult, sets mode, limit and text, opens it on one of
// its layers and closes it when the result arrives; the keyboard never closes itself.
//
// Passwords: in password echo mode the text is handed out once. GetText empties the edit as it
// reads it, a negative, no-action or custom result empties it before it is reported, and so does
// Close, so a typed password never waits in a hidden keyboard.
class cKeyboardForm : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int kMaximumActionButtons = 3;

    // The buttons are read up to the end marker, at most three.
    cKeyboardForm(const QString& text, const sButtonDetail* buttons, eCharSet charSet, int maximumLength,
                  QWidget* parent = nullptr);
    ~cKeyboardForm() override;

    // On the owner's global (1024 x 768) or local layer 12 at the rectangle, above a blocking layer.
    // A keyboard already open traces "Open Error - Keyboard already open" and stays as it is.
    void Open(QRect geometry, cFormBase* owner, bool global);
    // Takes it off that layer; a keyboard not shown traces "Close Error - Keyboard not displayed".
    void Close();
    bool IsOpen() const { return mOpen; }

    // The active edit's text; one-line mode cuts it to the limit and the character set, multi-line
    // mode to the multi-line limit.
    void SetText(const QString& text);
    QString GetText();
    // An empty title hides the title line.
    void SetTitleText(const QString& title);
    // A paste into the one-line edit, as the clipboard gives it: the characters the set can type
    // go in at the cursor (over a selection), up to the limit, and the popup says in one line
    // what was left out; the edit as it would take a typed text, never the whole refused.
    void Paste(const QString& text);
    // What the last paste left out, empty once anything else is typed or set.
    QString LeftOutNotice() const;
    void SetMultiLine(bool multiLine);
    bool IsMultiLine() const { return mMultiLine; }
    // The limit of the active mode; in multi-line mode a line break counts as two characters.
    void SetMaxLength(int maximumLength);
    // Multi-line only: a key that would make more lines does nothing, and a longer text set is cut.
    void SetMaxLines(int maximumLines);
    int GetMaxLines() const { return mMultiLineMaximumLines; }
    // One-line mode only; asked in multi-line mode it traces and still sets the one-line edit.
    void SetPasswordEchoMode(bool password);
    bool IsPasswordEchoMode() const;
    void SelectText();
    // Selects the whole text and gives the active edit the keyboard focus.
    void SetTextEditFocus();
    // Refreshes every key's legend for the current Caps and Shift state.
    void AdjustVisibleChars();
    // The repeat count and modifiers of the key events the keys send.
    void CalculateModifiers(int& count, Qt::KeyboardModifiers& modifiers) const;

    bool IsCapsOn() const { return mCapsOn; }
    bool IsShiftOn() const { return mShiftOn; }

    QLineEdit* TextEdit() const;
    cSelectableTextEdit* MultiLineEdit() const;
    const QList<cKeyboardKey*>& Keys() const { return mKeys; }
    const QList<cSwitchWidget*>& ActionButtons() const { return mActionButtons; }

Q_SIGNALS:
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void TextChanged(QString NewText);
    void TabPressed();
    void BacktabPressed();

public Q_SLOTS:
    void KeyboardKeyClicked(int KeyboardKey);
    void SpaceClicked();
    void ReturnClicked();
    void BackspaceClicked();
    void CapsToggled();
    void ShiftToggled();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void MultiLineTextChanged();
    void MultiLineCursorChanged();
    void SetTextEditFonts();
    // Presses outside the open keyboard leave it open and the screen beneath blocked.
    void ExternalCloseRequest(QPoint Pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Every character key on its set position, legends and looks.
    void SetupKeyboardKeys(eCharSet charSet, const sKeyboardLooks& looks);
    void CreateActionButtons(const sButtonDetail* buttons);
    void SendKey(int key, const QString& text);
    void ReleaseShift();
    void Report(eMessageResult result);
    void ForgetPassword();
    QWidget* ActiveEdit() const;
    void SaveMultiLineCursor();
    void ShowLeftOut(const QString& notice);
    bool PasteIntoEdit(QObject* watched, QEvent* event);

    std::unique_ptr<Ui_cKeyboardForm> mUi;
    QString mText;
    bool mCapsOn = false;
    bool mShiftOn = false;
    bool mControlOn = false;
    bool mAltOn = false;
    bool mMultiLine = false;
    QSignalMapper* mKeyMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    bool mOpen = false;
    cCharSetValidator* mValidator = nullptr;
    bool mOnGlobalLayer = false;
    QPointer<cFormBase> mOwnerForm;
    int mMultiLineMaximumLength = 10000;
    QString mLastAcceptedMultiLineText;
    int mSavedMultiLineCursor = 0;
    int mMultiLineMaximumLines = 10000;
    bool mRestoring = false;
    QList<cSwitchWidget*> mActionButtons;
};
