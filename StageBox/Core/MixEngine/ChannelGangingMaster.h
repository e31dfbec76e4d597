#pragma once

#include "StageBox/Core/MixEngine/ChannelGangingBase.h"

class cNonVolatileStorageManager;

// The rack's ganging object: "Channel Ganging" with its gang table kept in non-volatile
// storage, so gangs survive a restart (their links do not: the audio core links them again).
class cChannelGangingMaster : public cChannelGangingBase
{
public:
    static constexpr UWORD kStartSentinel = 0xAB2A;
    static constexpr UWORD kEndSentinel = 0x31CE;

    cChannelGangingMaster(cNonVolatileStorageManager& storage, const sMixerConfigurationSettings& mixerConfiguration);
    ~cChannelGangingMaster() override;

protected:
    void GangStored(UBYTE gang) override;

private:
    UWORD* mStartSentinel;
    UBYTE* mStoredGangs;
    UWORD* mEndSentinel;
};
