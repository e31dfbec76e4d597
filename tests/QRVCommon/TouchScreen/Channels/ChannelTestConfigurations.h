#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <initializer_list>

// Mixer and input configurations the channel model's tests build channels from.
inline sMixerConfigurationSettings TestMixer(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFX, UBYTE stereoFX)
{
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoGroups = monoGroups;
    mixer.mNumberOfStereoGroups = stereoGroups;
    mixer.mNumberOfMonoFXSends = monoFX;
    mixer.mNumberOfStereoFXSends = stereoFX;
    mixer.mNumberOfMonoAuxes = 2;
    mixer.mNumberOfStereoAuxes = 1;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR_M;
    mixer.mMainLRStereo = true;
    mixer.mNumberOfMonoMatrices = 1;
    mixer.mNumberOfStereoMatrices = 1;
    mixer.mNumberOfPAFLs = 2;
    return mixer;
}

inline sInputConfigurationSettings TestInputs(std::initializer_list<int> stereoPairs)
{
    sInputConfigurationSettings inputs;
    for (int pair : stereoPairs)
        inputs.mIsStereo[pair] = 1;
    return inputs;
}
