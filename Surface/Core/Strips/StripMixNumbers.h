#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"

#include <vector>

// The mix numbers a strip links one set of parameters for, each bus by its left number, in the
// order the configuration numbers them.
struct sStripMixNumbers
{
    std::vector<UBYTE> mMono;
    std::vector<UBYTE> mStereo;
};

inline UBYTE StripFirstSendMixNumber(const sMixerConfigurationSettings& mixer)
{
    return UBYTE(mixer.mNumberOfMonoGroups + 2 * mixer.mNumberOfStereoGroups);
}

inline UBYTE StripFirstMatrixMixNumber(const sMixerConfigurationSettings& mixer)
{
    return UBYTE(mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
                 mixer.GetNumberOfMainMixChannels() +
                 2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes +
                      mixer.mNumberOfPAFLs));
}

namespace StripMixNumbers {

inline sStripMixNumbers Run(int first, int mono, int stereo)
{
    sStripMixNumbers numbers;
    int mix = first;
    for (int n = 0; n < mono && mix < 64; ++n)
        numbers.mMono.push_back(UBYTE(mix++));
    for (int n = 0; n < stereo && mix + 1 < 64; ++n, mix += 2)
        numbers.mStereo.push_back(UBYTE(mix));
    return numbers;
}

} // namespace StripMixNumbers

inline sStripMixNumbers StripGroupMixNumbers(const sMixerConfigurationSettings& mixer)
{
    return StripMixNumbers::Run(0, mixer.mNumberOfMonoGroups, mixer.mNumberOfStereoGroups);
}

// The auxes and FX sends: the mono FX sends and mono auxes, then the stereo ones.
inline sStripMixNumbers StripSendMixNumbers(const sMixerConfigurationSettings& mixer)
{
    return StripMixNumbers::Run(StripFirstSendMixNumber(mixer), mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes,
                                mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes);
}

inline sStripMixNumbers StripMatrixMixNumbers(const sMixerConfigurationSettings& mixer)
{
    return StripMixNumbers::Run(StripFirstMatrixMixNumber(mixer), mixer.mNumberOfMonoMatrices,
                                mixer.mNumberOfStereoMatrices);
}
