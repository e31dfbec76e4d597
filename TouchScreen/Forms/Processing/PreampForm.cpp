#include "TouchScreen/Forms/Processing/PreampForm.h"

cPreampForm::cPreampForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Preamp"), controlData, parent)
{
}
