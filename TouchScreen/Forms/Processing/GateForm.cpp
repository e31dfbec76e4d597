#include "TouchScreen/Forms/Processing/GateForm.h"

cGateForm::cGateForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Gate"), controlData, parent)
{
}
