#pragma once

#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"
#include "StageBox/Core/MixEngine/MainPAFLGains.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"
#include "tests/StageBox/RackMixerTestSystem.h"

#include <memory>

// Both channel mixers of the rack around its "Channel Ganging" object, built in the audio core's
// order: ganging first, then the input mixer driver and the mix mixer driver, which register
// themselves with it; with the "Main PAFL Gains" the mix mixer links to, so that no link waits.
class cMixEngineTestRack : public cRackMixerTestSystem
{
public:
    explicit cMixEngineTestRack(const sMixerConfigurationSettings& configuration = StandardConfiguration(),
                                std::initializer_list<UBYTE> stereoPairs = {});
    ~cMixEngineTestRack() override;

    cChannelGangingMaster& Ganging() { return *mGanging; }
    cInputMixerDriver& InputDriver() { return *mInputDriver; }
    cInputMixer& Inputs() { return *mInputDriver->GetInputMixer(); }
    cMixMixer& Mixes() { return *mMixDriver->GetMixMixer(); }
    cNonVolatileStorageManager& RackStorage() { return Storage(); }

    // Posts a 30-byte gang record on 0x1000 + gang.
    void SendGang(UBYTE gang, eChannelStripType type, std::initializer_list<UBYTE> members,
                  std::initializer_list<int> attributes, bool fromSender = false);

private:
    cRecordingNetObject mAutoMicMixer;
    std::unique_ptr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cChannelGangingMaster> mGanging;
    std::unique_ptr<cInputMixerDriver> mInputDriver;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
};

// The 30-byte gang record: strip type, 16 members (255 for the rest) and the 13 attribute flags,
// the given attribute indexes set.
std::vector<UBYTE> MixEngineTestGangRecord(eChannelStripType type, std::initializer_list<UBYTE> members,
                                           std::initializer_list<int> attributes);
