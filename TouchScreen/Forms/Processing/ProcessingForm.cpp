#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "KVNet/Core/DebugTrace.h"

cProcessingForm::cProcessingForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Processing"), controlData, parent)
{
}

cProcessingForm::~cProcessingForm() = default;

void cProcessingForm::ShowActiveTab()
{
    ++mShowActiveTabCount;
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    DebugErrTrace(TRACE_HERE, "Unknown screen state %d", int(state));
    cPlaceholderForm::SetScreenState(state);
}
