#include "QRVCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/DimensionControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/ModulatorChorusControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/ModulatorDoublerControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/ModulatorPhaserControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/ModulatorSymphonicControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"

// The two-tap delay, modulation, flanger, rotary speaker and pitch panels,
// one table.Add(type, cFXControlUnitTable::Make<panel class>) per panel.
void AddModulationPanels(cFXControlUnitTable& table)
{
    table.Add(FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY, cFXControlUnitTable::Make<cDigitalDelaySubTsControlUnit>);
    table.Add(FX_UNIT_TYPE_STEREO_DELAY, cFXControlUnitTable::Make<cStereoDelayControlUnit>);
    table.Add(FX_UNIT_TYPE_FLANGER, cFXControlUnitTable::Make<cModulatorFlangerControlUnit>);
    table.Add(FX_UNIT_TYPE_CHORUS, cFXControlUnitTable::Make<cModulatorChorusControlUnit>);
    table.Add(FX_UNIT_TYPE_DOUBLER, cFXControlUnitTable::Make<cModulatorDoublerControlUnit>);
    table.Add(FX_UNIT_TYPE_SYMPHONIC, cFXControlUnitTable::Make<cModulatorSymphonicControlUnit>);
    table.Add(FX_UNIT_TYPE_PHASER, cFXControlUnitTable::Make<cModulatorPhaserControlUnit>);
    table.Add(FX_UNIT_TYPE_ROTATOR, cFXControlUnitTable::Make<cRotarySpeakerControlUnit>);
    table.Add(FX_UNIT_TYPE_VOCAL_SHIFT, cFXControlUnitTable::Make<cVocalShifterControlUnit>);
    table.Add(FX_UNIT_TYPE_PITCH_DOUBLER, cFXControlUnitTable::Make<cPitchDoublerControlUnit>);
    table.Add(FX_UNIT_TYPE_DIMENSION, cFXControlUnitTable::Make<cDimensionControlUnit>);
}
