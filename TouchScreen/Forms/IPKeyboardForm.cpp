#include "TouchScreen/Forms/IPKeyboardForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/XcbHelper.h"
#include "TouchScreen/Forms/Keyboards/KeyboardActionButtons.h"
#include "TouchScreen/Forms/Keyboards/KeyboardFormLayout.h"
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
#include <QTouchEvent>

cHostAddressValidator::cHostAddressValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State cHostAddressValidator::validate(QString& text, int&) const
{
    static const QRegularExpression kOctet(QStringLiteral("\\A(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\z"));
    if (text.isEmpty())
        return Intermediate;
    return kOctet.match(text).hasMatch() ? Acceptable : Invalid;
}

namespace {

constexpr int kIPWidth = 300;
constexpr int kIPHeight = 260;
constexpr int kIPOctets = 4;
constexpr int kIPDigits = 10;
constexpr int kIPDigitsInRow = 5;
constexpr int kIPButtonHeight = 30;

} // namespace

// The keypad's widget tree, in base pixels.
struct Ui_cIPKeyboardForm
{
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* mHeaderLayout = nullptr;
    QHBoxLayout* mActionButtonLayout = nullptr;
    QHBoxLayout* mLineEditLayout = nullptr;
    QLineEdit* mPartEdits[kIPOctets] = {};
    QGridLayout* mButtonLayout = nullptr;
    cSwitchWidget* btnBackSpace = nullptr;
    cImageWidget* mBackspaceIcon = nullptr;
    cKeyboardKey* mDigitKeys[kIPDigits] = {};

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cIPKeyboardForm"));
        form->resize(kIPWidth, kIPHeight);
        form->setWindowTitle(QString());
        mMainPanel = new cStyledPanel(form);
        mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
        mMainPanel->setGeometry(0, 0, kIPWidth, kIPHeight);
        verticalLayout = new QVBoxLayout(mMainPanel);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(6);
        verticalLayout->setContentsMargins(10, 10, 10, 10);

        mHeaderLayout = new QHBoxLayout();
        mHeaderLayout->setObjectName(QStringLiteral("mHeaderLayout"));
        mHeaderLayout->addItem(new QSpacerItem(0, 36, QSizePolicy::Expanding, QSizePolicy::Minimum));
        mActionButtonLayout = new QHBoxLayout();
        mActionButtonLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
        mActionButtonLayout->setSpacing(10);
        mHeaderLayout->addLayout(mActionButtonLayout);
        verticalLayout->addLayout(mHeaderLayout, 1);

        mLineEditLayout = new QHBoxLayout();
        mLineEditLayout->setObjectName(QStringLiteral("mLineEditLayout"));
        const QMargins margins = mLineEditLayout->contentsMargins();
        mLineEditLayout->setContentsMargins(margins.left(), 6, margins.right(), 6);
        for (int octet = 0; octet < kIPOctets; ++octet) {
            auto* field = new QLineEdit(mMainPanel);
            field->setObjectName(QStringLiteral("mPart%1Edit").arg(octet + 1));
            field->setMinimumSize(40, 40);
            field->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
            field->setAlignment(Qt::AlignCenter);
            mLineEditLayout->addWidget(field);
            mPartEdits[octet] = field;
        }
        for (int octet = 1; octet < kIPOctets; ++octet)
            QWidget::setTabOrder(mPartEdits[octet - 1], mPartEdits[octet]);
        verticalLayout->addLayout(mLineEditLayout, 1);

        mButtonLayout = new QGridLayout();
        mButtonLayout->setObjectName(QStringLiteral("mButtonLayout"));
        mButtonLayout->setHorizontalSpacing(0);
        mButtonLayout->setVerticalSpacing(3);
        btnBackSpace = MakeKey<cSwitchWidget>(QStringLiteral("btnBackSpace"), 98);
        mButtonLayout->addWidget(btnBackSpace, 0, 3, 1, 2);
        mBackspaceIcon = new cImageWidget(btnBackSpace);
        mBackspaceIcon->setObjectName(QStringLiteral("mBackspaceIcon"));
        mBackspaceIcon->setGeometry(22, 18, 50, 9);
        for (int digit = 0; digit < kIPDigits; ++digit) {
            mDigitKeys[digit] = MakeKey<cKeyboardKey>(QStringLiteral("mBtn%1").arg(digit), 48);
            mButtonLayout->addWidget(mDigitKeys[digit], digit / kIPDigitsInRow + 1, digit % kIPDigitsInRow);
        }
        verticalLayout->addLayout(mButtonLayout, 3);
    }

    template <typename tKey>
    tKey* MakeKey(const QString& name, int width)
    {
        auto* key = new tKey(mMainPanel);
        key->setObjectName(name);
        key->setMinimumSize(width, 44);
        key->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The keys leave the focus in the octet being typed.
        key->setFocusPolicy(Qt::NoFocus);
        return key;
    }
};

cIPKeyboardForm::cIPKeyboardForm(const sButtonDetail* buttons, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cIPKeyboardForm>())
{
    const sKeyboardLooks looks = KeyboardLooks();
    mUi->setupUi(this);
    mUi->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mUi->btnBackSpace->SetStyle(QStringLiteral("TEXT_ENTRY_BUTTON"), false);
    mUi->btnBackSpace->SetNumberOfStates(1);
    mUi->mBackspaceIcon->SetIcon(QStringLiteral("BACKSPACE"), cImageWidget::SCALE_MODE_FIXED);
    mUi->mBackspaceIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int digit = 0; digit < kIPDigits; ++digit)
        mUi->mDigitKeys[digit]->Init(CHAR_SET_IP_ADDRESS, static_cast<UBYTE>(digit / kIPDigitsInRow),
                                     static_cast<UBYTE>(digit % kIPDigitsInRow), false, 3, *looks.mKeyStyle,
                                     *looks.mLegendStyle, QStringLiteral("TEXT_ENTRY_BUTTON"));
    mKeys = findChildren<cKeyboardKey*>();
    mValidator = new cHostAddressValidator(this);
    const QString styleSheet =
        KeyboardEditStyleSheet("QLineEdit", QStringLiteral("selection-background-color: darkgray;"));
    for (QLineEdit* field : mUi->mPartEdits) {
        field->setAttribute(Qt::WA_AcceptTouchEvents);
        field->setStyleSheet(styleSheet);
        field->setValidator(mValidator);
        field->installEventFilter(this);
        mFields.append(field);
    }
    SetTextEditFonts();

    mKeyMapper = new QSignalMapper(this);
    for (int i = 0; i < mKeys.size(); ++i) {
        connect(mKeys.at(i), &cSwitchWidget::Pressed, mKeyMapper, qOverload<>(&QSignalMapper::map));
        mKeyMapper->setMapping(mKeys.at(i), i);
    }
    CreateActionButtons(buttons);

    connect(mKeyMapper, &QSignalMapper::mappedInt, this, &cIPKeyboardForm::KeyboardKeyClicked);
    connect(mUi->btnBackSpace, &cSwitchWidget::Pressed, this, &cIPKeyboardForm::BackspaceClicked);
    for (QLineEdit* field : mFields)
        connect(field, &QLineEdit::textEdited, this, &cIPKeyboardForm::LineEditTextChanged);
}

cIPKeyboardForm::~cIPKeyboardForm() = default;

void cIPKeyboardForm::SetAddress(const QHostAddress& address)
{
    const QStringList parts = address.toString().split(QLatin1Char('.'));
    if (parts.size() == kIPOctets) {
        for (int octet = 0; octet < kIPOctets; ++octet)
            mFields.at(octet)->setText(parts.at(octet));
        return;
    }
    if (parts.size() != 1 || !parts.first().isEmpty())
        DebugErrTrace(TRACE_HERE, "IP Address has %d parts instead of 4", static_cast<int>(parts.size()));
    for (QLineEdit* field : mFields)
        field->clear();
}

QHostAddress cIPKeyboardForm::GetAddress() const
{
    // Built from the numbers rather than parsed from dotted text, where "010" could read as octal.
    quint32 address = 0;
    for (QLineEdit* field : mFields) {
        bool ok = false;
        const uint octet = field->text().toUInt(&ok, 10);
        address = (address << 8) | (ok ? (octet & 0xFF) : 0);
    }
    return QHostAddress(address);
}

void cIPKeyboardForm::PrepareForEditing()
{
    PrepareLineEditForEntry(mFields.first());
}

QLineEdit* cIPKeyboardForm::GetFocussedLineEdit() const
{
    for (QLineEdit* field : mFields)
        if (field->hasFocus())
            return field;
    return nullptr;
}

QLineEdit* cIPKeyboardForm::GetNextLineEditFromFocussed() const
{
    QLineEdit* focussed = GetFocussedLineEdit();
    if (focussed == nullptr)
        return mFields.first();
    const int index = mFields.indexOf(focussed);
    return index + 1 < mFields.size() ? mFields.at(index + 1) : nullptr;
}

void cIPKeyboardForm::PrepareLineEditForEntry(QLineEdit* field)
{
    if (field == nullptr)
        return;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void cIPKeyboardForm::PrepareNextLineEditForEntry()
{
    PrepareLineEditForEntry(GetNextLineEditFromFocussed());
}

void cIPKeyboardForm::SendKey(int key, const QString& text)
{
    QLineEdit* field = GetFocussedLineEdit();
    if (field == nullptr)
        return;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(field, &event);
}

void cIPKeyboardForm::KeyboardKeyClicked(int KeyboardKey)
{
    if (KeyboardKey < 0 || KeyboardKey >= mKeys.size()) {
        DebugErrTrace(TRACE_HERE, "No keyboard key %d", KeyboardKey);
        return;
    }
    SendKey(0, mKeys.at(KeyboardKey)->GetString(false, false));
}

void cIPKeyboardForm::BackspaceClicked()
{
    SendKey(Qt::Key_Backspace, QString());
}

void cIPKeyboardForm::LineEditTextChanged()
{
    QLineEdit* field = GetFocussedLineEdit();
    if (field == nullptr || field == mFields.last())
        return;
    // On once the octet could not take one more digit.
    QString longer = field->text() + QLatin1Char('0');
    int cursor = longer.size();
    if (mValidator->validate(longer, cursor) != QValidator::Acceptable)
        PrepareNextLineEditForEntry();
}

void cIPKeyboardForm::ExternalCloseRequest(QPoint Pos)
{
    Q_EMIT CloseRequest(Pos);
}

void cIPKeyboardForm::CreateActionButtons(const sButtonDetail* buttons)
{
    mActionButtons = KeyboardActionButtons::Create(buttons, 1.0, kIPButtonHeight, this, mUi->mActionButtonLayout);
    for (int i = 0; i < mActionButtons.size(); ++i)
        ConnectActionSwitch(mActionButtons.at(i), buttons[i].Result);
}

void cIPKeyboardForm::ConnectActionSwitch(cSwitchWidget* button, eMessageResult result)
{
    switch (result) {
    case POPUP_RESULT_POSITIVE:
        connect(button, &cSwitchWidget::Released, this, &cIPKeyboardForm::ReportPositiveAction);
        break;
    case POPUP_RESULT_NEGATIVE:
        connect(button, &cSwitchWidget::Released, this, &cIPKeyboardForm::ReportNegativeAction);
        break;
    case POPUP_RESULT_NO_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cIPKeyboardForm::ReportNoAction);
        break;
    case POPUP_RESULT_CUSTOM:
        connect(button, &cSwitchWidget::Released, this, &cIPKeyboardForm::ReportCustomAction);
        break;
    default:
        break;
    }
}

void cIPKeyboardForm::ReportPositiveAction()
{
    Report(POPUP_RESULT_POSITIVE);
}

void cIPKeyboardForm::ReportNegativeAction()
{
    Report(POPUP_RESULT_NEGATIVE);
}

void cIPKeyboardForm::ReportNoAction()
{
    Report(POPUP_RESULT_NO_ACTION);
}

void cIPKeyboardForm::ReportCustomAction()
{
    Report(POPUP_RESULT_CUSTOM);
}

void cIPKeyboardForm::Report(eMessageResult result)
{
    Q_EMIT KeyboardResult(this, result);
}

void cIPKeyboardForm::SetTextEditFonts()
{
    const QFont font = KeyboardLooks().mTextEntryFont;
    for (QLineEdit* field : mFields)
        field->setFont(font);
}

bool cIPKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || !mFields.contains(field))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (event->type() == QEvent::TouchBegin)
            touch->accept();
        if (QMouseEvent* mouse = cUIUtility::SynthesiseMouseEvent(touch))
            QCoreApplication::postEvent(field, mouse);
        return true;
    }
    case QEvent::MouseButtonRelease:
        cXcbHelper::ActivateWindow(this);
        field->setFocus(Qt::OtherFocusReason);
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

void cIPKeyboardForm::showEvent(QShowEvent* event)
{
    cXcbHelper::ActivateWindow(this);
    QWidget::showEvent(event);
}

#include "moc_IPKeyboardForm.cpp"
