#include "StageBox/Core/Hardware/RKIdentification.h"

#include "KVNet/Core/DebugTrace.h"


cRKIdentification* gRKIdentification = nullptr;

cRKIdentification::cRKIdentification()
    : mMixerConfiguration{10, 0, 0, 0, 10, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1}
{
}

bool cRKIdentification::SetMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    if (mMixerConfiguration == settings)
        return false;
    mMixerConfiguration = settings;
    return true;
}

bool cRKIdentification::IsInputPairStereo(UBYTE pair) const
{
    if (pair >= NUMBER_OF_INPUT_PAIRS) {
        DebugErrTrace(TRACE_HERE, "Input pair out of range: %d", int(pair));
        return false;
    }
    return mInputStereoConfiguration.mIsStereo[pair] != 0;
}
