#include "QRVCommon/Expanders/LinxaDigitalInput.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/Expanders/DigitalInputDriverBase.h"

cLinxaDigitalInput::cLinxaDigitalInput(cNonVolatileStorageManager& storage, cDigitalInputDriverBase* driver,
                                       UWORD pair, const char* name)
    : cLinxaDigitalPair(name, pair)
    , mDriver(driver)
    , mBlock(reinterpret_cast<sStoredBlock*>(storage.AllocateBBSRAM(sizeof(sStoredBlock))))
{
    if (!storage.AreSentinelsCorrect(&mBlock->mStartSentinel, kStartSentinel, &mBlock->mEndSentinel, kEndSentinel,
                                     name)) {
        mBlock->mSRCBypass = 0;
        mBlock->mStartSentinel = kStartSentinel;
        mBlock->mEndSentinel = kEndSentinel;
    }
    // A block written by anything else may hold any byte; the driver only knows on and off.
    mBlock->mSRCBypass = Normalised(mBlock->mSRCBypass);
    ApplyValue();
}

cLinxaDigitalInput::~cLinxaDigitalInput() = default;

void cLinxaDigitalInput::ApplyValue()
{
    if (mDriver != nullptr)
        mDriver->SetSRCBypass(GetPair(), GetSRCBypass());
}
