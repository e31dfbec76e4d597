#pragma once

#include "KVNet/Core/NetObject.h"

#include <array>
#include <memory>

class cChannelMapper;
class cNonVolatileStorageManager;
class cUSBManager;

// The rack's 64 local mic preamps as the editor carries them: one net object per preamp, under
// the name the channel selectors and the channel mapper link to, holding its parameters. No
// preamp hardware answers in the editor, so nothing is written anywhere.
class cStageBoxMicPreDriver
{
public:
    static constexpr UBYTE kNumberOfInputs = 64;
    static constexpr UWORD kNumberOfParameters = 8;
    static constexpr const char* kNameFormat = "StageBox Analogue Input, Number %02d";

    cStageBoxMicPreDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage, cChannelMapper* channelMapper);
    virtual ~cStageBoxMicPreDriver();

    cStageBoxMicPreDriver(const cStageBoxMicPreDriver&) = delete;
    cStageBoxMicPreDriver& operator=(const cStageBoxMicPreDriver&) = delete;

    virtual void SetHardwareOffline(bool offline) { mOffline = offline; }
    bool IsHardwareOffline() const { return mOffline; }

    // Inputs from 64 are refused with a trace.
    void SetRecallFilter(UBYTE input, bool safe);
    bool GetRecallFilter(UBYTE input) const;

    cNetObject* GetInput(UBYTE input) const;

private:
    std::array<std::unique_ptr<cNetObject>, kNumberOfInputs> mInputs;
    std::array<bool, kNumberOfInputs> mRecallFilters{};
    bool mOffline = false;
};
