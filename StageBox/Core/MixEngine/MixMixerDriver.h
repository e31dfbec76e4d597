#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"

class cDCALevelsAndMutes;
class cFPGAMixProc;
class cFollowPanSettings;
class cMixMixer;
class cMixMixerGangs;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;

// The hardware end of the "Mix Mixer": it turns the mix mixer's gains into coefficients of the
// FPGA mix-to-mix matrix and of each mix's direct output (idle in the editor), and owns the mix
// mixer, which it creates for the mixer configuration held by the rack identity.
class cMixMixerDriver : public cAudioDriver
{
public:
    // Gains below this (about -103.9 dB) are written as a zero coefficient.
    static constexpr GAIN kLowestCoefficientGain = -26603;

    // Either FPGA part may be null; nothing is then written to it.
    cMixMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcaLevelsAndMutes, cMixMixerGangs* gangs,
                    const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                    const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* fpgaMixer,
                    cFPGAMixProc* fpgaMixProc, cFollowPanSettings* followPanSettings);
    ~cMixMixerDriver() override;

    cMixMixer* GetMixMixer() const { return mMixMixer; }

    // The direct-output coefficient of a mix.
    void SetMixGain(UBYTE mix, GAIN gain);
    // The coefficient from one mix into another, taken at the source's source point.
    void SetMatrixGain(UBYTE sourceMix, UBYTE destinationMix, GAIN gain);
    // Group mixes send from their group point, every other mix from its mix point.
    void SetMixSourcePoint(const sMixerConfigurationSettings& configuration);
    void SetMixSourcePoint(UBYTE mix, UBYTE unused, bool flag);
    eMixMixSendSourceIndex GetMixSourcePoint(UBYTE mix) const;

    // Called by the audio core after the rack identity took a new mixer configuration.
    void NewMixerConfiguration();

private:
    static constexpr UBYTE kNumberOfMixes = 64;

    cFPGAMixer* mFPGAMixer;
    cFPGAMixProc* mFPGAMixProc;
    eMixMixSendSourceIndex mSourcePoints[kNumberOfMixes];
    // Stands in for the rack identity's record when there is no rack identity.
    sMixerConfigurationSettings mNoConfiguration;
    cMixMixer* mMixMixer;
};
