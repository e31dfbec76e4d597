#pragma once

#include "StageBox/Core/MixEngine/MixerDriver.h"

class cDCALevelsAndMutes;
class cFPGAMixer;
class cFXMixer;
class cFollowPanSettings;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;

// The engine end of the "FX Return Mixer": it creates the mixer for the rack's current mixer
// configuration and writes every crosspoint as an FX-to-mix coefficient of the FPGA mixer. An
// effects unit whose output is inserted elsewhere does not return through its FX return (short
// return off): both legs then write silence while the mixer keeps its crosspoints.
class cFXMixerDriver : public cMixerDriver
{
public:
    static constexpr UBYTE kNumberOfReturns = 16;
    static constexpr UBYTE kNumberOfLegs = 32;
    static constexpr UBYTE kNumberOfMixes = 64;
    // Gains below this (about -103.9 dB) are written as silence.
    static constexpr GAIN kLowestCoefficientGain = -26603;

    cFXMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcaLevelsAndMutes,
                   const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                   const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer& fpgaMixer,
                   cFollowPanSettings* followPanSettings);
    ~cFXMixerDriver() override;

    // The last argument is not used: FX return crosspoints are never inverted.
    void SetMatrixGain(UBYTE leg, UBYTE bus, GAIN gain, UBYTE invert) override;

    // On: every crosspoint is recalculated and rewritten; off: both legs of the return write 0.
    void TurnOnShortReturn(UBYTE fxReturn, bool on);
    bool IsShortReturnOn(UBYTE fxReturn) const;

    // Null when the rack had no identity to build the mixer from.
    cFXMixer* GetFXMixer() const;

private:
    cFPGAMixer& mFPGAMixer;
    bool mShortReturnOn[kNumberOfReturns];
};
