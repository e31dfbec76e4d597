#pragma once

#include "QRVCommon/TouchScreen/Patching/SocketContext.h"

// The sockets' context as the UI manager holder installs it: the owners of patch points that
// are channels or FX units are found as such, and the virtual soundcheck texts name the channel.
class cChannelSocketContext : public cSocketContext
{
    Q_OBJECT

public:
    cChannel* ChannelOf(cAudioReceivePointParent* parent) const override;
    cChannel* ChannelOf(cAudioSendPointParent* parent) const override;
    cFXUnit* FXUnitOf(cAudioReceivePointParent* parent) const override;
    cFXUnit* FXUnitOf(cAudioSendPointParent* parent) const override;
    QString ChannelTypeName(cChannel* channel) const override;
    QString ChannelNumberString(cChannel* channel) const override;
    bool IsChannelStereo(cChannel* channel) const override;
    QString ChannelInputSourceDescription(cChannel* channel) const override;
};
