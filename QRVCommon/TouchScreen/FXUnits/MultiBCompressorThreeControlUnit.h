#pragma once

#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorControlUnitBase.h"

// The three-band multiband compressor's front panel: bands LF, MF and HF between two crossovers.
// The program numbers its bands 0, 1 and 3 (its parameters, listen points, meter names and meter
// types count them so: the HF band's attack is parameter 31); the panel's widgets and the graph
// count positions 0, 1 and 2. The HF controls stay on the program's band 3 slots (3, 7, 11, 15,
// 31, 35): the program keeps its slots 2, 6, 10, 14, 30 and 34 empty, so HF controls bound there
// would move nothing.
class cMultiBCompressorThreeControlUnit : public cMultiBCompressorControlUnitBase
{
    Q_OBJECT

public:
    cMultiBCompressorThreeControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);

public Q_SLOTS:
    void LFBandSelected() { SetActiveBand(0); }
    void MFBandSelected() { SetActiveBand(1); }
    void HFBandSelected() { SetActiveBand(2); }
    // The graph feed, block and press work of each program band, as the panel's controls run it.
    void BlockBand0() { BlockBand(0); }
    void BlockBand1() { BlockBand(1); }
    void BlockBand3() { BlockBand(2); }
    void Band0ThresholdChanged() { ThresholdChanged(0); }
    void Band1ThresholdChanged() { ThresholdChanged(1); }
    void Band3ThresholdChanged() { ThresholdChanged(2); }
    void Band0FrequencyChanged() { FrequencyChanged(0); }
    void Band1FrequencyChanged() { FrequencyChanged(1); }
    void Band0GainChanged() { GainChanged(0); }
    void Band1GainChanged() { GainChanged(1); }
    void Band3GainChanged() { GainChanged(2); }
    void Band0RatioChanged() { RatioChanged(0); }
    void Band1RatioChanged() { RatioChanged(1); }
    void Band3RatioChanged() { RatioChanged(2); }
    void Band0AttackPressed() { SetActiveControl(MBC_ACTIVE_ATTACK, 0); }
    void Band1AttackPressed() { SetActiveControl(MBC_ACTIVE_ATTACK, 1); }
    void Band3AttackPressed() { SetActiveControl(MBC_ACTIVE_ATTACK, 3); }
    void Band0ReleasePressed() { SetActiveControl(MBC_ACTIVE_RELEASE, 0); }
    void Band1ReleasePressed() { SetActiveControl(MBC_ACTIVE_RELEASE, 1); }
    void Band3ReleasePressed() { SetActiveControl(MBC_ACTIVE_RELEASE, 3); }
    void Band0ThresholdPressed() { SetActiveControl(MBC_ACTIVE_THRESHOLD, 0); }
    void Band1ThresholdPressed() { SetActiveControl(MBC_ACTIVE_THRESHOLD, 1); }
    void Band3ThresholdPressed() { SetActiveControl(MBC_ACTIVE_THRESHOLD, 3); }
    void Band0GainPressed() { SetActiveControl(MBC_ACTIVE_GAIN, 0); }
    void Band1GainPressed() { SetActiveControl(MBC_ACTIVE_GAIN, 1); }
    void Band3GainPressed() { SetActiveControl(MBC_ACTIVE_GAIN, 3); }
    void Band0RatioPressed() { SetActiveControl(MBC_ACTIVE_RATIO, 0); }
    void Band1RatioPressed() { SetActiveControl(MBC_ACTIVE_RATIO, 1); }
    void Band3RatioPressed() { SetActiveControl(MBC_ACTIVE_RATIO, 3); }
};
