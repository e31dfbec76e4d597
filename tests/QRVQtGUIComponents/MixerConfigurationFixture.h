#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"

// A small rack's mixer configuration with the given mains: 8 mono and 4 stereo groups and auxes,
// 4 mono and 2 stereo FX sends, one PAFL pair.
inline sMixerConfigurationSettings TestMixerConfiguration(eMainMixMode mode, bool mainsPaired)
{
    sMixerConfigurationSettings settings{};
    settings.mNumberOfMonoGroups = 8;
    settings.mNumberOfStereoGroups = 4;
    settings.mNumberOfMonoFXSends = 4;
    settings.mNumberOfStereoFXSends = 2;
    settings.mNumberOfMonoAuxes = 8;
    settings.mNumberOfStereoAuxes = 4;
    settings.mMainMixMode = mode;
    settings.mMainLRStereo = mainsPaired;
    settings.mNumberOfPAFLs = 1;
    return settings;
}
