#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/Keyboard/CharSetValidator.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// Base pixels of the 1024 x 768 screen.
constexpr int kMargin = 10;
constexpr int kKeyWidth = 48;
constexpr int kKeyHeight = 44;
constexpr int kKeyGap = 6;
constexpr int kTitleHeight = 30;
constexpr int kEditHeight = 40;
constexpr int kControlKeyWidth = 80;
constexpr int kActionButtonHeight = 40;
// Room for the widest set, thirteen keys a row.
constexpr int kWidth = 724;

constexpr int kKeyTextStyle = 6;        // Arial 12 charcoal
constexpr int kKeyDisabledTextStyle = 3; // Arial 10 grey
constexpr int kTitleTextStyle = 23;     // Arial 14 white

constexpr UBYTE kPlainState = 1;
constexpr UBYTE kCapsLockState = 2;
constexpr UBYTE kShiftedState = 3;

} // namespace

cKeyboardForm::cKeyboardForm(const QString& title, const sButtonDetail* buttons, eCharSet charSet, int maximumLength,
                             QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
    , mCharSet(charSet)
    , mMaximumLength(std::max(0, maximumLength))
{
    setObjectName(QStringLiteral("KeyboardForm"));
    int top = kMargin;
    CreateEdit(title, top);
    CreateCharacterKeys(top);
    CreateControlKeys(buttons, top);
    mSize = QSize(kWidth, top + kKeyHeight + kMargin);
    setFixedSize(mSize);
    UpdateKeyLabels();
}

void cKeyboardForm::SetTitle(const QString& title)
{
    if (mTitle != nullptr)
        mTitle->SetText(title);
}

void cKeyboardForm::CreateEdit(const QString& title, int& top)
{
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    if (!title.isEmpty()) {
        mTitle = new cTextDisplay(title, fonts->Style(kTitleTextStyle), this);
        mTitle->setObjectName(QStringLiteral("KeyboardTitle"));
        mTitle->SetAlignment(Qt::AlignCenter);
        mTitle->setGeometry(kMargin, top, kWidth - 2 * kMargin, kTitleHeight);
        top += kTitleHeight + kKeyGap;
    }
    mTextEdit = new QLineEdit(this);
    mTextEdit->setObjectName(QStringLiteral("KeyboardTextEdit"));
    mTextEdit->setMaxLength(mMaximumLength);
    mValidator = new cCharSetValidator(mCharSet, mMaximumLength, this);
    mTextEdit->setValidator(mValidator);
    QFont editFont = fonts->Base()->mArial16.mFont;
    mTextEdit->setFont(editFont);
    mTextEdit->setGeometry(kMargin, top, kWidth - 2 * kMargin, kEditHeight);
    mTextEdit->installEventFilter(this);
    top += kEditHeight + 2 * kKeyGap;
}

void cKeyboardForm::CreateCharacterKeys(int& top)
{
    const sCharSet& keys = cKeyCharSets::GetCharSet(mCharSet);
    for (UBYTE row = 0; row < keys.mRows; ++row) {
        const int count = keys.mKeysInRow[row];
        const int rowWidth = count * kKeyWidth + (count - 1) * kKeyGap;
        // Rows are centred, so the shorter lower rows sit staggered as on a typewriter.
        int left = (kWidth - rowWidth) / 2;
        for (UBYTE key = 0; key < count; ++key) {
            const int index = mCharacterKeys.size();
            cSwitchWidget* button = CreateKey(QStringLiteral("Key%1").arg(index), QString(),
                                              QRect(left, top, kKeyWidth, kKeyHeight));
            connect(button, &cSwitchWidget::Released, this, [this, index] { TypeKey(index); });
            mCharacterKeys.append(button);
            mKeyPositions.append({row, key});
            left += kKeyWidth + kKeyGap;
        }
        top += kKeyHeight + kKeyGap;
    }
}

void cKeyboardForm::CreateControlKeys(const sButtonDetail* buttons, int top)
{
    int left = kMargin;
    mCapsLockKey = CreateKey(QStringLiteral("CapsLockKey"), tr("Caps"), QRect(left, top, kControlKeyWidth, kKeyHeight));
    left += kControlKeyWidth + kKeyGap;
    mShiftKey = CreateKey(QStringLiteral("ShiftKey"), tr("Shift"), QRect(left, top, kControlKeyWidth, kKeyHeight));
    left += kControlKeyWidth + kKeyGap;
    connect(mCapsLockKey, &cSwitchWidget::Released, this, [this] {
        mCapsLock = !mCapsLock;
        UpdateKeyLabels();
    });
    connect(mShiftKey, &cSwitchWidget::Released, this, [this] {
        mShifted = !mShifted;
        UpdateKeyLabels();
    });

    // The action buttons sit at the right, in their array's order.
    int right = kWidth - kMargin;
    QList<const sButtonDetail*> actions;
    for (int i = 0; buttons != nullptr && i < kMaximumActionButtons && !buttons[i].Label.isEmpty(); ++i)
        actions.append(&buttons[i]);
    for (auto it = actions.crbegin(); it != actions.crend(); ++it) {
        const sButtonDetail& detail = **it;
        const int width = std::max(detail.Width, 1);
        right -= width;
        cSwitchWidget* button = new cSwitchWidget(this);
        button->setObjectName(detail.Label + QStringLiteral(" Button"));
        SetSwitchStyleAndFonts(button, detail.Style);
        button->SetLabelText(QCoreApplication::translate("Button Labels", detail.Label.toUtf8().constData()));
        button->setGeometry(right, top + (kKeyHeight - kActionButtonHeight) / 2, width, kActionButtonHeight);
        const eMessageResult result = detail.Result;
        connect(button, &cSwitchWidget::Released, this, [this, result] { Report(result); });
        mActionButtons.prepend(button);
        right -= kKeyGap;
    }

    const int backspaceLeft = right - kControlKeyWidth;
    mBackspaceKey =
        CreateKey(QStringLiteral("BackspaceKey"), tr("Delete"), QRect(backspaceLeft, top, kControlKeyWidth, kKeyHeight));
    connect(mBackspaceKey, &cSwitchWidget::Released, this, &cKeyboardForm::Backspace);
    mSpaceKey = CreateKey(QStringLiteral("SpaceKey"), tr("Space"),
                          QRect(left, top, std::max(kKeyWidth, backspaceLeft - kKeyGap - left), kKeyHeight));
    connect(mSpaceKey, &cSwitchWidget::Released, this, [this] { TypeText(QStringLiteral(" ")); });
}

cSwitchWidget* cKeyboardForm::CreateKey(const QString& name, const QString& label, QRect geometry)
{
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    cSwitchWidget* key = new cSwitchWidget(this);
    key->setObjectName(name);
    key->SetStyle(QStringLiteral("TEXT_ENTRY_BUTTON"));
    key->SetMomentary(true);
    key->SetFonts(fonts->Style(kKeyTextStyle), fonts->Style(kKeyTextStyle), fonts->Style(kKeyDisabledTextStyle));
    key->SetLabelText(label);
    key->setGeometry(geometry);
    // Keys keep the focus in the edit, so typing on screen and on a hardware keyboard mix.
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

UBYTE cKeyboardForm::ShiftState() const
{
    if (mShifted)
        return kShiftedState;
    return mCapsLock ? kCapsLockState : kPlainState;
}

void cKeyboardForm::UpdateKeyLabels()
{
    const UBYTE state = ShiftState();
    for (int i = 0; i < mCharacterKeys.size(); ++i) {
        const char character = cKeyCharSets::GetChar(mCharSet, mKeyPositions.at(i).mRow, mKeyPositions.at(i).mKey, state);
        cSwitchWidget* key = mCharacterKeys.at(i);
        key->SetLabelText(character == 0 ? QString() : QString(QLatin1Char(character)));
        key->setEnabled(character != 0);
    }
    mShiftKey->SetLabelText(mShifted ? tr("SHIFT") : tr("Shift"));
    mCapsLockKey->SetLabelText(mCapsLock ? tr("CAPS") : tr("Caps"));
}

void cKeyboardForm::TypeKey(int index)
{
    if (index < 0 || index >= mKeyPositions.size())
        return;
    const char character =
        cKeyCharSets::GetChar(mCharSet, mKeyPositions.at(index).mRow, mKeyPositions.at(index).mKey, ShiftState());
    if (character != 0)
        TypeText(QString(QLatin1Char(character)));
    // Shift holds for one key, as on the console.
    if (mShifted) {
        mShifted = false;
        UpdateKeyLabels();
    }
}

void cKeyboardForm::TypeText(const QString& text)
{
    // Typed through the edit, so the validator and the maximum length judge it as they judge a
    // hardware key.
    mTextEdit->insert(text);
    mTextEdit->setFocus();
}

void cKeyboardForm::Backspace()
{
    mTextEdit->backspace();
    mTextEdit->setFocus();
}

void cKeyboardForm::SetText(const QString& text)
{
    mTextEdit->setText(text.left(mMaximumLength));
}

void cKeyboardForm::SelectText()
{
    mTextEdit->selectAll();
}

QString cKeyboardForm::GetText() const
{
    return mTextEdit->text();
}

void cKeyboardForm::SetTextEditFocus()
{
    mTextEdit->selectAll();
    mTextEdit->setFocus(Qt::OtherFocusReason);
}

QSize cKeyboardForm::sizeHint() const
{
    return mSize;
}

void cKeyboardForm::Report(eMessageResult result)
{
    Q_EMIT KeyboardResult(this, result);
}

bool cKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mTextEdit && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        // Handled here and not through the edit's returnPressed, which an empty text (an
        // unfinished one to the validator) would not raise.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Report(POPUP_RESULT_POSITIVE);
            return true;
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
            break;
        }
    }
    return cSquishableWidget::eventFilter(watched, event);
}

void cKeyboardForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Report(POPUP_RESULT_POSITIVE);
        return;
    }
    cSquishableWidget::keyPressEvent(event);
}

#include "moc_KeyboardForm.cpp"
