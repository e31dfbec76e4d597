#include "QRVCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorFourControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorThreeControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"

// The dynamics panels,
// one table.Add(type, cFXControlUnitTable::Make<panel class>) per panel.
void AddDynamicsPanels(cFXControlUnitTable& table)
{
    table.Add(FX_UNIT_TYPE_DE_ESSER, cFXControlUnitTable::Make<cDeEsserControlUnit>);
    table.Add(FX_UNIT_TYPE_TRANSIENT, cFXControlUnitTable::Make<cTransientDesignerControlUnit>);
    table.Add(FX_UNIT_TYPE_DYNAMIC_EQ4, cFXControlUnitTable::Make<cDynamicEQ4ControlUnit>);
    table.Add(FX_UNIT_TYPE_MULTI_BAND_COMP_FOUR, cFXControlUnitTable::Make<cMultiBCompressorFourControlUnit>);
    table.Add(FX_UNIT_TYPE_MULTI_BAND_COMP_THREE, cFXControlUnitTable::Make<cMultiBCompressorThreeControlUnit>);
}
