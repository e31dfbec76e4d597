#pragma once

#include "StageBox/Core/Hardware/AnalogueInputDriverBase.h"

class cChannelMapper;
class cNonVolatileStorageManager;
class cUSBManager;

// The rack's 64 local mic preamps as the editor carries them: one net object per preamp, under
// the name the channel selectors and the channel mapper link to, holding its parameters. No
// preamp hardware answers in the editor, so nothing is written anywhere.
class cStageBoxMicPreDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr UBYTE kNumberOfInputs = 64;
    static constexpr const char* kNameFormat = "StageBox Analogue Input, Number %02d";

    cStageBoxMicPreDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage, cChannelMapper* channelMapper);
    ~cStageBoxMicPreDriver() override;
};
