#include "TouchScreen/Forms/HexKeyboardForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/XcbHelper.h"
#include "TouchScreen/Forms/Keyboards/KeyboardActionButtons.h"
#include "TouchScreen/Forms/Keyboards/KeyboardKey.h"
#include "TouchScreen/Forms/Keyboards/KeyboardLooks.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalMapper>
#include <QSpacerItem>

namespace {

bool IsHexDigit(QChar character)
{
    return (character >= QLatin1Char('0') && character <= QLatin1Char('9')) ||
           (character >= QLatin1Char('A') && character <= QLatin1Char('F'));
}

// A pattern that must match the whole text.
QRegularExpression Whole(const char* pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
}

bool MatchesWhole(const QRegularExpression& pattern, const QString& text)
{
    return pattern.match(text).hasMatch();
}

void DropOneTrailingComma(QString& text)
{
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
}

} // namespace

cHexValidator::cHexValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State cHexValidator::validate(QString& text, int& cursor) const
{
    if (text.isEmpty())
        return Acceptable;
    cursor = std::max(0, std::min(cursor, text.size()));
    return mAllowVar ? VarValidate(text, cursor) : NonVarValidate(text, cursor);
}

QValidator::State cHexValidator::NonVarValidate(QString& text, int& cursor) const
{
    static const QRegularExpression kAcceptable = Whole("(?:[0-9A-F]{2},)*[0-9A-F]{1,2}");
    text = text.toUpper();
    DropOneTrailingComma(text);
    cursor = std::min(cursor, text.size());
    int digitsBeforeCursor = 0;
    for (int i = 0; i < cursor; ++i)
        if (IsHexDigit(text.at(i)))
            ++digitsBeforeCursor;
    text.remove(QLatin1Char(','));
    const int length = text.size();
    for (int i = 2; i < text.size(); i += 3)
        text.insert(i, QLatin1Char(','));
    if (digitsBeforeCursor >= 1) {
        int seen = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (IsHexDigit(text.at(i)) && ++seen == digitsBeforeCursor) {
                cursor = i + 1;
                break;
            }
        }
    }
    cursor = std::min(cursor, text.size());
    if ((length + 1) / 2 > mMaximumBytes)
        return Invalid;
    return MatchesWhole(kAcceptable, text) ? Acceptable : Invalid;
}

QValidator::State cHexValidator::VarValidate(QString& text, int& cursor) const
{
    static const QRegularExpression kAcceptable = Whole("(?:([0-9A-F]{2},)|<VAR>,)*(([0-9A-F]{1,2})|<VAR>)");
    static const QRegularExpression kIntermediate = Whole("(?:[0-9A-F,<VR>])*");
    text = text.toUpper();
    DropOneTrailingComma(text);
    cursor = std::min(cursor, text.size());
    cursor -= text.left(cursor).count(QLatin1Char(','));
    text.remove(QLatin1Char(','));
    // The A of "<VAR>" counts as a digit, but the V before it and the R after it keep it from
    // completing a pair.
    int run = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        run = IsHexDigit(character) ? run + 1 : 0;
        if (run == 2 || character == QLatin1Char('>')) {
            text.insert(i + 1, QLatin1Char(','));
            run = 0;
            if (i + 1 < cursor)
                ++cursor;
            ++i;
        }
    }
    DropOneTrailingComma(text);
    cursor = std::min(cursor, text.size());
    if (text.count(QLatin1Char(',')) + 1 > mMaximumBytes)
        return Invalid;
    if (MatchesWhole(kAcceptable, text))
        return Acceptable;
    return MatchesWhole(kIntermediate, text) ? Intermediate : Invalid;
}

namespace {

constexpr int kHexWidth = 211;
constexpr int kHexHeight = 341;
constexpr int kHexHintHeight = 330;
constexpr int kHexDigits = 16;
constexpr int kHexDigitsInRow = 4;
constexpr UBYTE kVariableByte = 255;
const char* const kVarText = "<VAR>";

const char* const kHexEditStyleSheet =
    "QLineEdit { border: 2px solid black; border-radius: 10px; padding: 0 8px; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde); "
    "color: black; selection-background-color: darkgray; }";

} // namespace

// The keypad's widget tree, in base pixels.
struct Ui_cHexKeyboardForm
{
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* mHeaderLayout = nullptr;
    QHBoxLayout* mActionButtonLayout = nullptr;
    QLineEdit* mTextEdit = nullptr;
    QGridLayout* mButtonLayout = nullptr;
    cSwitchWidget* mBtnVar = nullptr;
    cSwitchWidget* btnBackSpace = nullptr;
    cImageWidget* mBackspaceIcon = nullptr;
    cKeyboardKey* mDigitKeys[kHexDigits] = {};

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cHexKeyboardForm"));
        form->resize(kHexWidth, kHexHeight);
        mMainPanel = new cStyledPanel(form);
        mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
        mMainPanel->setGeometry(0, 0, kHexWidth, kHexHeight);
        verticalLayout = new QVBoxLayout(mMainPanel);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        mHeaderLayout = new QHBoxLayout();
        mHeaderLayout->setObjectName(QStringLiteral("mHeaderLayout"));
        mHeaderLayout->addItem(new QSpacerItem(0, 40, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
        mActionButtonLayout = new QHBoxLayout();
        mActionButtonLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
        mActionButtonLayout->setSpacing(10);
        mHeaderLayout->addLayout(mActionButtonLayout);
        verticalLayout->addLayout(mHeaderLayout);
        mTextEdit = new QLineEdit(mMainPanel);
        mTextEdit->setObjectName(QStringLiteral("mTextEdit"));
        mTextEdit->setMinimumSize(100, 40);
        mTextEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        verticalLayout->addWidget(mTextEdit);
        mButtonLayout = new QGridLayout();
        mButtonLayout->setObjectName(QStringLiteral("mButtonLayout"));
        mButtonLayout->setHorizontalSpacing(0);
        mButtonLayout->setVerticalSpacing(3);
        mBtnVar = MakeKey<cSwitchWidget>(QStringLiteral("mBtnVar"), 48);
        mButtonLayout->addWidget(mBtnVar, 0, 0);
        btnBackSpace = MakeKey<cSwitchWidget>(QStringLiteral("btnBackSpace"), 96);
        mButtonLayout->addWidget(btnBackSpace, 0, 2, 1, 2);
        mBackspaceIcon = new cImageWidget(btnBackSpace);
        mBackspaceIcon->setObjectName(QStringLiteral("mBackspaceIcon"));
        mBackspaceIcon->setGeometry(22, 18, 50, 9);
        for (int digit = 0; digit < kHexDigits; ++digit) {
            mDigitKeys[digit] =
                MakeKey<cKeyboardKey>(QStringLiteral("mBtn%1").arg(QString::number(digit, 16).toUpper()), 48);
            mButtonLayout->addWidget(mDigitKeys[digit], digit / kHexDigitsInRow + 1, digit % kHexDigitsInRow);
        }
        verticalLayout->addLayout(mButtonLayout);
    }

    template <typename tKey>
    tKey* MakeKey(const QString& name, int width)
    {
        auto* key = new tKey(mMainPanel);
        key->setObjectName(name);
        key->setMinimumSize(width, 44);
        key->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        key->setFocusPolicy(Qt::NoFocus);
        return key;
    }
};

cHexKeyboardForm::cHexKeyboardForm(const QList<UBYTE>& bytes, const sButtonDetail* buttons, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cHexKeyboardForm>())
{
    const sKeyboardLooks looks = KeyboardLooks();
    mUi->setupUi(this);
    mUi->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mUi->btnBackSpace->SetStyle(QStringLiteral("TEXT_ENTRY_BUTTON"), false);
    mUi->btnBackSpace->SetNumberOfStates(1);
    mUi->mBackspaceIcon->SetIcon(QStringLiteral("BACKSPACE"), cImageWidget::SCALE_MODE_FIXED);
    mUi->mBackspaceIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int digit = 0; digit < kHexDigits; ++digit)
        mUi->mDigitKeys[digit]->Init(CHAR_SET_HEXADECIMAL, static_cast<UBYTE>(digit / kHexDigitsInRow),
                                     static_cast<UBYTE>(digit % kHexDigitsInRow), false, 3, *looks.mKeyStyle,
                                     *looks.mLegendStyle, QStringLiteral("TEXT_ENTRY_BUTTON"));
    mUi->mBtnVar->SetStyle(QStringLiteral("TEXT_ENTRY_BUTTON"), false);
    mUi->mBtnVar->SetNumberOfStates(1);
    // "<VAR>" is the one legend of five letters on a key as narrow as a digit's: in the legends'
    // own size it touches the key's edges, so it takes a smaller size in the legends' colour.
    const sFontStyle varStyle(&cProjectFontManager::Instance()->Base()->mArial6, looks.mLegendStyle->mColour);
    mUi->mBtnVar->SetFonts(varStyle, varStyle, varStyle);
    mUi->mBtnVar->SetLabelText(QString::fromLatin1(kVarText));
    mUi->mBtnVar->hide();
    mKeys = findChildren<cKeyboardKey*>();
    mValidator = new cHexValidator(this);
    mUi->mTextEdit->setValidator(mValidator);
    mUi->mTextEdit->setStyleSheet(QString::fromLatin1(kHexEditStyleSheet));
    // Escape in the field cancels, as in the other keyboards.
    mUi->mTextEdit->installEventFilter(this);
    SetTextEditFont();

    mKeyMapper = new QSignalMapper(this);
    for (int i = 0; i < mKeys.size(); ++i) {
        connect(mKeys.at(i), &cSwitchWidget::Pressed, mKeyMapper, qOverload<>(&QSignalMapper::map));
        mKeyMapper->setMapping(mKeys.at(i), i);
    }

    CreateActionButtons(buttons);

    connect(mKeyMapper, &QSignalMapper::mappedInt, this, &cHexKeyboardForm::KeyboardKeyClicked);
    connect(mUi->btnBackSpace, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::BackspaceClicked);
    connect(mUi->mBtnVar, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::VarClicked);
    connect(mUi->mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::ValidationChanged);
    connect(mUi->mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::TextChanged);

    SetByteList(bytes);
    ValidationChanged();
}

cHexKeyboardForm::~cHexKeyboardForm() = default;

QLineEdit* cHexKeyboardForm::TextEdit() const
{
    return mUi->mTextEdit;
}

void cHexKeyboardForm::SetByteList(const QList<UBYTE>& bytes)
{
    QString text;
    const int count = std::min<int>(mMaximumByteListLength, bytes.size());
    for (int i = 0; i < count; ++i) {
        if (mValidator->IsVarAllowed() && bytes.at(i) == kVariableByte)
            text += QLatin1String(kVarText);
        else
            text += QStringLiteral("%1").arg(bytes.at(i), 2, 16, QLatin1Char('0'));
    }
    // The validator puts the commas in and the digits in upper case.
    mUi->mTextEdit->setText(text);
}

QList<UBYTE> cHexKeyboardForm::GetByteList() const
{
    QList<UBYTE> bytes;
    const QString text = mUi->mTextEdit->text();
    if (text.isEmpty())
        return bytes;
    for (const QString& part : text.split(QLatin1Char(','))) {
        if (mValidator->IsVarAllowed() && part == QLatin1String(kVarText)) {
            bytes.append(kVariableByte);
            continue;
        }
        bool ok = false;
        const uint value = part.trimmed().toUInt(&ok, 16);
        if (!ok) {
            DebugErrTrace(TRACE_HERE, "Conversion error");
            break;
        }
        bytes.append(static_cast<UBYTE>(value & 0xFF));
    }
    return bytes;
}

void cHexKeyboardForm::SetText(const QString& text)
{
    mUi->mTextEdit->setText(text);
}

QString cHexKeyboardForm::GetText() const
{
    return mUi->mTextEdit->text();
}

void cHexKeyboardForm::SetMaximumByteListLength(UWORD maximum)
{
    const QList<UBYTE> bytes = GetByteList();
    mMaximumByteListLength = maximum;
    mValidator->SetMaxNumberOfBytes(maximum);
    SetByteList(bytes);
}

void cHexKeyboardForm::ShowVarKey()
{
    mUi->mBtnVar->show();
    mValidator->SetAllowVar();
}

bool cHexKeyboardForm::IsVarKeyShown() const
{
    return mValidator->IsVarAllowed();
}

QSize cHexKeyboardForm::sizeHint() const
{
    return QSize(kHexWidth, kHexHintHeight);
}

QSize cHexKeyboardForm::minimumSizeHint() const
{
    return QSize(kHexWidth, kHexHintHeight);
}

void cHexKeyboardForm::SendKey(int key, const QString& text)
{
    // Sent as if typed, so the validator judges each character where the cursor is.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(mUi->mTextEdit, &event);
}

void cHexKeyboardForm::KeyboardKeyClicked(int KeyboardKey)
{
    if (KeyboardKey < 0 || KeyboardKey >= mKeys.size()) {
        DebugErrTrace(TRACE_HERE, "No keyboard key %d", KeyboardKey);
        return;
    }
    SendKey(0, mKeys.at(KeyboardKey)->GetString(false, false));
}

void cHexKeyboardForm::BackspaceClicked()
{
    SendKey(Qt::Key_Backspace, QString());
}

void cHexKeyboardForm::VarClicked()
{
    for (const char* character = kVarText; *character != 0; ++character)
        SendKey(0, QString(QLatin1Char(*character)));
}

void cHexKeyboardForm::CreateActionButtons(const sButtonDetail* buttons)
{
    const double scale = cScreenScaling::GetScalingFactor();
    mActionButtons = KeyboardActionButtons::Create(buttons, scale, static_cast<int>(40 * scale), this,
                                                   mUi->mActionButtonLayout);
    for (int i = 0; i < mActionButtons.size(); ++i)
        ConnectActionSwitch(mActionButtons.at(i), buttons[i].Result);
}

void cHexKeyboardForm::ConnectActionSwitch(cSwitchWidget* button, eMessageResult result)
{
    switch (result) {
    case POPUP_RESULT_POSITIVE:
        mPositiveButton = button;
        connect(button, &cSwitchWidget::Released, this, &cHexKeyboardForm::ReportPositiveAction);
        break;
    case POPUP_RESULT_NEGATIVE:
        connect(button, &cSwitchWidget::Released, this, &cHexKeyboardForm::ReportNegativeAction);
        break;
    case POPUP_RESULT_NO_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cHexKeyboardForm::ReportNoAction);
        break;
    case POPUP_RESULT_CUSTOM:
        connect(button, &cSwitchWidget::Released, this, &cHexKeyboardForm::ReportCustomAction);
        break;
    default:
        break;
    }
}

void cHexKeyboardForm::ReportPositiveAction()
{
    Report(POPUP_RESULT_POSITIVE);
}

void cHexKeyboardForm::ReportNegativeAction()
{
    Report(POPUP_RESULT_NEGATIVE);
}

void cHexKeyboardForm::ReportNoAction()
{
    Report(POPUP_RESULT_NO_ACTION);
}

void cHexKeyboardForm::ReportCustomAction()
{
    Report(POPUP_RESULT_CUSTOM);
}

void cHexKeyboardForm::Report(eMessageResult result)
{
    Q_EMIT KeyboardResult(this, result);
}

void cHexKeyboardForm::ValidationChanged()
{
    if (mPositiveButton.isNull())
        return;
    QString text = mUi->mTextEdit->text();
    int cursor = mUi->mTextEdit->cursorPosition();
    mPositiveButton->setEnabled(mValidator->validate(text, cursor) == QValidator::Acceptable);
}

void cHexKeyboardForm::SetTextEditFont()
{
    mUi->mTextEdit->setFont(KeyboardLooks().mTextEntryFont);
}

void cHexKeyboardForm::ExternalCloseRequest(QPoint) {}

bool cHexKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mUi->mTextEdit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        cXcbHelper::ActivateWindow(this);
        mUi->mTextEdit->setFocus(Qt::OtherFocusReason);
        return false;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            Report(POPUP_RESULT_NEGATIVE);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void cHexKeyboardForm::showEvent(QShowEvent* event)
{
    cXcbHelper::ActivateWindow(this);
    QWidget::showEvent(event);
}

#include "moc_HexKeyboardForm.cpp"
