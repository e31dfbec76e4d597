#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"

#include "Common/Qt/NonVolatileStorageManager.h"

#include <cstring>

cChannelGangingMaster::cChannelGangingMaster(cNonVolatileStorageManager& storage,
                                             const sMixerConfigurationSettings& mixerConfiguration)
    : cChannelGangingBase(mixerConfiguration)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredGangs = storage.AllocateBBSRAM(kNumberOfGangs * sizeof(sChannelGang));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Gangs are copied byte-wise: the storage does not promise the table's alignment.
    if (storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        std::memcpy(GangTable(), mStoredGangs, kNumberOfGangs * sizeof(sChannelGang));
        return;
    }
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        SetDefaultGang(GangTable()[g]);
        GangStored(g);
    }
    *mStartSentinel = kStartSentinel;
    *mEndSentinel = kEndSentinel;
}

cChannelGangingMaster::~cChannelGangingMaster()
{
    Unregister();
}

void cChannelGangingMaster::GangStored(UBYTE gang)
{
    if (gang >= kNumberOfGangs)
        return;
    std::memcpy(mStoredGangs + gang * sizeof(sChannelGang), &GangTable()[gang], sizeof(sChannelGang));
}
