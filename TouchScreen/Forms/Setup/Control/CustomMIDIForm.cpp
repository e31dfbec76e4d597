#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/HexKeyboardForm.h"

#include <QMetaType>
#include <QResizeEvent>

// The widget's own description: a name and a size, no controls.
struct Ui_cCustomMIDIForm
{
    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cCustomMIDIForm"));
        form->resize(350, 35);
    }
};

namespace {

// Made on first use: the shared buttons they copy are made at static initialisation.
const sButtonDetail* ApplyCancelButtons()
{
    static const sButtonDetail buttons[] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
    return buttons;
}

// The form area the keypad is centred in, in base pixels.
constexpr int kFormAreaWidth = 790;
constexpr int kFormAreaHeight = 640;

QString NameOf(const QObject* object)
{
    return object != nullptr ? object->objectName() : QStringLiteral("NULL");
}

} // namespace

cCustomMIDIForm::cCustomMIDIForm(cFormBase* form, UBYTE maximumLength, QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
    , mUi(std::make_unique<Ui_cCustomMIDIForm>())
    , mForm(form)
    , mMaximumLength(maximumLength)
{
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    setObjectName(QStringLiteral("cCustomMIDIForm - %1 - %2").arg(NameOf(form), NameOf(parent)));
    // The surface's messages hand their bytes over queued.
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    CreateControls();
}

cCustomMIDIForm::cCustomMIDIForm(UBYTE maximumLength, QWidget* parent)
    : cCustomMIDIForm(nullptr, maximumLength, parent)
{
    setObjectName(QStringLiteral("cCustomMIDIForm - %1").arg(NameOf(parent)));
}

// The keypad may sit on the host's layer, a child of the layer's: it goes with this widget all the
// same, and the layer forgets it as it goes.
cCustomMIDIForm::~cCustomMIDIForm()
{
    delete mKeyboard.data();
}

void cCustomMIDIForm::CreateControls()
{
    mUi->setupUi(this);
    mKeyboard = new cHexKeyboardForm(QList<UBYTE>(), ApplyCancelButtons(), this);
    mKeyboard->SetMaximumByteListLength(mMaximumLength);
    mKeyboard->hide();
    const int w = mKeyboard->width();
    const int h = mKeyboard->height();
    mPopupRect = cQRVScreenScaling::GetScaledGeometry((kFormAreaWidth - w) / 2, (kFormAreaHeight - h) / 2, w, h);

    mField = new cSwitchWidget(this);
    mField->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"), false);
    mField->SetNumberOfStates(1);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mField->SetFonts(fonts->White10(), fonts->White10());
    // A long message is read from its first byte on.
    mField->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mField->SetLabelXOffset(8);
    mField->SetLabelText(mKeyboard->GetText());
    mField->setObjectName(QStringLiteral("TextDisplay"));
    mField->setGeometry(rect());

    connect(mKeyboard, &cHexKeyboardForm::KeyboardResult, this, &cCustomMIDIForm::KeyboardResult);
    connect(mKeyboard, &cHexKeyboardForm::CloseRequest, this, &cCustomMIDIForm::ExternalCloseRequest);
    connect(mField, &cSwitchWidget::Released, this, &cCustomMIDIForm::OpenEditPopup);
    connect(this, &cCustomMIDIForm::EmitSetMIDIString, this, &cCustomMIDIForm::ThreadSafeSetMIDIString,
            Qt::AutoConnection);
}

void cCustomMIDIForm::AllowVarKey()
{
    mKeyboard->ShowVarKey();
}

cHexKeyboardForm* cCustomMIDIForm::GetKeyboard() const
{
    return mKeyboard.data();
}

bool cCustomMIDIForm::IsKeyboardOpen() const
{
    return !mKeyboard.isNull() && mKeyboard->isVisible();
}

void cCustomMIDIForm::Reset()
{
    mKeyboard->SetByteList(QList<UBYTE>());
    mField->SetLabelText(QString());
}

void cCustomMIDIForm::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    mField->setGeometry(0, 0, width(), height());
}

void cCustomMIDIForm::GetMIDIString(std::vector<UBYTE>& bytes) const
{
    GetMIDIString(bytes, mMaximumLength);
}

void cCustomMIDIForm::GetMIDIString(std::vector<UBYTE>& bytes, UBYTE maximumLength) const
{
    const QList<UBYTE> list = mKeyboard->GetByteList();
    const int count = list.size() < int(maximumLength) ? list.size() : int(maximumLength);
    bytes.reserve(size_t(count));
    bytes.clear();
    for (int i = 0; i < count; ++i)
        bytes.push_back(list.at(i));
}

void cCustomMIDIForm::SetMIDIString(const std::vector<UBYTE>& bytes)
{
    // Only the bytes travel: no widget is touched off the GUI thread.
    QList<UBYTE> list;
    list.reserve(int(bytes.size()));
    for (UBYTE byte : bytes)
        list.append(byte);
    Q_EMIT EmitSetMIDIString(list);
}

void cCustomMIDIForm::ThreadSafeSetMIDIString(QList<UBYTE> ByteList)
{
    mKeyboard->SetByteList(ByteList);
    mField->SetLabelText(mKeyboard->GetText());
}

void cCustomMIDIForm::OpenEditPopup()
{
    if (mForm == nullptr)
        return;
    mForm->AddToLocalLayer(mKeyboard, mPopupRect, UI_LAYER_12, true);
}

void cCustomMIDIForm::CloseKeyboard()
{
    if (mForm != nullptr)
        mForm->RemoveFromLocalLayer(mKeyboard);
}

void cCustomMIDIForm::KeyboardResult(cHexKeyboardForm* Keyboard, eMessageResult Result)
{
    if (Keyboard != mKeyboard)
        return;
    if (Result == POPUP_RESULT_POSITIVE) {
        mField->SetLabelText(mKeyboard->GetText());
        Q_EMIT FormControlsChanged();
        CloseKeyboard();
        return;
    }
    // Cancel: the keypad holds the last accepted message again.
    CloseKeyboard();
    mKeyboard->SetText(mField->GetLabelText());
}

void cCustomMIDIForm::ExternalCloseRequest(QPoint Point)
{
    if (mPopupRect.contains(Point))
        return;
    CloseKeyboard();
}

#include "moc_CustomMIDIForm.cpp"
