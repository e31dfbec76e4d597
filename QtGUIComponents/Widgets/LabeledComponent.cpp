#include "QtGUIComponents/Widgets/LabeledComponent.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {
const int kDefaultSpacing = 2;
}

cLabeledComponent::cLabeledComponent(QWidget* parent)
    : QWidget(parent)
{
}

cLabeledComponent::cLabeledComponent(QString text, const sFontStyle& font, QWidget* component, QWidget* parent)
    : QWidget(parent)
{
    Init(std::move(text), font, component, kDefaultSpacing, LABEL_ABOVE);
}

cLabeledComponent::cLabeledComponent(QWidget* label, QWidget* component, QWidget* parent)
    : QWidget(parent)
{
    Init(label, component, kDefaultSpacing, LABEL_ABOVE);
}

QWidget* cLabeledComponent::Init(QString text, const sFontStyle& font, QWidget* component, int spacing,
                                 eLabelAlignment alignment)
{
    QString name = text;
    name.remove(QChar('\n'), Qt::CaseSensitive);
    name.remove(QChar(' '), Qt::CaseSensitive);
    QObject::setObjectName(name);
    if (component != nullptr && component->objectName().isEmpty())
        component->QObject::setObjectName(name);
    cTextDisplay* label = new cTextDisplay(text, font, this);
    return Init(label, component, spacing, alignment);
}

QWidget* cLabeledComponent::Init(QWidget* label, QWidget* component, int spacing, eLabelAlignment alignment)
{
    if (label != nullptr)
        label->QObject::setObjectName(objectName() + QStringLiteral("Label"));
    delete layout();
    cLabeledComponentLayout* componentLayout = new cLabeledComponentLayout(spacing, alignment);
    componentLayout->SetLabel(label);
    componentLayout->SetComponent(component);
    setLayout(componentLayout);
    return label;
}

#include "moc_LabeledComponent.cpp"
