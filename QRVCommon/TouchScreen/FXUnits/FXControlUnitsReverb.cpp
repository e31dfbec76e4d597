#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"

// The reverb, gated reverb, sub-harmonic and memory test panels,
// one table.Add(type, cFXControlUnitTable::Make<panel class>) per panel.
void AddReverbPanels(cFXControlUnitTable& table)
{
    (void)table;
}
