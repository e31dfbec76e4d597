#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"

// Told when the LCD colour of a strip it listens to changes. Declared this low so that the
// channels, which sit below the name and colour client, can listen to it.
class cColourChangeListener
{
public:
    virtual ~cColourChangeListener() = default;
    virtual void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) = 0;
};
