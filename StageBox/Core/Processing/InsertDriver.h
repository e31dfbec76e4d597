#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cFPGAAudioProc;
class cInsertNetObject;
class cNonVolatileStorageManager;

// The hardware end of an insert point: the send level, return level and bypass path words of the
// channel's FPGA processor. Creates and owns its cInsertNetObject.
class cInsertDriver : public cAudioDriver
{
public:
    cInsertDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor, UWORD sendAddress,
                  UWORD returnAddress, UWORD bypassAddress, bool loadDefaults);
    ~cInsertDriver() override;

    // The channel mapper's word: a return is patched, and whether it comes from an effects or
    // dynamics unit inside the rack.
    void AssignInsert(bool assigned, bool internalReturn);
    void Reset();
    void SetRecallFilter(bool safe);
    // The return and the bypass path at the gain (1/256 dB).
    void MuteReturn(SWORD gain);
    void SetBypassAndLevel(bool assigned, bool bypassed, UBYTE levelMode);

    cInsertNetObject* GetInsert() const;

private:
    cFPGAAudioProc* mProcessor;
    UWORD mSendAddress;
    UWORD mReturnAddress;
    UWORD mBypassAddress;
};
