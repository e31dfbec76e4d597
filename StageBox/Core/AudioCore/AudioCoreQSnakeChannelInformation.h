#pragma once

#include "StageBox/Core/Hardware/QSnakeChannelInformation.h"

class cAudioCoreDM;

// The audio core's patch, names and colours as the rack link's device manager reads them.
class cAudioCoreQSnakeChannelInformation : public cQSnakeChannelInformation
{
public:
    explicit cAudioCoreQSnakeChannelInformation(const cAudioCoreDM& audioCore);

    bool HasChannelMapper() const override;
    sAudioSource GetInputChannelSource(UBYTE channel) const override;
    sAudioSource GetExpanderOutputSource(UBYTE expanderPort, UBYTE output) const override;
    const char* GetChannelName(eChannelStripType type, UBYTE number) const override;
    eLCDBacklightColours GetChannelColour(eChannelStripType type, UBYTE number) const override;

private:
    const cAudioCoreDM& mAudioCore;
};
