#pragma once

#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorControlUnitBase.h"

// The three-band multiband compressor's front panel: bands LF, MF and HF between two crossovers.
// The program numbers its bands 0, 1 and 3 (its parameters, listen points, meter names and meter
// types count them so: the HF band's attack is parameter 31); the panel's widgets and the graph
// count positions 0, 1 and 2.
class cMultiBCompressorThreeControlUnit : public cMultiBCompressorControlUnitBase
{
    Q_OBJECT

public:
    cMultiBCompressorThreeControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);

public Q_SLOTS:
    void LFBandSelected() { SetActiveBand(0); }
    void MFBandSelected() { SetActiveBand(1); }
    void HFBandSelected() { SetActiveBand(2); }
};
