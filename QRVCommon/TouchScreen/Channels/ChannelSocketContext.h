#pragma once

#include "QRVCommon/TouchScreen/Patching/SocketContext.h"

// The sockets' context of the channel model: the owners of patch points that are channels are
// found as such, and the virtual soundcheck texts name the channel. The FX units, made above the
// channels, add themselves in cFXUnitSocketContext, the context the UI manager holder installs.
class cChannelSocketContext : public cSocketContext
{
    Q_OBJECT

public:
    cChannel* ChannelOf(cAudioReceivePointParent* parent) const override;
    cChannel* ChannelOf(cAudioSendPointParent* parent) const override;
    QString ChannelTypeName(cChannel* channel) const override;
    QString ChannelNumberString(cChannel* channel) const override;
    bool IsChannelStereo(cChannel* channel) const override;
    QString ChannelInputSourceDescription(cChannel* channel) const override;
};
