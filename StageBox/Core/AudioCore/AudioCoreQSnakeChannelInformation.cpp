#include "StageBox/Core/AudioCore/AudioCoreQSnakeChannelInformation.h"

#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

cAudioCoreQSnakeChannelInformation::cAudioCoreQSnakeChannelInformation(const cAudioCoreDM& audioCore)
    : mAudioCore(audioCore)
{
}

bool cAudioCoreQSnakeChannelInformation::HasChannelMapper() const
{
    return mAudioCore.GetChannelMapper() != nullptr;
}

sAudioSource cAudioCoreQSnakeChannelInformation::GetInputChannelSource(UBYTE channel) const
{
    const cChannelMapper* mapper = mAudioCore.GetChannelMapper();
    return mapper != nullptr ? mapper->GetInputChannelSource(channel) : sAudioSource();
}

sAudioSource cAudioCoreQSnakeChannelInformation::GetExpanderOutputSource(UBYTE expanderPort, UBYTE output) const
{
    const cChannelMapper* mapper = mAudioCore.GetChannelMapper();
    if (mapper == nullptr || expanderPort > 1)
        return sAudioSource();
    return mapper->StoredSource(expanderPort == 0 ? QSNAKE_1_OUTPUT_TARGET : QSNAKE_2_OUTPUT_TARGET, output);
}

const char* cAudioCoreQSnakeChannelInformation::GetChannelName(eChannelStripType type, UBYTE number) const
{
    return mAudioCore.GetChannelName(type, number);
}

eLCDBacklightColours cAudioCoreQSnakeChannelInformation::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    return mAudioCore.GetChannelColour(type, number);
}
