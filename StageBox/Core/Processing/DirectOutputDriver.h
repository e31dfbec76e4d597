#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDirectOutput;
class cFPGAInputProc;
class cNonVolatileStorageManager;

// The hardware end of an input's direct output: its trim coefficient on the FPGA input
// processor, and the one source point of every direct output. Creates and owns its unit.
class cDirectOutputDriver : public cAudioDriver
{
public:
    static constexpr GAIN kDeadBand = 51;

    cDirectOutputDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& storage, cFPGAInputProc* fpga,
                        UWORD trimAddress);
    ~cDirectOutputDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);
    void NewInputStereoConfiguration();

    void SetTrim(GAIN trim);
    void SetSource(ULONG sourcePoint);

    cDirectOutput* GetDirectOutput() const;

private:
    cFPGAInputProc* mFPGA;
    UWORD mTrimAddress;
};
