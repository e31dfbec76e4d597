#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"

// The empty, echo, paged parameter and tap-tempo delay panels.
void AddFramePanels(cFXControlUnitTable& table)
{
    (void)table;
}
