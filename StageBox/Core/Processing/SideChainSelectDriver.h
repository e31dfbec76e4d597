#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cChannelMapper;
class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cSideChainSelect;

// The hardware end of a side-chain select: the stereo and internal bits of the channel's flag word
// in its FPGA processor. Creates and owns its cSideChainSelect.
class cSideChainSelectDriver : public cAudioDriver
{
public:
    cSideChainSelectDriver(const char* name, cChannelMapper& mapper, UBYTE ownKind, UBYTE ownNumber, bool compressor,
                           cNonVolatileStorageManager& storage, cFPGAAudioProc* processor, UWORD stereoFlag,
                           UWORD internalFlag, bool loadDefaults);
    ~cSideChainSelectDriver() override;

    void Reset();
    void IdentifyAndRefresh();
    void RefreshSource();
    void SetRecallFilter(bool safe);
    void SetSource(bool stereo, bool internal);

    cSideChainSelect* GetSideChainSelect() const;

private:
    cFPGAAudioProc* mProcessor;
    UBYTE mChannel;
    UWORD mStereoFlag;
    UWORD mInternalFlag;
};
