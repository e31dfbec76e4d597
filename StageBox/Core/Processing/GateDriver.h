#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"

class cGate;
class cNonVolatileStorageManager;

// The hardware end of an input's gate: eight words of the FPGA input processor. Creates and owns
// its cGate.
class cGateDriver : public cAudioDriver
{
public:
    cGateDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* fpga,
                const sGateParamAddressList& addresses);
    ~cGateDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);
    void ChangeThreshold(GAIN threshold);
    // A type other than gate or ducker is refused with a trace.
    void ChangeDepth(UBYTE type, GAIN depth);
    void ChangeAttack(ULONG coefficient);
    void ChangeHold(ULONG samples);
    void ChangeRelease(ULONG coefficient);
    void ChangeBypass(bool in);

    cGate* GetGate() const;

private:
    void Write(UWORD address, ULONG word);

    cFPGAAudioProc* mFPGA;
    sGateParamAddressList mAddresses;
};
