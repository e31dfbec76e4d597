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
#include "tests/StageBox/RackMixerTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <map>
#include <memory>
#include <vector>

// The whole listening and control group side of the rack, built as the audio core builds it:
// the control group object first, then the input mixer, the FX return mixer, the FX send mixer,
// the mix mixer, the channel mapper, the monitor mixer and the monitor manager, and then the
// control groups push their settings. Every object can be watched by a recorder of its own.
//
// Mixes of the standard configuration: mono groups 0, 1; stereo group 2/3; mono FX send 4; mono
// auxes 5, 6; stereo FX send 7/8; stereo aux 9/10; mains 11/12; PAFL buses 13/14 and 15/16.
class cDCARackTestSystem : public cRackMixerTestSystem
{
public:
    using tPayloads = std::vector<std::vector<UBYTE>>;

    explicit cDCARackTestSystem(const sMixerConfigurationSettings& configuration = StandardConfiguration());
    ~cDCARackTestSystem() override;

    cInputMixer& Inputs() const { return *mInputMixerDriver->GetInputMixer(); }
    cFXMixer& FXReturns() const { return *mFXMixerDriver->GetFXMixer(); }
    cFXSendMixer& FXSends() const { return *mFXSendMixerDriver->GetMixer(); }
    cMixMixer& Mixes() const { return *mMixMixerDriver->GetMixMixer(); }
    cMonitorMixer& MonitorMixer() const { return *mMonitorMixerDriver->GetMonitorMixer(); }
    cMonitorManager& MonitorManager() const { return *mMonitorManagerDriver->GetMonitorManager(); }
    cMonitorManagerDriver& MonitorManagerDriver() const { return *mMonitorManagerDriver; }
    cChannelMapper& ChannelMapper() const { return *mChannelMapper; }
    cDSPManager& DSPs() { return mDSPs; }
    cFPGAInputProc& InputProc() { return mInputProc; }
    cFPGAMixProc& MixProc() { return mMixProc; }
    cFPGADynProc& DynProc() { return mDynProc; }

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

    cTestChannelGanging mGangs;
    cRecordingNetObject mAutoMicMixer;
    cDSPManager mDSPs;
    cFPGAInputProc mInputProc;
    cFPGAMixProc mMixProc;
    cFPGADynProc mDynProc;
    std::unique_ptr<cInputMixerDriver> mInputMixerDriver;
    std::unique_ptr<cFXMixerDriver> mFXMixerDriver;
    std::unique_ptr<cFXSendMixerDriver> mFXSendMixerDriver;
    std::unique_ptr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cMixMixerDriver> mMixMixerDriver;
    std::unique_ptr<cChannelMapper> mChannelMapper;
    std::unique_ptr<cMonitorMixerDriver> mMonitorMixerDriver;
    std::unique_ptr<cMonitorManagerDriver> mMonitorManagerDriver;
    std::map<const cNetObject*, std::unique_ptr<cRecordingNetObject>> mRecorders;
};
