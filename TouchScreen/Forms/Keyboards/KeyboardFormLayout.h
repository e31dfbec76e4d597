#pragma once

#include <QList>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class cImageWidget;
class cKeyboardKey;
class cSelectableTextEdit;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The widget tree of the text keyboard, in base pixels of the 1024 x 768 screen: title, edit and
// action buttons over five rows of keys (13, 13, 11 and 10 character keys, then Ctrl, Alt and
// Space). The keyboard owns the record; the widgets are its Qt children.
struct Ui_cKeyboardForm
{
    static constexpr int kRows = 4;
    static constexpr int kKeysInRow[kRows] = {13, 13, 11, 10};

    QVBoxLayout* verticalLayout = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* mTitleLayout = nullptr;
    cTextDisplay* mTitleTextDisplay = nullptr;
    // One line beside the title telling what a paste left out; hidden otherwise.
    cTextDisplay* mLeftOutNotice = nullptr;
    QHBoxLayout* mHeaderLayout = nullptr;
    QHBoxLayout* mTextEditLayout = nullptr;
    QLineEdit* mTextEdit = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QHBoxLayout* mActionButtonLayout = nullptr;
    QGridLayout* mKeyboardLayout = nullptr;
    QHBoxLayout* mRowLayouts[kRows + 1] = {};
    // The character keys by row, "mRow<row>Button<key>" counted from 1.
    QList<cKeyboardKey*> mRowButtons[kRows];
    cSwitchWidget* btnBackSpace = nullptr;
    cSwitchWidget* btnTab = nullptr;
    cSwitchWidget* btnCaps = nullptr;
    cSwitchWidget* btnReturn = nullptr;
    cSwitchWidget* btnShiftLeft = nullptr;
    cSwitchWidget* btnShiftRight = nullptr;
    cSwitchWidget* btnCtrlLeft = nullptr;
    cSwitchWidget* btnAltLeft = nullptr;
    cSwitchWidget* btnSpace = nullptr;
    cSwitchWidget* btnAltRight = nullptr;
    cSwitchWidget* btnCtrlRight = nullptr;
    cImageWidget* mBackspaceIcon = nullptr;
    cImageWidget* mReturnIcon = nullptr;
    cSelectableTextEdit* mMultiLineTextEdit = nullptr;

    void setupUi(QWidget* keyboard);
    // The multi-line edit beside the one-line one, hidden.
    void SetupMultiLineEdit();
    // Caps and the two Shift keys latch; every other special key springs back.
    QList<cSwitchWidget*> SpecialKeys() const;
};

// The edits' style sheet rule for a widget class ("QLineEdit", "QPlainTextEdit"), its sizes scaled.
QString KeyboardEditStyleSheet(const char* widgetClass, const QString& extraRules);
