#include "TouchScreen/Forms/AudioSetup/PAFLForm.h"

cPAFLForm::cPAFLForm(const cControlData& controlData, cFormBase* parent)
    : cPlaceholderForm(QStringLiteral("PAFL"), controlData, parent)
{
}

cPAFLForm::~cPAFLForm() = default;

#include "moc_PAFLForm.cpp"
