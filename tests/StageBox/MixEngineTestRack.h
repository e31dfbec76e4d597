#pragma once

#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"
#include "StageBox/Core/MixEngine/MainPAFLGains.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"
#include "tests/StageBox/CoreMixerTestSystem.h"

#include <memory>

// Both channel mixers of the rack around its "Channel Ganging" object, in the whole audio core.
class cMixEngineTestRack : public cCoreMixerTestSystem
{
public:
    explicit cMixEngineTestRack(const sMixerConfigurationSettings& configuration = StandardConfiguration(),
                                std::initializer_list<UBYTE> stereoPairs = {});

    cChannelGangingBase& Ganging() const { return *Core().mChannelGanging; }
    cInputMixerDriver& InputDriver() const { return *Core().mInputMixerDriver; }
    cInputMixer& Inputs() const { return *InputDriver().GetInputMixer(); }
    cMixMixer& Mixes() const { return *Core().mMixMixerDriver->GetMixMixer(); }
    cNonVolatileStorageManager& RackStorage() { return Storage(); }

    // Posts a 30-byte gang record on 0x1000 + gang.
    void SendGang(UBYTE gang, eChannelStripType type, std::initializer_list<UBYTE> members,
                  std::initializer_list<int> attributes, bool fromSender = false);
};

// The 30-byte gang record: strip type, 16 members (255 for the rest) and the 13 attribute flags,
// the given attribute indexes set.
std::vector<UBYTE> MixEngineTestGangRecord(eChannelStripType type, std::initializer_list<UBYTE> members,
                                           std::initializer_list<int> attributes);
