#include "TouchScreen/Forms/Processing/InsertForm.h"

cInsertForm::cInsertForm(const cControlData& controlData, cFormBase* parentForm, cChannel::eInsertPoint insertPoint)
    : cPlaceholderForm(insertPoint == cChannel::INSERT_A ? QStringLiteral("Insert A") : QStringLiteral("Insert B"),
                       controlData, parentForm)
    , mInsertPoint(insertPoint)
{
}
