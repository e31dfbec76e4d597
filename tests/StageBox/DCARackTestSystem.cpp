#include "tests/StageBox/DCARackTestSystem.h"

#include <array>
#include <string>

cDCARackTestSystem::cDCARackTestSystem(const sMixerConfigurationSettings& configuration)
    : cRackMixerTestSystem(configuration, {})
    , mAutoMicMixer(cInputMixer::kAutoMicMixerName, 0x81)
{
    FPGA().SetFPGAMixProc(&mMixProc);
    mInputMixerDriver = std::make_unique<cInputMixerDriver>(Storage(), &DCA(), &mGangs, RecallFilter(), UpdateFilter(),
                                                            FPGA(), &FollowPanSettings());
    mFXMixerDriver = std::make_unique<cFXMixerDriver>(Storage(), &DCA(), RecallFilter(), UpdateFilter(), FPGA(),
                                                      &FollowPanSettings());
    mFXSendMixerDriver = std::make_unique<cFXSendMixerDriver>(Storage(), &DCA(), RecallFilter(), UpdateFilter(), &mDSPs);
    mMainPAFLGains = std::make_unique<cMainPAFLGains>(Storage());
    mMixMixerDriver = std::make_unique<cMixMixerDriver>(Storage(), &DCA(), nullptr, RecallFilter(), UpdateFilter(),
                                                        &FPGA(), &mMixProc, &FollowPanSettings());
    mChannelMapper = std::make_unique<cChannelMapper>(Storage(), nullptr, nullptr, std::array<cQSnakeStatusManager*, 3>{},
                                                      UpdateFilter());
    mMonitorMixerDriver = std::make_unique<cMonitorMixerDriver>(mDSPs.GetMonitorDSP(0), mDSPs.GetMonitorDSP(1), Storage(),
                                                                &DCA());
    mMonitorManagerDriver = std::make_unique<cMonitorManagerDriver>(&Inputs(), mFXMixerDriver.get(), &Mixes(),
                                                                    mFXSendMixerDriver.get(), &mInputProc, &mMixProc,
                                                                    &mDynProc, &FPGA(), &mDSPs);
    Inputs().SetMIDIManager(&MIDI());
    FXReturns().SetMIDIManager(&MIDI());
    FXSends().SetMIDIManager(&MIDI());
    Mixes().SetMIDIManager(&MIDI());
    DCA().SetMIDIManager(&MIDI());
    DCA().TellMixersOfSettings();
    System().DeliverAll();
    MIDI().ClearSentCalls();
}

cDCARackTestSystem::~cDCARackTestSystem()
{
    mRecorders.clear();
    mMonitorManagerDriver.reset();
    mMonitorMixerDriver.reset();
    mChannelMapper.reset();
    mMixMixerDriver.reset();
    mMainPAFLGains.reset();
    mFXSendMixerDriver.reset();
    mFXMixerDriver.reset();
    mInputMixerDriver.reset();
}

cRecordingNetObject& cDCARackTestSystem::RecorderOf(const cNetObject& object)
{
    std::unique_ptr<cRecordingNetObject>& recorder = mRecorders[&object];
    if (!recorder) {
        const std::string name = std::string("Recorder of ") + object.GetName();
        recorder = std::make_unique<cRecordingNetObject>(name.c_str(), object.GetNumberOfParameters());
    }
    return *recorder;
}

void cDCARackTestSystem::Watch(const cNetObject& object, UWORD method, bool sync)
{
    AddListener(System(), object, method, RecorderOf(object), method, sync);
}

cDCARackTestSystem::tPayloads cDCARackTestSystem::SentBy(const cNetObject& object, UWORD method)
{
    System().DeliverAll();
    tPayloads payloads;
    for (const cKVNetMessage& message : RecorderOf(object).ReceivedWithMethod(method))
        payloads.push_back(PayloadOf(message));
    return payloads;
}

void cDCARackTestSystem::ClearWatched()
{
    System().DeliverAll();
    for (auto& recorder : mRecorders)
        recorder.second->ClearReceived();
}

void cDCARackTestSystem::SetTalkback(bool on)
{
    Send(*mChannelMapper, cChannelMapper::kTalkbackAssignBaseMethod, {1});
    Send(*mChannelMapper, cChannelMapper::kTalkSwitch1Method, {UBYTE(on ? 1 : 0)});
}

std::optional<ULONG> cDCARackTestSystem::MonitorWord(UBYTE core, ULONG address) const
{
    const cDSPM5637x* dsp = mDSPs.GetMonitorDSP(core);
    return dsp != nullptr ? dsp->GetLastYMemWord(address) : std::nullopt;
}
