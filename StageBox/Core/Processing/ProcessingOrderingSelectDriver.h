#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"

class cNonVolatileStorageManager;
class cProcessingOrderingSelect;

// The hardware end of an input's processing order: the PEQ-before-compressor bit of the
// channel's flag word. Creates and owns its unit.
class cProcessingOrderingSelectDriver : public cAudioDriver
{
public:
    cProcessingOrderingSelectDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* fpga,
                                    const sInputFlagAddressList& flags, UBYTE channel);
    ~cProcessingOrderingSelectDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);
    void SetOffline(bool offline);
    void SetPEQComp(bool peqFirst);

    cProcessingOrderingSelect* GetProcessingOrderingSelect() const;

private:
    cFPGAAudioProc* mFPGA;
    sInputFlagAddressList mFlags;
    UBYTE mChannel;
};
