#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"

// The two-tap delay, modulation, flanger, rotary speaker and pitch panels,
// one table.Add(type, cFXControlUnitTable::Make<panel class>) per panel.
void AddModulationPanels(cFXControlUnitTable& table)
{
    (void)table;
}
