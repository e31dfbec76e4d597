#pragma once

#include "QRVCommon/Expanders/DigitalOutputSampleRate.h"
#include "QRVCommon/Expanders/LinxaDigitalPair.h"

class cDigitalOutputDriverBase;
class cNonVolatileStorageManager;

// One digital output pair of an expander: its output sample rate.
class cLinxaDigitalOutput : public cLinxaDigitalPair
{
public:
    static constexpr eDigitalOutputSampleRate kDefaultSampleRate = DIGITAL_OUTPUT_RATE_3;

    cLinxaDigitalOutput(cNonVolatileStorageManager& storage, cDigitalOutputDriverBase* driver, UWORD pair,
                        const char* name);
    ~cLinxaDigitalOutput() override;

    eDigitalOutputSampleRate GetSampleRate() const { return eDigitalOutputSampleRate(mBlock->mSampleRate); }

protected:
    UBYTE GetValue() const override { return UBYTE(mBlock->mSampleRate); }
    void StoreValue(UBYTE value) override { mBlock->mSampleRate = value; }
    void ApplyValue() override;
    UBYTE DefaultValue() const override { return UBYTE(kDefaultSampleRate); }
    bool IsValidValue(UBYTE value) const override { return value <= kHighestDigitalOutputSampleRate; }
    bool MarksUnchangedRecallAsChange() const override { return true; }

private:
    struct sStoredBlock
    {
        UWORD mStartSentinel;
        SLONG mSampleRate;
        UWORD mEndSentinel;
    };

    cDigitalOutputDriverBase* mDriver;
    sStoredBlock* mBlock;
};
