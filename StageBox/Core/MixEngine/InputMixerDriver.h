#pragma once

#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/MixEngine/MixerDriver.h"

class cInputMixerGangs;
class cDCALevelsAndMutes;
class cFollowPanSettings;
class cInputMixer;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;

// The engine end of the "Input Mixer": it creates the input mixer for the rack's current mixer
// and input configuration and writes every send gain the mixer calculates as an input-to-mix
// coefficient of the FPGA mixer, with the point of the input's processing the mix takes its
// signal from. An input the automatic mic mixer holds feeds the listen (PAFL) buses from their
// own source point.
class cInputMixerDriver : public cMixerDriver
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    static constexpr UBYTE kNumberOfMixes = 64;
    // Gains below this (about -103.9 dB) are written as silence.
    static constexpr GAIN kLowestCoefficientGain = -26603;

    cInputMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcaLevelsAndMutes, cInputMixerGangs* gangs,
                      const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                      const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer& fpgaMixer,
                      cFollowPanSettings* followPanSettings);
    ~cInputMixerDriver() override;

    void SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain, UBYTE invert) override;

    // Each rewrites the affected crosspoints with their unchanged gains.
    void SetSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index);
    void SetAMMSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index);
    void SetAMMInputStatus(UBYTE input, bool active);
    // After the rack's input stereo configuration changed in place.
    void NewInputStereoConfiguration();

    // Null when the rack had no identity to build the mixer from.
    cInputMixer* GetInputMixer() const;
    eInputMixSendSourceIndex GetSendSourcePoint(UBYTE mix) const;
    eInputMixSendSourceIndex GetAMMSendSourcePoint(UBYTE mix) const;
    bool GetAMMInputStatus(UBYTE input) const;

    // The coefficient word of a gain: the signed 4.27 linear gain, 4 bits down.
    static ULONG CoefficientOf(GAIN gain, UBYTE invert);

private:
    bool IsMixValid(UBYTE mix) const;
    bool IsSourceIndexValid(eInputMixSendSourceIndex index) const;

    cFPGAMixer& mFPGAMixer;
    eInputMixSendSourceIndex mSendSourceIndex[kNumberOfMixes];
    eInputMixSendSourceIndex mAMMSendSourceIndex[kNumberOfMixes];
    bool mAMMInputStatus[kNumberOfInputs];
};
