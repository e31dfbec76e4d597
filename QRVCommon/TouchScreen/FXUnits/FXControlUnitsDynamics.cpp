#include "QRVCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"

// The dynamics panels,
// one table.Add(type, cFXControlUnitTable::Make<panel class>) per panel.
void AddDynamicsPanels(cFXControlUnitTable& table)
{
    table.Add(FX_UNIT_TYPE_DE_ESSER, cFXControlUnitTable::Make<cDeEsserControlUnit>);
    table.Add(FX_UNIT_TYPE_TRANSIENT, cFXControlUnitTable::Make<cTransientDesignerControlUnit>);
}
