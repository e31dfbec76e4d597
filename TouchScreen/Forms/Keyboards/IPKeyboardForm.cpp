#include "TouchScreen/Forms/Keyboards/IPKeyboardForm.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

namespace {

constexpr int kKeypadWidth = 300;
constexpr int kKeypadHeight = 200;
constexpr int kMaximumKeypadButtons = 4;

} // namespace

cIPKeyboardForm::cIPKeyboardForm(const sButtonDetail* buttons, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("IP Keyboard"), cControlData(), parent)
{
    resize(kKeypadWidth, kKeypadHeight);
    for (int i = 0; buttons != nullptr && i < kMaximumKeypadButtons && !buttons[i].Label.isEmpty(); ++i) {
        auto* button = new cSwitchWidget(this);
        SetSwitchStyleAndFonts(button, buttons[i].Style);
        button->SetLabelText(buttons[i].Label);
        button->setGeometry(10 + i * 95, kKeypadHeight - 40, 90, 30);
        const eMessageResult result = buttons[i].Result;
        connect(button, &cSwitchWidget::Released, this, [this, result] { Q_EMIT KeyboardResult(this, result); });
        mButtons << button;
    }
}

cIPKeyboardForm::~cIPKeyboardForm() = default;

void cIPKeyboardForm::SetAddress(const QHostAddress& address)
{
    mAddress = address;
}

void cIPKeyboardForm::PrepareForEditing()
{
    ++mPrepared;
}

#include "moc_IPKeyboardForm.cpp"
