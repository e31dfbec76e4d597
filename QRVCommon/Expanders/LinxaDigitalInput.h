#pragma once

#include "QRVCommon/Expanders/LinxaDigitalPair.h"

class cDigitalInputDriverBase;
class cNonVolatileStorageManager;

// One digital input pair of an expander: its sample rate converter bypass.
class cLinxaDigitalInput : public cLinxaDigitalPair
{
public:
    cLinxaDigitalInput(cNonVolatileStorageManager& storage, cDigitalInputDriverBase* driver, UWORD pair,
                       const char* name);
    ~cLinxaDigitalInput() override;

    bool GetSRCBypass() const { return mBlock->mSRCBypass != 0; }

protected:
    UBYTE GetValue() const override { return mBlock->mSRCBypass; }
    void StoreValue(UBYTE value) override { mBlock->mSRCBypass = value; }
    void ApplyValue() override;
    UBYTE DefaultValue() const override { return 0; }
    bool IsValidValue(UBYTE) const override { return true; }
    UBYTE Normalised(UBYTE value) const override { return value != 0 ? 1 : 0; }
    bool MarksUnchangedRecallAsChange() const override { return false; }

private:
    struct sStoredBlock
    {
        UWORD mStartSentinel;
        UBYTE mSRCBypass;
        UWORD mEndSentinel;
    };

    cDigitalInputDriverBase* mDriver;
    sStoredBlock* mBlock;
};
