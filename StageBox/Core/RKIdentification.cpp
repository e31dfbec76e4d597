#include "StageBox/Core/RKIdentification.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstring>

cRKIdentification* gRKIdentification = nullptr;

cRKIdentification::cRKIdentification()
    : mMixerConfiguration{10, 0, 0, 0, 10, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1}
    , mInputStereoConfiguration{}
{
}

bool cRKIdentification::SetMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    // The record is a plain image of single bytes, so comparing the bytes compares the fields.
    if (std::memcmp(&mMixerConfiguration, &settings, sizeof(settings)) == 0)
        return false;
    mMixerConfiguration = settings;
    return true;
}

void cRKIdentification::SetInputStereoConfiguration(const UBYTE (&pairs)[kNumberOfInputPairs])
{
    std::memcpy(mInputStereoConfiguration, pairs, sizeof(mInputStereoConfiguration));
}

bool cRKIdentification::IsInputPairStereo(UBYTE pair) const
{
    if (pair >= kNumberOfInputPairs) {
        DebugErrTrace(TRACE_HERE, "Input pair out of range: %d", int(pair));
        return false;
    }
    return mInputStereoConfiguration[pair] != 0;
}
