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
};
