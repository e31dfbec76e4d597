#include "TouchScreen/Forms/Processing/Overview/MixOverviewForm.h"

cMixOverviewForm::cMixOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Mix Overview"), controlData, parent)
    , mProcessingForm(processingForm)
{
}
