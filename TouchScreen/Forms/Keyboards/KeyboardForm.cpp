#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Keyboard/CharSetValidator.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SelectableTextEdit.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/XcbHelper.h"
#include "TouchScreen/Forms/Keyboards/KeyboardActionButtons.h"
#include "TouchScreen/Forms/Keyboards/KeyboardFormLayout.h"
#include "TouchScreen/Forms/Keyboards/KeyboardKey.h"
#include "TouchScreen/Forms/Keyboards/KeyboardLooks.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QSignalMapper>
#include <QTextBlock>
#include <QTouchEvent>

namespace {

constexpr int kActionButtonHeight = 40;
constexpr UBYTE kLegendMargin = 3;

// Which character keys show two legends: the digit row (but for the sets without symbols there)
// and the punctuation at the rows' ends.
bool HasTwoLegends(eCharSet charSet, int row, int button)
{
    switch (row) {
    case 0:
        if (button == 0 || button >= 11)
            return true;
        return charSet != CHAR_SET_UNIT_NAME && charSet != CHAR_SET_ALPHANUMERIC;
    case 1:
        return button >= 10;
    case 2:
        return button >= 9;
    case 3:
        return button >= 7;
    default:
        return false;
    }
}

} // namespace

cKeyboardForm::cKeyboardForm(const QString& text, const sButtonDetail* buttons, eCharSet charSet, int maximumLength,
                             QWidget* parent)
    : cSquishableWidget(true, true, false, parent)
    , mUi(std::make_unique<Ui_cKeyboardForm>())
    , mText(text)
{
    setObjectName(QStringLiteral("KeyboardForm"));
    const sKeyboardLooks looks = KeyboardLooks();

    mUi->setupUi(this);
    mUi->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    for (cSwitchWidget* key : mUi->SpecialKeys()) {
        key->SetStyle(QStringLiteral("TEXT_ENTRY_BUTTON"), false);
        key->SetNumberOfStates(1);
    }
    mUi->mReturnIcon->SetIcon(QStringLiteral("RETURN"), cImageWidget::SCALE_MODE_FIXED);
    mUi->mBackspaceIcon->SetIcon(QStringLiteral("BACKSPACE"), cImageWidget::SCALE_MODE_FIXED);
    mUi->mReturnIcon->hide();
    const QString caps = cUIUtility::GetKeyboardButtonLabel(Qt::Key_CapsLock);
    const QString shift = cUIUtility::GetKeyboardButtonLabel(Qt::Key_Shift);
    for (cSwitchWidget* key : {mUi->btnCaps, mUi->btnShiftLeft, mUi->btnShiftRight}) {
        key->SetFonts(*looks.mKeyStyle, *looks.mKeyStyle, *looks.mKeyStyle);
        key->SetLabelText(key == mUi->btnCaps ? caps : shift);
        key->SetNumberOfStates(2);
    }
    mUi->mTextEdit->setText(text);
    mUi->mTextEdit->setStyleSheet(
        KeyboardEditStyleSheet("QLineEdit", QStringLiteral("selection-background-color: darkgray;")));
    mUi->mTitleTextDisplay->SetFontStyle(*looks.mTitleStyle);
    mUi->mTitleTextDisplay->SetAlignment(Qt::AlignCenter);
    mUi->mTitleTextDisplay->SetText(QString());
    mUi->mTitleTextDisplay->hide();
    mUi->mLeftOutNotice->SetFontStyle(*looks.mTitleStyle);
    mUi->mLeftOutNotice->SetAlignment(Qt::AlignCenter);
    mUi->mLeftOutNotice->hide();
    SetupKeyboardKeys(charSet, looks);
    mKeys = findChildren<cKeyboardKey*>();
    mUi->SetupMultiLineEdit();
    mLastAcceptedMultiLineText = text;
    SetTextEditFonts();

    mKeyMapper = new QSignalMapper(this);
    for (int i = 0; i < mKeys.size(); ++i) {
        connect(mKeys.at(i), &cSwitchWidget::Pressed, mKeyMapper, qOverload<>(&QSignalMapper::map));
        mKeyMapper->setMapping(mKeys.at(i), i);
    }
    CreateActionButtons(buttons);

    connect(mKeyMapper, &QSignalMapper::mappedInt, this, &cKeyboardForm::KeyboardKeyClicked);
    connect(mUi->btnCaps, &cSwitchWidget::Pressed, this, &cKeyboardForm::CapsToggled);
    connect(mUi->btnShiftLeft, &cSwitchWidget::Pressed, this, &cKeyboardForm::ShiftToggled);
    connect(mUi->btnShiftRight, &cSwitchWidget::Pressed, this, &cKeyboardForm::ShiftToggled);
    connect(mUi->btnReturn, &cSwitchWidget::Pressed, this, &cKeyboardForm::ReturnClicked);
    connect(mUi->btnBackSpace, &cSwitchWidget::Pressed, this, &cKeyboardForm::BackspaceClicked);
    connect(mUi->btnSpace, &cSwitchWidget::Pressed, this, &cKeyboardForm::SpaceClicked);
    connect(mUi->mTextEdit, &QLineEdit::textChanged, this, &cKeyboardForm::TextChanged);
    // Anything typed after a paste makes its notice old news.
    connect(mUi->mTextEdit, &QLineEdit::textEdited, this, [this] { ShowLeftOut(QString()); });
    connect(mUi->mMultiLineTextEdit, &QPlainTextEdit::textChanged, this, &cKeyboardForm::MultiLineTextChanged);
    connect(mUi->mMultiLineTextEdit, &QPlainTextEdit::cursorPositionChanged, this,
            &cKeyboardForm::MultiLineCursorChanged);

    AdjustVisibleChars();

    const int limit = std::max(0, maximumLength);
    mValidator = new cCharSetValidator(charSet, limit, this);
    mUi->mTextEdit->setValidator(mValidator);
    mUi->mTextEdit->setMaxLength(limit);
    mUi->mTextEdit->setEchoMode(QLineEdit::Normal);
    mUi->mTextEdit->installEventFilter(this);
    mUi->mTextEdit->setAttribute(Qt::WA_AcceptTouchEvents);
    mUi->mMultiLineTextEdit->installEventFilter(this);
    mUi->mMultiLineTextEdit->setAttribute(Qt::WA_AcceptTouchEvents);
    mUi->mMultiLineTextEdit->setTextInteractionFlags(Qt::TextEditorInteraction);
}

cKeyboardForm::~cKeyboardForm() = default;

void cKeyboardForm::SetupKeyboardKeys(eCharSet charSet, const sKeyboardLooks& looks)
{
    for (int row = 0; row < Ui_cKeyboardForm::kRows; ++row)
        for (int button = 0; button < mUi->mRowButtons[row].size(); ++button)
            mUi->mRowButtons[row].at(button)->Init(charSet, static_cast<UBYTE>(row), static_cast<UBYTE>(button),
                                                   HasTwoLegends(charSet, row, button), kLegendMargin,
                                                   *looks.mKeyStyle, *looks.mLegendStyle,
                                                   QStringLiteral("TEXT_ENTRY_BUTTON"));
}

void cKeyboardForm::CreateActionButtons(const sButtonDetail* buttons)
{
    mActionButtons = KeyboardActionButtons::Create(buttons, 1.0, kActionButtonHeight, this, mUi->mActionButtonLayout);
    for (int i = 0; i < mActionButtons.size(); ++i) {
        const eMessageResult result = buttons[i].Result;
        if (KeyboardActionButtons::IsReportable(result))
            connect(mActionButtons.at(i), &cSwitchWidget::Released, this, [this, result] { Report(result); });
    }
}

QLineEdit* cKeyboardForm::TextEdit() const
{
    return mUi->mTextEdit;
}

cSelectableTextEdit* cKeyboardForm::MultiLineEdit() const
{
    return mUi->mMultiLineTextEdit;
}

QWidget* cKeyboardForm::ActiveEdit() const
{
    if (mMultiLine)
        return mUi->mMultiLineTextEdit;
    return mUi->mTextEdit;
}

void cKeyboardForm::Open(QRect geometry, cFormBase* owner, bool global)
{
    if (mOpen) {
        DebugErrTrace(TRACE_HERE, "Open Error - Keyboard already open");
        return;
    }
    if (owner == nullptr) {
        DebugErrTrace(TRACE_HERE, "Open Error - No owner form");
        return;
    }
    mOpen = true;
    mOwnerForm = owner;
    mOnGlobalLayer = global;
    if (global)
        owner->AddToGlobalLayer(this, geometry, UI_LAYER_12, true);
    else
        owner->AddToLocalLayer(this, geometry, UI_LAYER_12, true);
    SelectText();
    activateWindow();
    cXcbHelper::ActivateWindow(this);
    ActiveEdit()->setFocus(Qt::OtherFocusReason);
}

void cKeyboardForm::Close()
{
    if (mOwnerForm.isNull()) {
        DebugErrTrace(TRACE_HERE, "Close Error - Keyboard not displayed");
        // An owner deleted while the keyboard was open leaves it marked open: clear the mark, or
        // every later Open is refused and the keyboard can never be shown again.
        mOpen = false;
        return;
    }
    ForgetPassword();
    cFormBase* owner = mOwnerForm;
    mOwnerForm.clear();
    mOpen = false;
    if (mOnGlobalLayer)
        owner->RemoveFromGlobalLayer(this);
    else
        owner->RemoveFromLocalLayer(this);
}

void cKeyboardForm::SetText(const QString& text)
{
    ShowLeftOut(QString());
    mText = text;
    if (!mMultiLine) {
        mUi->mTextEdit->setText(text);
        return;
    }
    mRestoring = false;
    mLastAcceptedMultiLineText =
        text.left(mMultiLineMaximumLength).section(QLatin1Char('\n'), 0, mMultiLineMaximumLines - 1);
    mUi->mMultiLineTextEdit->setPlainText(mLastAcceptedMultiLineText);
    SaveMultiLineCursor();
}

QString cKeyboardForm::GetText()
{
    if (mMultiLine)
        return mUi->mMultiLineTextEdit->toPlainText();
    const QString text = mUi->mTextEdit->text();
    ForgetPassword();
    return text;
}

void cKeyboardForm::ForgetPassword()
{
    if (mUi->mTextEdit->echoMode() != QLineEdit::Password)
        return;
    mText.clear();
    // setText, not clear: it also drops the edit's undo history.
    mUi->mTextEdit->setText(QString());
}

void cKeyboardForm::Paste(const QString& text)
{
    QLineEdit* edit = mUi->mTextEdit;
    // Lines and tabs from the clipboard are blanks in a one-line name.
    QString flat = text;
    for (const QChar blank : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t')})
        flat.replace(blank, QLatin1Char(' '));
    const cCharSetValidator::sSplit split = mValidator->Split(flat);
    const int room = std::max(0, edit->maxLength() - (edit->text().size() - edit->selectedText().size()));
    const QString kept = split.mKept.left(room);
    if (!kept.isEmpty() || edit->hasSelectedText())
        edit->insert(kept);
    QStringList said;
    if (!split.mLeftOut.isEmpty()) {
        QStringList shown;
        for (int index = 0; index < split.mLeftOut.size(); ++index) {
            const QChar character = split.mLeftOut.at(index);
            const bool pair = character.isHighSurrogate() && index + 1 < split.mLeftOut.size();
            const QString whole = pair ? split.mLeftOut.mid(index, 2) : QString(character);
            if (pair)
                ++index;
            if (pair || character.isPrint())
                shown << whole;
        }
        // A password's characters are not shown, even those it could not take.
        if (edit->echoMode() == QLineEdit::Password || shown.isEmpty())
            said << tr("Left out: characters this keyboard cannot type");
        else
            said << tr("Left out: %1").arg(shown.join(QLatin1Char(' ')));
    }
    if (split.mKept.size() > room)
        said << tr("cut to %1 characters").arg(edit->maxLength());
    ShowLeftOut(said.join(QStringLiteral("; ")));
}

QString cKeyboardForm::LeftOutNotice() const
{
    return mUi->mLeftOutNotice->GetText();
}

void cKeyboardForm::ShowLeftOut(const QString& notice)
{
    mUi->mLeftOutNotice->SetText(notice);
    mUi->mLeftOutNotice->setVisible(!notice.isEmpty());
}

// The edit's own paste refuses the whole text for one character of it: every way into it (the
// paste keys, the middle button's selection, the menu's Paste) comes here instead.
bool cKeyboardForm::PasteIntoEdit(QObject* watched, QEvent* event)
{
    if (watched != mUi->mTextEdit)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        Paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        Paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    case QEvent::ContextMenu: {
        std::unique_ptr<QMenu> menu(mUi->mTextEdit->createStandardContextMenu());
        for (QAction* action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-paste"))
                continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { Paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        return false;
    }
}

void cKeyboardForm::SetTitleText(const QString& title)
{
    mUi->mTitleTextDisplay->SetText(title);
    mUi->mTitleTextDisplay->setVisible(!title.isEmpty());
}

void cKeyboardForm::SetMultiLine(bool multiLine)
{
    if (multiLine == mMultiLine)
        return;
    mMultiLine = multiLine;
    QWidget* shown = multiLine ? static_cast<QWidget*>(mUi->mMultiLineTextEdit) : mUi->mTextEdit;
    QWidget* hidden = multiLine ? static_cast<QWidget*>(mUi->mTextEdit) : mUi->mMultiLineTextEdit;
    hidden->hide();
    shown->show();
    mUi->mReturnIcon->setVisible(multiLine);
    setMinimumHeight(height() + shown->minimumHeight() - hidden->minimumHeight());
}

void cKeyboardForm::SetMaxLength(int maximumLength)
{
    const int limit = std::max(0, maximumLength);
    if (mMultiLine) {
        mMultiLineMaximumLength = limit;
        return;
    }
    mValidator->SetMaxLength(limit);
    mUi->mTextEdit->setMaxLength(limit);
}

void cKeyboardForm::SetMaxLines(int maximumLines)
{
    if (!mMultiLine)
        DebugErrTrace(TRACE_HERE, "A line limit is for a multi-line edit");
    mMultiLineMaximumLines = std::max(1, maximumLines);
}

void cKeyboardForm::SetPasswordEchoMode(bool password)
{
    if (mMultiLine)
        DebugErrTrace(TRACE_HERE, "Cannot set echo mode for multi-line edit");
    mUi->mTextEdit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

bool cKeyboardForm::IsPasswordEchoMode() const
{
    return mUi->mTextEdit->echoMode() == QLineEdit::Password;
}

void cKeyboardForm::SelectText()
{
    if (!mMultiLine) {
        mUi->mTextEdit->selectAll();
        return;
    }
    mUi->mMultiLineTextEdit->selectAll();
    SaveMultiLineCursor();
}

void cKeyboardForm::SetTextEditFocus()
{
    SelectText();
    ActiveEdit()->setFocus(Qt::OtherFocusReason);
}

void cKeyboardForm::AdjustVisibleChars()
{
    for (cKeyboardKey* key : mKeys)
        key->AssignVisibleChar(mCapsOn, mShiftOn);
}

void cKeyboardForm::SetTextEditFonts()
{
    const QFont font = KeyboardLooks().mTextEntryFont;
    mUi->mTextEdit->setFont(font);
    mUi->mMultiLineTextEdit->setFont(font);
}

void cKeyboardForm::CalculateModifiers(int& count, Qt::KeyboardModifiers& modifiers) const
{
    count = 1;
    modifiers = Qt::NoModifier;
    if (mControlOn) {
        modifiers |= Qt::ControlModifier;
        ++count;
    }
    if (mShiftOn) {
        modifiers |= Qt::ShiftModifier;
        ++count;
    }
    if (mAltOn) {
        modifiers |= Qt::AltModifier;
        ++count;
    }
}

void cKeyboardForm::SendKey(int key, const QString& text)
{
    int count = 1;
    Qt::KeyboardModifiers modifiers;
    CalculateModifiers(count, modifiers);
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text, false, static_cast<ushort>(count));
    QCoreApplication::sendEvent(ActiveEdit(), &event);
    ReleaseShift();
}

void cKeyboardForm::KeyboardKeyClicked(int KeyboardKey)
{
    if (KeyboardKey < 0 || KeyboardKey >= mKeys.size()) {
        DebugErrTrace(TRACE_HERE, "No keyboard key %d", KeyboardKey);
        return;
    }
    SendKey(0, mKeys.at(KeyboardKey)->GetString(mCapsOn, mShiftOn));
}

void cKeyboardForm::SpaceClicked()
{
    SendKey(Qt::Key_Space, QStringLiteral(" "));
}

void cKeyboardForm::ReturnClicked()
{
    if (mMultiLine)
        SendKey(Qt::Key_Return, QStringLiteral("\n"));
}

void cKeyboardForm::BackspaceClicked()
{
    SendKey(Qt::Key_Backspace, QString());
}

void cKeyboardForm::CapsToggled()
{
    mCapsOn = mUi->btnCaps->GetIsOn();
    AdjustVisibleChars();
}

void cKeyboardForm::ShiftToggled()
{
    mShiftOn = mUi->btnShiftLeft->GetIsOn() || mUi->btnShiftRight->GetIsOn();
    AdjustVisibleChars();
}

void cKeyboardForm::ReleaseShift()
{
    mUi->btnShiftLeft->SetState(0);
    mUi->btnShiftRight->SetState(0);
    ShiftToggled();
}

void cKeyboardForm::ReportPositiveAction()
{
    Report(POPUP_RESULT_POSITIVE);
}

void cKeyboardForm::ReportNegativeAction()
{
    Report(POPUP_RESULT_NEGATIVE);
}

void cKeyboardForm::ReportNoAction()
{
    Report(POPUP_RESULT_NO_ACTION);
}

void cKeyboardForm::ReportCustomAction()
{
    Report(POPUP_RESULT_CUSTOM);
}

void cKeyboardForm::Report(eMessageResult result)
{
    // Only an accepted password is read; any other answer drops it at once.
    if (result != POPUP_RESULT_POSITIVE)
        ForgetPassword();
    Q_EMIT KeyboardResult(this, result);
}

void cKeyboardForm::SaveMultiLineCursor()
{
    mSavedMultiLineCursor = mUi->mMultiLineTextEdit->textCursor().position();
}

void cKeyboardForm::MultiLineTextChanged()
{
    cSelectableTextEdit* edit = mUi->mMultiLineTextEdit;
    const QString text = edit->toPlainText();
    if (mRestoring) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(std::min(mSavedMultiLineCursor, text.size()));
        edit->setTextCursor(cursor);
        mRestoring = false;
    } else if (text.count(QLatin1Char('\n')) + text.size() > mMultiLineMaximumLength ||
               edit->document()->blockCount() > mMultiLineMaximumLines) {
        mRestoring = true;
        edit->setPlainText(mLastAcceptedMultiLineText);
        return;
    }
    mLastAcceptedMultiLineText = text;
    SaveMultiLineCursor();
    Q_EMIT TextChanged(text);
}

void cKeyboardForm::MultiLineCursorChanged()
{
    if (mUi->mMultiLineTextEdit->toPlainText() == mLastAcceptedMultiLineText)
        SaveMultiLineCursor();
}

void cKeyboardForm::ExternalCloseRequest(QPoint) {}

bool cKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mUi->mTextEdit && watched != mUi->mMultiLineTextEdit)
        return cSquishableWidget::eventFilter(watched, event);
    auto* edit = static_cast<QWidget*>(watched);
    if (PasteIntoEdit(watched, event))
        return true;
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape:
            Report(POPUP_RESULT_NEGATIVE);
            return true;
        case Qt::Key_Tab:
            Q_EMIT TabPressed();
            return true;
        case Qt::Key_Backtab:
            Q_EMIT BacktabPressed();
            return true;
        default:
            return false;
        }
    case QEvent::MouseButtonPress:
        cXcbHelper::ActivateWindow(this);
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (event->type() == QEvent::TouchBegin)
            touch->accept();
        if (QMouseEvent* mouse = cUIUtility::SynthesiseMouseEvent(touch))
            QCoreApplication::postEvent(edit, mouse);
        return true;
    }
    default:
        return false;
    }
}

void cKeyboardForm::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!mMultiLine)
        return;
    cSelectableTextEdit* edit = mUi->mMultiLineTextEdit;
    edit->setTextCursor(edit->cursorForPosition(event->pos()));
}

void cKeyboardForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Report(POPUP_RESULT_POSITIVE);
        return;
    case Qt::Key_Escape:
        Report(POPUP_RESULT_NEGATIVE);
        return;
    default:
        cSquishableWidget::keyPressEvent(event);
    }
}

#include "moc_KeyboardForm.cpp"
