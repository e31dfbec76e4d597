#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Made on first use: the shared buttons they copy are made at static initialisation.
const sButtonDetail* ApplyCancelButtons()
{
    static const sButtonDetail buttons[cKeyboardForm::kMaximumActionButtons] = {BUTTON_APPLY, BUTTON_CANCEL_RED,
                                                                                BUTTON_END_MARKER};
    return buttons;
}

int HexDigit(QChar c)
{
    const char ascii = c.toLatin1();
    if (ascii >= '0' && ascii <= '9')
        return ascii - '0';
    if (ascii >= 'A' && ascii <= 'F')
        return ascii - 'A' + 10;
    if (ascii >= 'a' && ascii <= 'f')
        return ascii - 'a' + 10;
    return -1;
}

// The window the field's keyboard is centred on, in base pixels.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

} // namespace

cCustomMIDIKeyboardPopup::cCustomMIDIKeyboardPopup(int maximumCharacters, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomMIDIKeyboardPopup"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    mKeyboard = new cKeyboardForm(tr("MIDI Message"), ApplyCancelButtons(), CHAR_SET_HEXADECIMAL, maximumCharacters,
                                  this);
    layout->addWidget(mKeyboard);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cCustomMIDIKeyboardPopup::KeyboardResult);
    hide();
}

void cCustomMIDIKeyboardPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(160, 160, 160), 2));
    painter.setBrush(QColor(40, 42, 46));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

void cCustomMIDIKeyboardPopup::ExternalCloseRequest(QPoint Point)
{
    if (isVisible() && !geometry().contains(Point))
        Q_EMIT Closed(false);
}

void cCustomMIDIKeyboardPopup::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    Q_EMIT Closed(Result == POPUP_RESULT_POSITIVE);
}

cCustomMIDIForm::cCustomMIDIForm(cFormBase* form, UBYTE maximumLength, QWidget* parent)
    : cFormBase(form != nullptr ? static_cast<const cControlData&>(*form) : cControlData(), parent)
    , mForm(form)
    , mMaximumLength(maximumLength)
{
    setObjectName(QStringLiteral("CustomMIDIForm"));
    if (form == nullptr)
        DebugErrTrace(TRACE_HERE, "MIDI message editor made without a form: its keyboard cannot open");
    mField = new cSwitchWidget(this);
    mField->setObjectName(QStringLiteral("CustomMIDIField"));
    SetSwitchStyleAndFonts(mField, QStringLiteral("MOMENTARY_DEFAULT"));
    mField->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mField->SetLabelXOffset(8);
    connect(mField, &cSwitchWidget::Released, this, &cCustomMIDIForm::OpenKeyboard);
    ShowBytes(QByteArray());
}

cCustomMIDIForm::~cCustomMIDIForm()
{
    if (mPopup != nullptr && mPopup->isVisible() && mForm != nullptr)
        mForm->RemoveFromGlobalLayer(mPopup);
    delete mPopup;
}

void cCustomMIDIForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    mField->setGeometry(rect());
}

QString cCustomMIDIForm::HexText(const QByteArray& bytes)
{
    QStringList parts;
    for (char byte : bytes)
        parts << QStringLiteral("%1").arg(uint(UBYTE(byte)), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

QByteArray cCustomMIDIForm::ParseHexText(const QString& text, int maximumLength, bool variableAllowed)
{
    QByteArray bytes;
    int value = -1;
    auto finish = [&]() {
        if (value >= 0 && (variableAllowed || value != kVariableByte) && bytes.size() < maximumLength)
            bytes.append(char(value));
        value = -1;
    };
    for (QChar c : text) {
        if (c.isSpace()) {
            finish();
            continue;
        }
        const int digit = HexDigit(c);
        if (digit < 0)
            break;
        if (value < 0) {
            value = digit;
        } else {
            value = value * 16 + digit;
            finish();
        }
    }
    finish();
    return bytes;
}

void cCustomMIDIForm::GetMIDIString(std::vector<UBYTE>& bytes) const
{
    bytes.clear();
    for (int i = 0; i < mBytes.size() && i < mMaximumLength; ++i)
        bytes.push_back(UBYTE(mBytes[i]));
}

void cCustomMIDIForm::SetMIDIString(const std::vector<UBYTE>& bytes)
{
    QByteArray shown;
    for (size_t i = 0; i < bytes.size() && i < mMaximumLength; ++i)
        shown.append(char(bytes[i]));
    // The surface's messages arrive on the syscall thread; the field is the GUI thread's.
    QPointer<cCustomMIDIForm> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, shown]() {
            if (self != nullptr)
                self->ShowBytes(shown);
        },
        Qt::QueuedConnection);
}

void cCustomMIDIForm::ShowBytes(const QByteArray& bytes)
{
    mBytes = bytes;
    mField->SetLabelText(bytes.isEmpty() ? tr("None") : HexText(bytes));
}

void cCustomMIDIForm::OpenKeyboard()
{
    if (mForm == nullptr || IsKeyboardOpen())
        return;
    if (mPopup == nullptr) {
        // Two digits and a blank a byte.
        mPopup = new cCustomMIDIKeyboardPopup(mMaximumLength * 3, nullptr);
        connect(mPopup, &cCustomMIDIKeyboardPopup::Closed, this, &cCustomMIDIForm::KeyboardClosed);
    }
    mPopup->GetKeyboard()->SetText(HexText(mBytes));
    mPopup->GetKeyboard()->SelectText();
    const QSize size = mPopup->sizeHint();
    const QRect screen = cQRVScreenScaling::GetScaledGeometry(0, 0, kScreenWidth, kScreenHeight);
    const QRect geometry((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2, size.width(),
                         size.height());
    mForm->AddToGlobalLayer(mPopup, geometry, UI_LAYER_12, true);
    mPopup->show();
    mPopup->GetKeyboard()->SetTextEditFocus();
}

void cCustomMIDIForm::KeyboardClosed(bool applied)
{
    if (mPopup == nullptr || !mPopup->isVisible())
        return;
    const QString text = mPopup->GetKeyboard()->GetText();
    mPopup->hide();
    if (mForm != nullptr)
        mForm->RemoveFromGlobalLayer(mPopup);
    if (!applied)
        return;
    const QByteArray bytes = ParseHexText(text, mMaximumLength, mVarKeyAllowed);
    ShowBytes(bytes);
    Q_EMIT FormControlsChanged();
}

#include "moc_CustomMIDIForm.cpp"
