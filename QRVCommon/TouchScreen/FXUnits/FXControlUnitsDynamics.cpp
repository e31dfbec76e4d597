#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"

// The dynamics panels,
// one table.Add(type, cFXControlUnitTable::Make<panel class>) per panel.
void AddDynamicsPanels(cFXControlUnitTable& table)
{
    (void)table;
}
