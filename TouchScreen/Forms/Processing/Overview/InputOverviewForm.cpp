#include "TouchScreen/Forms/Processing/Overview/InputOverviewForm.h"

cInputOverviewForm::cInputOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Input Overview"), controlData, parent)
    , mProcessingForm(processingForm)
{
}
