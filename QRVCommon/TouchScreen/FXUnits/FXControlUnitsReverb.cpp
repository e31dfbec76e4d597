#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/RVXAFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV2FXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV3FXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV4FXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"

// The reverb, gated reverb, sub-harmonic and memory test panels.
void AddReverbPanels(cFXControlUnitTable& table)
{
    table.Add(FX_UNIT_TYPE_RVX, cFXControlUnitTable::Make<cRVXAFXControlUnit>);
    table.Add(FX_UNIT_TYPE_SUB_HARMONIC_SYNTH, cFXControlUnitTable::Make<cSubHarmonicFXControlUnit>);
    table.Add(FX_UNIT_TYPE_GATED_VERB, cFXControlUnitTable::Make<cGatedVerbControlUnit>);
    table.Add(FX_UNIT_TYPE_SDRAM_TEST, cFXControlUnitTable::Make<cSDRAMTestFXControlUnit>);
    table.Add(FX_UNIT_TYPE_SDRAM_TEST_V2, cFXControlUnitTable::Make<cSDRAMTestV2FXControlUnit>);
    table.Add(FX_UNIT_TYPE_SDRAM_TEST_V3, cFXControlUnitTable::Make<cSDRAMTestV3FXControlUnit>);
    table.Add(FX_UNIT_TYPE_SDRAM_TEST_V4, cFXControlUnitTable::Make<cSDRAMTestV4FXControlUnit>);
}
