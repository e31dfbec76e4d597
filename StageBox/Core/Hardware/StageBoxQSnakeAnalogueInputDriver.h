#pragma once

#include "StageBox/Core/Hardware/AnalogueInputDriverBase.h"

class cChannelMapper;
class cNonVolatileStorageManager;
class cQSnakeDriverBase;

// The analogue inputs of the devices on an expander link, one preamp object per input.
class cStageBoxQSnakeAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    cStageBoxQSnakeAnalogueInputDriver(cQSnakeDriverBase& linkDriver, cNonVolatileStorageManager& storage,
                                       cChannelMapper* channelMapper, const char* nameFormat, UWORD numberOfInputs,
                                       bool portB, UBYTE slot);
    ~cStageBoxQSnakeAnalogueInputDriver() override;

    // A device on the link came or went; nothing is connected in the editor.
    void QSnakeDeviceStatusChanged() { ++mStatusChanges; }
    int GetStatusChanges() const { return mStatusChanges; }
    UBYTE GetSlot() const { return mSlot; }
    cQSnakeDriverBase& GetLinkDriver() const { return mLinkDriver; }

private:
    cQSnakeDriverBase& mLinkDriver;
    UBYTE mSlot;
    int mStatusChanges = 0;
};
