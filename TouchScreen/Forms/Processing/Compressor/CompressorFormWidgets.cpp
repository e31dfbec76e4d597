#include "TouchScreen/Forms/Processing/Compressor/CompressorFormWidgets.h"

#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace CompressorFormWidgets {

cLabeledComponent* LabelledField(QWidget* parent, const char* name, const QString& label, QRect place,
                                 QFlags<cControlData::ControlFlags> flags, cValueWidget*& field, QSize fieldSize,
                                 const sFontStyle& labelFont)
{
    auto* component = new cLabeledComponent(parent);
    component->setGeometry(place);
    field = new cValueWidget(flags, component);
    field->setObjectName(QString::fromLatin1(name) + QStringLiteral("Value"));
    field->setFixedSize(fieldSize);
    field->Init(ValueFont(), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    Labelled(component, name, label, field, labelFont);
    return component;
}

} // namespace CompressorFormWidgets
