#include "TouchScreen/Forms/Processing/InsertsInPopup.h"

cInsertsInPopup::cInsertsInPopup(cFormBase* form)
    : cPlaceholderForm(QStringLiteral("Inserts In"), form != nullptr ? *form : cControlData(), form)
{
}
