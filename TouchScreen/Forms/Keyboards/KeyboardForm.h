#pragma once

#include "QRVQtGUIComponents/Keyboard/KeyCharSets.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QSize>
#include <QString>

class QLineEdit;
class cCharSetValidator;
class cSwitchWidget;
class cTextDisplay;

// The touch screen's on-screen keyboard: a one-line edit over the keys of one character set, and
// up to three action buttons. The edit takes the space and the set's characters only, typed on
// the keys or on a hardware keyboard, up to a maximum length. Each action button reports its
// result; Return or Enter reports the positive result, Escape in the edit the negative one, and
// Tab and Shift+Tab in the edit are handed on for the owner to move the focus.
class cKeyboardForm : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int kMaximumActionButtons = 3;

    // The buttons are read up to the first entry with an empty label, at most three.
    cKeyboardForm(const QString& title, const sButtonDetail* buttons, eCharSet charSet, int maximumLength,
                  QWidget* parent = nullptr);

    // Cut to the maximum length.
    void SetText(const QString& text);
    // A keyboard made with a title shows the new one; one made without keeps none.
    void SetTitle(const QString& title);
    void SelectText();
    QString GetText() const;
    // Selects the whole text and gives the edit the keyboard focus.
    void SetTextEditFocus();

    QSize sizeHint() const override;

    QLineEdit* TextEdit() const { return mTextEdit; }
    const QList<cSwitchWidget*>& ActionButtons() const { return mActionButtons; }
    // The character keys, row by row.
    const QList<cSwitchWidget*>& CharacterKeys() const { return mCharacterKeys; }
    cSwitchWidget* ShiftKey() const { return mShiftKey; }
    cSwitchWidget* CapsLockKey() const { return mCapsLockKey; }
    cSwitchWidget* SpaceKey() const { return mSpaceKey; }
    cSwitchWidget* BackspaceKey() const { return mBackspaceKey; }

Q_SIGNALS:
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void TabPressed();
    void BacktabPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct sKey
    {
        UBYTE mRow;
        UBYTE mKey;
    };

    void CreateEdit(const QString& title, int& top);
    void CreateCharacterKeys(int& top);
    void CreateControlKeys(const sButtonDetail* buttons, int top);
    cSwitchWidget* CreateKey(const QString& name, const QString& label, QRect geometry);
    // The character table's shift state the keys show now: plain, caps lock or shifted.
    UBYTE ShiftState() const;
    void UpdateKeyLabels();
    void TypeKey(int index);
    void TypeText(const QString& text);
    void Backspace();
    void Report(eMessageResult result);

    eCharSet mCharSet;
    int mMaximumLength;
    cTextDisplay* mTitle = nullptr;
    QLineEdit* mTextEdit = nullptr;
    cCharSetValidator* mValidator = nullptr;
    QList<cSwitchWidget*> mCharacterKeys;
    QList<sKey> mKeyPositions;
    cSwitchWidget* mShiftKey = nullptr;
    cSwitchWidget* mCapsLockKey = nullptr;
    cSwitchWidget* mSpaceKey = nullptr;
    cSwitchWidget* mBackspaceKey = nullptr;
    QList<cSwitchWidget*> mActionButtons;
    bool mShifted = false;
    bool mCapsLock = false;
    QSize mSize;
};
