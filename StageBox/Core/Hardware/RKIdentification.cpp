#include "StageBox/Core/Hardware/RKIdentification.h"

#include "KVNet/Core/DebugTrace.h"


cRKIdentification* gRKIdentification = nullptr;

cRKIdentification::cRKIdentification()
    : mMixerConfiguration{10, 0, 0, 0, 10, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1}
{
}

bool cRKIdentification::SetMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    if (!settings.IsValid()) {
        DebugErrTrace(TRACE_HERE, "Not a valid mixer configuration");
        return false;
    }
    if (mMixerConfiguration == settings)
        return false;
    const sMixerConfigurationSettings previous = mMixerConfiguration;
    mMixerConfiguration = settings;
    if (mAudioCore != nullptr)
        mAudioCore->NewMixerConfiguration(previous);
    return true;
}

void cRKIdentification::SetInputStereoConfiguration(const sIPStereoConfigurationData& pairs)
{
    const sIPStereoConfigurationData previous = mInputStereoConfiguration;
    mInputStereoConfiguration = pairs;
    if (mAudioCore != nullptr)
        mAudioCore->NewInputStereoConfiguration(previous);
}

bool cRKIdentification::IsInputPairStereo(UBYTE pair) const
{
    if (pair >= NUMBER_OF_INPUT_PAIRS) {
        DebugErrTrace(TRACE_HERE, "Input pair out of range: %d", int(pair));
        return false;
    }
    return mInputStereoConfiguration.mIsStereo[pair] != 0;
}
