#pragma once

#include "QRVCommon/TouchScreen/Channels/ChannelSocketContext.h"

// The sockets' context the UI manager holder installs: the channel model's, and the owners of
// patch points that are FX units found as such.
class cFXUnitSocketContext : public cChannelSocketContext
{
    Q_OBJECT

public:
    cFXUnit* FXUnitOf(cAudioReceivePointParent* parent) const override;
    cFXUnit* FXUnitOf(cAudioSendPointParent* parent) const override;
};
