#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"

#include "QRVCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/NullFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"

// The empty, echo, paged parameter and tap-tempo delay panels. The generic panel is the
// factory's fallback for every type without an entry.
void AddFramePanels(cFXControlUnitTable& table)
{
    table.Add(FX_UNIT_TYPE_EMPTY_RACK, cFXControlUnitTable::Make<cNullFXControlUnit>);
    table.Add(FX_UNIT_TYPE_ECHO, cFXControlUnitTable::Make<cEchoControlUnit>);
    table.Add(FX_UNIT_TYPE_TAPE_DELAY, cFXControlUnitTable::Make<cTapeDelayControlUnit>);
}
