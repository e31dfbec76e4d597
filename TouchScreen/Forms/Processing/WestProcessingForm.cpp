#include "TouchScreen/Forms/Processing/WestProcessingForm.h"

cWestProcessingForm::cWestProcessingForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("West Processing"), controlData, parent)
{
}

cWestProcessingForm::~cWestProcessingForm() = default;

void cWestProcessingForm::Init()
{
    mInitialised = true;
}

#include "moc_WestProcessingForm.cpp"
