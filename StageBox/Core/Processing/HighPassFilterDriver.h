#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"

class cHighPassFilter;
class cNonVolatileStorageManager;

// The hardware end of an input's high-pass filter: two biquad sections of the FPGA input
// processor and the channel's bypass flag. Creates and owns its cHighPassFilter.
class cHighPassFilterDriver : public cAudioDriver
{
public:
    cHighPassFilterDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* fpga,
                          UWORD coefficientBase, const sInputFlagAddressList& flags, UBYTE channel);
    ~cHighPassFilterDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);
    // The ten words, section 1 then section 2, each in the processor's order.
    void UpdateCoefficients(const ULONG words[10]);
    void SetBypassState(bool on);

    cHighPassFilter* GetHighPassFilter() const;

private:
    cFPGAAudioProc* mFPGA;
    UWORD mCoefficientBase;
    sInputFlagAddressList mFlags;
    UBYTE mChannel;
};
