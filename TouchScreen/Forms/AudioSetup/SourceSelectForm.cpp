#include "TouchScreen/Forms/AudioSetup/SourceSelectForm.h"

cSourceSelectForm::cSourceSelectForm(const cControlData& controlData, cFormBase* parent)
    : cPlaceholderForm(QStringLiteral("Source Selector"), controlData, parent)
{
}

cSourceSelectForm::~cSourceSelectForm() = default;

#include "moc_SourceSelectForm.cpp"
