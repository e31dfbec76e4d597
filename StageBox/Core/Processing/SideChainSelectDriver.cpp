#include "StageBox/Core/Processing/SideChainSelectDriver.h"

#include "StageBox/Core/Hardware/FPGAAudioProc.h"
#include "StageBox/Core/Processing/SideChainSelect.h"

cSideChainSelectDriver::cSideChainSelectDriver(const char* name, cChannelMapper& mapper, UBYTE ownKind,
                                               UBYTE ownNumber, bool compressor, cNonVolatileStorageManager& storage,
                                               cFPGAAudioProc* processor, UWORD stereoFlag, UWORD internalFlag,
                                               bool loadDefaults)
    : mProcessor(processor)
    , mChannel(ownNumber)
    , mStereoFlag(stereoFlag)
    , mInternalFlag(internalFlag)
{
    SetAudioObject(
        new cSideChainSelect(name, *this, mapper, ownKind, ownNumber, compressor, storage, loadDefaults));
}

cSideChainSelectDriver::~cSideChainSelectDriver()
{
    DestroyAudioObject();
}

cSideChainSelect* cSideChainSelectDriver::GetSideChainSelect() const
{
    return static_cast<cSideChainSelect*>(GetAudioObject());
}

void cSideChainSelectDriver::Reset()
{
    if (GetSideChainSelect() != nullptr)
        GetSideChainSelect()->Reset();
}

void cSideChainSelectDriver::IdentifyAndRefresh()
{
    if (GetSideChainSelect() != nullptr)
        GetSideChainSelect()->IdentifyAndRefresh();
}

void cSideChainSelectDriver::RefreshSource()
{
    if (GetSideChainSelect() != nullptr)
        GetSideChainSelect()->RefreshSource();
}

void cSideChainSelectDriver::SetRecallFilter(bool safe)
{
    if (GetSideChainSelect() != nullptr)
        GetSideChainSelect()->SetRecallFilter(safe);
}

void cSideChainSelectDriver::SetSource(bool stereo, bool internal)
{
    if (mProcessor == nullptr)
        return;
    mProcessor->SetFlagMemory(mChannel, mInternalFlag, internal);
    mProcessor->SetFlagMemory(mChannel, mStereoFlag, stereo);
}
