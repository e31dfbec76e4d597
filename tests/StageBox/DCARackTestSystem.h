#pragma once

#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/MixEngine/FXSendMixer.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/MainPAFLGains.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"
#include "StageBox/Core/MixEngine/MonitorManager.h"
#include "StageBox/Core/MixEngine/MonitorManagerDriver.h"
#include "StageBox/Core/MixEngine/MonitorMixer.h"
#include "StageBox/Core/MixEngine/MonitorMixerDriver.h"
#include "tests/StageBox/CoreMixerTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <map>
#include <memory>
#include <vector>

// The whole listening and control group side of the rack, in the rack's whole audio core: the
// control group object, the input, FX return, FX send and mix mixers, the channel mapper, the
// monitor mixer and the monitor manager. Every object can be watched by a recorder of its own.
//
// Mixes of the standard configuration: mono groups 0, 1; stereo group 2/3; mono FX send 4; mono
// auxes 5, 6; stereo FX send 7/8; stereo aux 9/10; mains 11/12; PAFL buses 13/14 and 15/16.
class cDCARackTestSystem : public cCoreMixerTestSystem
{
public:
    using tPayloads = std::vector<std::vector<UBYTE>>;

    explicit cDCARackTestSystem(const sMixerConfigurationSettings& configuration = StandardConfiguration());
    ~cDCARackTestSystem() override;

    cInputMixer& Inputs() const { return *Core().mInputMixerDriver->GetInputMixer(); }
    cFXMixer& FXReturns() const { return *Core().mFXMixerDriver->GetFXMixer(); }
    cFXSendMixer& FXSends() const { return *Core().mFXSendMixerDriver->GetMixer(); }
    cMixMixer& Mixes() const { return *Core().mMixMixerDriver->GetMixMixer(); }
    cMonitorMixer& MonitorMixer() const { return *Core().mMonitorMixerDriver->GetMonitorMixer(); }
    cMonitorManager& MonitorManager() const { return *MonitorManagerDriver().GetMonitorManager(); }
    cMonitorManagerDriver& MonitorManagerDriver() const { return *Core().mMonitorManagerDriver; }
    cChannelMapper& ChannelMapper() const { return *Core().GetChannelMapper(); }
    cDSPManager& DSPs() { return CoreRack().DSPs(); }
    cFPGAInputProc& InputProc() { return *Core().mFPGAInputProc; }
    cFPGAMixProc& MixProc() { return *Core().mFPGAMixProc; }
    cFPGADynProc& DynProc() { return *Core().mFPGADynProc; }

    // Links a recorder of the object's own to the object's parameter.
    void Watch(const cNetObject& object, UWORD method, bool sync = false);
    // Delivers what is queued, then gives the payloads the object's recorder got on that method.
    tPayloads SentBy(const cNetObject& object, UWORD method);
    // Delivers what is queued and forgets what every recorder got.
    void ClearWatched();

    // Talk switch 1 pressed or released, with mix 0 assigned to talkback, as a surface does it.
    void SetTalkback(bool on);

    // The 0.23 word last written to a monitor DSP core's Y address; none when never written.
    std::optional<ULONG> MonitorWord(UBYTE core, ULONG address) const;

private:
    cRecordingNetObject& RecorderOf(const cNetObject& object);

    std::map<const cNetObject*, std::unique_ptr<cRecordingNetObject>> mRecorders;
};
