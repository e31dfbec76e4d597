#include "TouchScreen/Forms/Processing/Compressor/CompressorFormWidgets.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QRect>

namespace CompressorFormWidgets {

namespace {

const sFontStyle& Font(sFontStyle cFontManager::*member)
{
    static const sFontStyle none;
    const cFontManager* fonts = cFontManager::Instance();
    return fonts != nullptr ? fonts->*member : none;
}

} // namespace

int Scaled(int length)
{
    return int(length * cScreenScaling::GetScalingFactor());
}

// The 9-point white keeps "-46.0 dB", "300 ms" and "20.00 kHz" inside the 80-pixel boxes.
const sFontStyle& ValueFont()
{
    return Font(&cFontManager::mWhite9);
}

const sFontStyle& LabelFont()
{
    return Font(&cFontManager::mWhite10);
}

QString Common(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

QByteArray ProcessingRowName(const char* format)
{
    return QString::asprintf(format, "Processing").toLatin1();
}

QByteArray ProcessingName(eTouchScreenType screen, const char* format)
{
    const QByteArray name = ProcessingRowName(format);
    return QByteArray(cControlData::ApplyPrefix(screen, name.constData()).mName);
}

cStyledPanel* Panel(QWidget* parent, const char* name, int x, int y, int width, int height, const char* style)
{
    auto* panel = new cStyledPanel(parent);
    if (name != nullptr)
        panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(x, y, width, height);
    panel->SetStyle(QString::fromLatin1(style), true);
    return panel;
}

cTextDisplay* Labelled(cLabeledComponent* component, const char* name, const QString& text, QWidget* inside)
{
    auto* label = new cTextDisplay(text, LabelFont(), component);
    component->Init(label, inside, 2, LABEL_ABOVE);
    component->setObjectName(QString::fromLatin1(name));
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    return label;
}

cLabeledComponent* LabelledField(QWidget* parent, const char* name, const QString& label, QRect place,
                                 QFlags<cControlData::ControlFlags> flags, cValueWidget*& field, QSize fieldSize)
{
    auto* component = new cLabeledComponent(parent);
    component->setGeometry(place);
    field = new cValueWidget(flags, component);
    field->setObjectName(QString::fromLatin1(name) + QStringLiteral("Value"));
    field->setFixedSize(fieldSize);
    field->Init(ValueFont(), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    Labelled(component, name, label, field);
    return component;
}

cSwitchWidget* InOutSwitch(QWidget* parent, const char* name, bool inverted)
{
    auto* in = new cSwitchWidget(parent);
    in->setObjectName(QString::fromLatin1(name));
    in->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(in, QStringLiteral("LATCHING_GREY_GREEN"));
    in->SetInverted(inverted);
    in->SetLabelText(Common("Out"), Common("In"));
    return in;
}

void MoveScaled(QWidget* widget, int x, int y)
{
    const double factor = cScreenScaling::GetScalingFactor();
    widget->move(int(x * factor), int(y * factor));
}

} // namespace CompressorFormWidgets
