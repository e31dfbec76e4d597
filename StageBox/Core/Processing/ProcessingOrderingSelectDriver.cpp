#include "StageBox/Core/Processing/ProcessingOrderingSelectDriver.h"

#include "StageBox/Core/Processing/ProcessingOrderingSelect.h"

cProcessingOrderingSelectDriver::cProcessingOrderingSelectDriver(const char* name, cNonVolatileStorageManager& storage,
                                                                 cFPGAAudioProc* fpga,
                                                                 const sInputFlagAddressList& flags, UBYTE channel)
    : mFPGA(fpga)
    , mFlags(flags)
    , mChannel(channel)
{
    SetAudioObject(new cProcessingOrderingSelect(name, *this, storage));
}

cProcessingOrderingSelectDriver::~cProcessingOrderingSelectDriver()
{
    DestroyAudioObject();
}

cProcessingOrderingSelect* cProcessingOrderingSelectDriver::GetProcessingOrderingSelect() const
{
    return static_cast<cProcessingOrderingSelect*>(GetAudioObject());
}

void cProcessingOrderingSelectDriver::Reset()
{
    if (GetProcessingOrderingSelect() != nullptr)
        GetProcessingOrderingSelect()->Reset();
}

void cProcessingOrderingSelectDriver::SetRecallFilter(bool safe)
{
    if (GetProcessingOrderingSelect() != nullptr)
        GetProcessingOrderingSelect()->SetRecallFilter(safe);
}

void cProcessingOrderingSelectDriver::SetOffline(bool offline)
{
    if (GetProcessingOrderingSelect() != nullptr)
        GetProcessingOrderingSelect()->SetOffline(offline);
}

void cProcessingOrderingSelectDriver::SetPEQComp(bool peqFirst)
{
    if (mFPGA != nullptr)
        mFPGA->SetFlagMemory(mChannel, mFlags.mPEQBeforeCompressor, peqFirst);
}
