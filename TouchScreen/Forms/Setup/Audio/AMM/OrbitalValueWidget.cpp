#include "TouchScreen/Forms/Setup/Audio/AMM/OrbitalValueWidget.h"

#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include <cmath>

namespace {

// The part of the rotary left showing: its lower 7/54 lie under the form.
constexpr double kShownHeight = 0.8703703703703703;

} // namespace

cOrbitalValueWidget::cOrbitalValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
    , mRotary(new cRotaryWidgetWithMask(flags, this))
    , mValueText(new cTwinTextWidget(this))
    , mTitle(new cTextDisplay(this))
{
    mRotary->EnableExternalControlEffect(true);
    mValueText->setAttribute(Qt::WA_TransparentForMouseEvents);
    mTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void cOrbitalValueWidget::Init(sAffinePotImages* images, const sFontStyle& titleFont, const sFontStyle& valueFont,
                               const sFontStyle& unitsFont)
{
    if (images != nullptr)
        mRotary->SetAffinePotImages(images, true);
    setFixedHeight(int(std::ceil(mRotary->height() * kShownHeight)));
    setFixedWidth(mRotary->width());
    mValueText->Init(valueFont, unitsFont);
    mValueText->setGeometry(26, 54, 58, 16);
    mTitle->SetFontStyle(titleFont);
    mTitle->setGeometry(0, 19, 108, 30);
}

void cOrbitalValueWidget::SetText(QString title)
{
    mTitle->SetText(title);
}

void cOrbitalValueWidget::SetMaskingPixmap(QPixmap pixmap)
{
    mRotary->SetMaskingLayerPixmap(pixmap);
}

void cOrbitalValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    mValueText->ConnectToValueInterpreter(interpreter);
}

void cOrbitalValueWidget::PublicRequestDisconnection()
{
    if (mRotary != nullptr)
        mRotary->PublicRequestDisconnection();
}

#include "moc_OrbitalValueWidget.cpp"
