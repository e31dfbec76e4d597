#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDelay;
class cFPGADelayUnit;
class cNonVolatileStorageManager;

// The hardware end of a delay. It creates and owns its cDelay unit, which calls the three
// operations below from its tick: each takes effect at once, UnMuteDelay without a MuteDelay
// does no harm, and a delay of 0 is no delay.
class cDelayDriver : public cAudioDriver
{
public:
    cDelayDriver(const char* name, ULONG channel, UBYTE line, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cDelayDriver() override;

    virtual void MuteDelay(GAIN gain) = 0;
    virtual void UnMuteDelay() = 0;
    virtual void SetDelay(UWORD samples) = 0;

    void Reset();
    void SetRecallFilter(bool safe);

    cDelay* GetDelay() const;
    ULONG GetChannel() const { return mChannel; }
    UBYTE GetLine() const { return mLine; }

private:
    ULONG mChannel;
    UBYTE mLine;
};

// The delay of an input channel on the FPGA delay unit's line of that input; it does not mute.
class cInputDelayDriver : public cDelayDriver
{
public:
    cInputDelayDriver(const char* name, UBYTE input, cNonVolatileStorageManager& storage, cFPGADelayUnit* delayUnit,
                      bool loadDefaults = false);
    ~cInputDelayDriver() override;

    void MuteDelay(GAIN gain) override;
    void UnMuteDelay() override;
    void SetDelay(UWORD samples) override;

private:
    cFPGADelayUnit* mDelayUnit;
};

// The delay of a mix channel on the FPGA delay unit's line mix + 128; it does not mute.
class cMixDelayDriver : public cDelayDriver
{
public:
    cMixDelayDriver(const char* name, UBYTE mix, cNonVolatileStorageManager& storage, cFPGADelayUnit* delayUnit,
                    bool loadDefaults);
    ~cMixDelayDriver() override;

    void MuteDelay(GAIN gain) override;
    void UnMuteDelay() override;
    void SetDelay(UWORD samples) override;

private:
    cFPGADelayUnit* mDelayUnit;
};
