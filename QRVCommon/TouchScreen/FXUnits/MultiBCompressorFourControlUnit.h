#pragma once

#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorControlUnitBase.h"

// The four-band multiband compressor's front panel: bands LF, LM, HM and HF between three
// crossovers.
class cMultiBCompressorFourControlUnit : public cMultiBCompressorControlUnitBase
{
    Q_OBJECT

public:
    cMultiBCompressorFourControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);

public Q_SLOTS:
    void LFBandSelected() { SetActiveBand(0); }
    void LMBandSelected() { SetActiveBand(1); }
    void HMBandSelected() { SetActiveBand(2); }
    void HFBandSelected() { SetActiveBand(3); }
    // The graph feed, block and press work of each program band, as the panel's controls run it.
    void BlockBand0() { BlockBand(0); }
    void BlockBand1() { BlockBand(1); }
    void BlockBand2() { BlockBand(2); }
    void BlockBand3() { BlockBand(3); }
    void Band0ThresholdChanged() { ThresholdChanged(0); }
    void Band1ThresholdChanged() { ThresholdChanged(1); }
    void Band2ThresholdChanged() { ThresholdChanged(2); }
    void Band3ThresholdChanged() { ThresholdChanged(3); }
    void Band0FrequencyChanged() { FrequencyChanged(0); }
    void Band1FrequencyChanged() { FrequencyChanged(1); }
    void Band2FrequencyChanged() { FrequencyChanged(2); }
    void Band0GainChanged() { GainChanged(0); }
    void Band1GainChanged() { GainChanged(1); }
    void Band2GainChanged() { GainChanged(2); }
    void Band3GainChanged() { GainChanged(3); }
    void Band0RatioChanged() { RatioChanged(0); }
    void Band1RatioChanged() { RatioChanged(1); }
    void Band2RatioChanged() { RatioChanged(2); }
    void Band3RatioChanged() { RatioChanged(3); }
    void Band0AttackPressed() { SetActiveControl(MBC_ACTIVE_ATTACK, 0); }
    void Band1AttackPressed() { SetActiveControl(MBC_ACTIVE_ATTACK, 1); }
    void Band2AttackPressed() { SetActiveControl(MBC_ACTIVE_ATTACK, 2); }
    void Band3AttackPressed() { SetActiveControl(MBC_ACTIVE_ATTACK, 3); }
    void Band0ReleasePressed() { SetActiveControl(MBC_ACTIVE_RELEASE, 0); }
    void Band1ReleasePressed() { SetActiveControl(MBC_ACTIVE_RELEASE, 1); }
    void Band2ReleasePressed() { SetActiveControl(MBC_ACTIVE_RELEASE, 2); }
    void Band3ReleasePressed() { SetActiveControl(MBC_ACTIVE_RELEASE, 3); }
    void Band0ThresholdPressed() { SetActiveControl(MBC_ACTIVE_THRESHOLD, 0); }
    void Band1ThresholdPressed() { SetActiveControl(MBC_ACTIVE_THRESHOLD, 1); }
    void Band2ThresholdPressed() { SetActiveControl(MBC_ACTIVE_THRESHOLD, 2); }
    void Band3ThresholdPressed() { SetActiveControl(MBC_ACTIVE_THRESHOLD, 3); }
    void Band0GainPressed() { SetActiveControl(MBC_ACTIVE_GAIN, 0); }
    void Band1GainPressed() { SetActiveControl(MBC_ACTIVE_GAIN, 1); }
    void Band2GainPressed() { SetActiveControl(MBC_ACTIVE_GAIN, 2); }
    void Band3GainPressed() { SetActiveControl(MBC_ACTIVE_GAIN, 3); }
    void Band0RatioPressed() { SetActiveControl(MBC_ACTIVE_RATIO, 0); }
    void Band1RatioPressed() { SetActiveControl(MBC_ACTIVE_RATIO, 1); }
    void Band2RatioPressed() { SetActiveControl(MBC_ACTIVE_RATIO, 2); }
    void Band3RatioPressed() { SetActiveControl(MBC_ACTIVE_RATIO, 3); }
};
