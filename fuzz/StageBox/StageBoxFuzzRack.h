#pragma once

#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"
#include "StageBox/Core/MixEngine/FXSendMixer.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/MainPAFLGains.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"
#include "StageBox/Core/MixEngine/MonitorManager.h"
#include "StageBox/Core/MixEngine/MonitorManagerDriver.h"
#include "StageBox/Core/MixEngine/MonitorMixer.h"
#include "StageBox/Core/MixEngine/MonitorMixerDriver.h"
#include "StageBox/Core/MixEngine/SendSourceSelect.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "tests/StageBox/RackMixerTestSystem.h"

#include <memory>
#include <vector>

class cChannelSelectorFuzzCases;
class cFXFuzzCases;

// The mix engine side of a rack as the audio core builds it, for feeding it the messages a remote
// unit sends: the control groups and follow-pan settings, "Main PAFL Gains", "Channel Ganging",
// the input, FX return, FX send and mix mixers, the channel mapper, the monitor mixer and
// manager, a source selector, the send source selects of two buses and one unused index and the
// channel mapper's output polarity, on
// recording hardware stand-ins and a storage file in a temporary folder. A recording "remote"
// object is the sender of every message, so replies and change reports have somewhere to go.
class cStageBoxFuzzRack : public cRackMixerTestSystem
{
public:
    cStageBoxFuzzRack();
    ~cStageBoxFuzzRack() override;

    // The objects a message can be addressed to, in the order of the input's selector byte.
    const std::vector<cNetObject*>& Targets() const { return mTargets; }
    // Whether the target of that index answers a get with its scene record.
    bool KeepsSceneRecord(size_t target) const { return target < mKeepsSceneRecord.size() && mKeepsSceneRecord[target]; }
    cRecordingNetObject& Remote() { return mRemote; }
    cChannelMapper& ChannelMapper() const { return *mChannelMapper; }
    // A control surface's channel selector with stand-ins for everything it links to, built in
    // this rack's messaging system on first use, after the rack's own objects are registered:
    // it is most of what a rack costs to build, and most inputs never reach it.
    cChannelSelectorFuzzCases& ChannelSelectorCases();
    // The FX units and the tap tempo, built beside the rack's objects with its monitor manager,
    // on first use too.
    cFXFuzzCases& FXCases();

    // Forgets what the stand-ins, the remote object and the event logger recorded, so that a
    // long run does not grow without bound.
    void ForgetRecordings();

private:
    cRecordingNetObject mAutoMicMixer;
    cRecordingNetObject mRemote;
    cDSPManager mDSPs;
    cFPGAInputProc mInputProc;
    cFPGAMixProc mMixProc;
    cFPGADynProc mDynProc;
    std::unique_ptr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cChannelGangingMaster> mGanging;
    std::unique_ptr<cInputMixerDriver> mInputMixerDriver;
    std::unique_ptr<cFXMixerDriver> mFXMixerDriver;
    std::unique_ptr<cFXSendMixerDriver> mFXSendMixerDriver;
    std::unique_ptr<cMixMixerDriver> mMixMixerDriver;
    std::unique_ptr<cChannelMapper> mChannelMapper;
    std::unique_ptr<cMonitorMixerDriver> mMonitorMixerDriver;
    std::unique_ptr<cMonitorManagerDriver> mMonitorManagerDriver;
    std::unique_ptr<cSourceSelectorController> mSourceSelector;
    std::unique_ptr<cSendSourceSelectDriver> mGroupSendSource;
    std::unique_ptr<cSendSourceSelectDriver> mPAFLSendSource;
    std::unique_ptr<cSendSourceSelectDriver> mUnusedSendSource;
    std::vector<cNetObject*> mTargets;
    std::vector<bool> mKeepsSceneRecord;
    std::unique_ptr<cChannelSelectorFuzzCases> mChannelSelectorCases;
    std::unique_ptr<cFXFuzzCases> mFXCases;
};
