#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"

cMultiChannelOverviewForm::cMultiChannelOverviewForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Bank Overview"), controlData, parent)
{
}
