#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/HexKeyboardForm.h"

#include <QMetaType>
#include <QRect>
#include <QResizeEvent>

namespace {

// Made on first use: the shared buttons they copy are made at static initialisation.
const sButtonDetail* ApplyCancelButtons()
{
    static const sButtonDetail buttons[] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
    return buttons;
}

// The window the field's keyboard is centred on, in base pixels.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

} // namespace

cCustomMIDIKeyboardPopup::cCustomMIDIKeyboardPopup(UBYTE maximumLength, bool variableAllowed, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomMIDIKeyboardPopup"));
    mKeyboard = new cHexKeyboardForm(QList<UBYTE>(), ApplyCancelButtons(), this);
    mKeyboard->SetMaximumByteListLength(maximumLength);
    if (variableAllowed)
        mKeyboard->ShowVarKey();
    // The keypad's panel at the size it lays itself out in; its size hint is shorter.
    mKeyboard->move(0, 0);
    resize(mKeyboard->size());
    connect(mKeyboard, &cHexKeyboardForm::KeyboardResult, this, &cCustomMIDIKeyboardPopup::KeyboardResult);
    hide();
}

void cCustomMIDIKeyboardPopup::ExternalCloseRequest(QPoint Point)
{
    if (isVisible() && !geometry().contains(Point))
        Q_EMIT Closed(false);
}

void cCustomMIDIKeyboardPopup::KeyboardResult(cHexKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    Q_EMIT Closed(Result == POPUP_RESULT_POSITIVE);
}

namespace {

QString NameOf(const QObject* object)
{
    return object != nullptr ? object->objectName() : QStringLiteral("NULL");
}

} // namespace

cCustomMIDIForm::cCustomMIDIForm(cFormBase* form, UBYTE maximumLength, QWidget* parent)
    : cFormBase(form != nullptr ? static_cast<const cControlData&>(*form) : cControlData(), parent)
    , mForm(form)
    , mMaximumLength(maximumLength)
{
    setObjectName(QStringLiteral("cCustomMIDIForm - %1 - %2").arg(NameOf(form), NameOf(parent)));
    // The surface's messages hand their bytes over queued.
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    mField = new cSwitchWidget(this);
    mField->setObjectName(QStringLiteral("TextDisplay"));
    SetSwitchStyleAndFonts(mField, QStringLiteral("MOMENTARY_DEFAULT"));
    mField->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mField->SetLabelXOffset(8);
    connect(mField, &cSwitchWidget::Released, this, &cCustomMIDIForm::OpenEditPopup);
    connect(this, &cCustomMIDIForm::EmitSetMIDIString, this, &cCustomMIDIForm::ThreadSafeSetMIDIString,
            Qt::AutoConnection);
    ShowBytes(QByteArray());
}

cCustomMIDIForm::cCustomMIDIForm(UBYTE maximumLength, QWidget* parent)
    : cCustomMIDIForm(nullptr, maximumLength, parent)
{
    setObjectName(QStringLiteral("cCustomMIDIForm - %1").arg(NameOf(parent)));
}

void cCustomMIDIForm::Reset()
{
    if (IsKeyboardOpen())
        KeyboardClosed(false);
    ShowBytes(QByteArray());
}

// The host may be an ancestor already half torn down: the window's layer forgets the keyboard
// (and its overlay) as it goes, without the host.
cCustomMIDIForm::~cCustomMIDIForm()
{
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

void cCustomMIDIForm::GetMIDIString(std::vector<UBYTE>& bytes) const
{
    GetMIDIString(bytes, mMaximumLength);
}

void cCustomMIDIForm::GetMIDIString(std::vector<UBYTE>& bytes, UBYTE maximumLength) const
{
    const int count = qMin(qMin(mBytes.size(), int(mMaximumLength)), int(maximumLength));
    bytes.clear();
    bytes.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        bytes.push_back(UBYTE(mBytes[i]));
}

void cCustomMIDIForm::SetMIDIString(const std::vector<UBYTE>& bytes)
{
    // Only the bytes travel: no widget is touched off the GUI thread.
    QList<UBYTE> list;
    list.reserve(int(qMin(bytes.size(), size_t(mMaximumLength))));
    for (size_t i = 0; i < bytes.size() && i < mMaximumLength; ++i)
        list.append(bytes[i]);
    Q_EMIT EmitSetMIDIString(list);
}

void cCustomMIDIForm::ThreadSafeSetMIDIString(QList<UBYTE> ByteList)
{
    QByteArray shown;
    for (int i = 0; i < ByteList.size() && i < mMaximumLength; ++i)
        shown.append(char(ByteList.at(i)));
    ShowBytes(shown);
}

void cCustomMIDIForm::ShowBytes(const QByteArray& bytes)
{
    mBytes = bytes;
    mField->SetLabelText(bytes.isEmpty() ? tr("None") : HexText(bytes));
}

void cCustomMIDIForm::OpenEditPopup()
{
    if (mForm == nullptr || IsKeyboardOpen())
        return;
    if (mPopup == nullptr) {
        mPopup = new cCustomMIDIKeyboardPopup(mMaximumLength, mVarKeyAllowed, nullptr);
        connect(mPopup, &cCustomMIDIKeyboardPopup::Closed, this, &cCustomMIDIForm::KeyboardClosed);
    }
    QList<UBYTE> shown;
    for (char byte : mBytes)
        shown.append(UBYTE(byte));
    mPopup->GetKeyboard()->SetByteList(shown);
    const QSize size = mPopup->size();
    const QRect screen = cQRVScreenScaling::GetScaledGeometry(0, 0, kScreenWidth, kScreenHeight);
    const QRect geometry((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2, size.width(),
                         size.height());
    mForm->AddToGlobalLayer(mPopup, geometry, UI_LAYER_12, true);
    mPopup->show();
}

void cCustomMIDIForm::KeyboardClosed(bool applied)
{
    if (mPopup == nullptr || !mPopup->isVisible())
        return;
    const QList<UBYTE> typed = mPopup->GetKeyboard()->GetByteList();
    mPopup->hide();
    if (mForm != nullptr)
        mForm->RemoveFromGlobalLayer(mPopup);
    if (!applied)
        return;
    QByteArray bytes;
    for (int i = 0; i < typed.size() && i < mMaximumLength; ++i)
        bytes.append(char(typed.at(i)));
    ShowBytes(bytes);
    Q_EMIT FormControlsChanged();
}

#include "moc_CustomMIDIForm.cpp"
