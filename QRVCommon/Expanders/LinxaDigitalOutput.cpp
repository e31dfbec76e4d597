#include "QRVCommon/Expanders/LinxaDigitalOutput.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/Expanders/DigitalOutputDriverBase.h"

cLinxaDigitalOutput::cLinxaDigitalOutput(cNonVolatileStorageManager& storage, cDigitalOutputDriverBase* driver,
                                         UWORD pair, const char* name)
    : cLinxaDigitalPair(name, pair)
    , mDriver(driver)
    , mBlock(reinterpret_cast<sStoredBlock*>(storage.AllocateBBSRAM(sizeof(sStoredBlock))))
{
    const bool intact = storage.AreSentinelsCorrect(&mBlock->mStartSentinel, kStartSentinel, &mBlock->mEndSentinel,
                                                    kEndSentinel, name);
    // A rate outside 0..3 would reach the link as no rate at all.
    if (!intact || mBlock->mSampleRate < 0 || mBlock->mSampleRate > kHighestDigitalOutputSampleRate) {
        mBlock->mSampleRate = kDefaultSampleRate;
        mBlock->mStartSentinel = kStartSentinel;
        mBlock->mEndSentinel = kEndSentinel;
    }
    ApplyValue();
}

cLinxaDigitalOutput::~cLinxaDigitalOutput() = default;

void cLinxaDigitalOutput::ApplyValue()
{
    if (mDriver != nullptr)
        mDriver->SetSampleRate(GetPair(), GetSampleRate());
}
