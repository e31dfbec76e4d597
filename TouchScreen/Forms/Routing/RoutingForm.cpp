#include "TouchScreen/Forms/Routing/RoutingForm.h"

cRoutingForm::cRoutingForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Routing"), controlData, parent)
{
}

cRoutingForm::~cRoutingForm() = default;

#include "moc_RoutingForm.cpp"
