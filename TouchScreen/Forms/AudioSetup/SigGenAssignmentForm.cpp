#include "TouchScreen/Forms/AudioSetup/SigGenAssignmentForm.h"

cSigGenAssignmentForm::cSigGenAssignmentForm(const cControlData& controlData, cFormBase* parent)
    : cPlaceholderForm(QStringLiteral("SigGen Assign"), controlData, parent)
{
}

cSigGenAssignmentForm::~cSigGenAssignmentForm() = default;

#include "moc_SigGenAssignmentForm.cpp"
