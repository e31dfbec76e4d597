#include "tests/StageBox/DCARackTestSystem.h"

#include <array>
#include <string>

cDCARackTestSystem::cDCARackTestSystem(const sMixerConfigurationSettings& configuration)
    : cCoreMixerTestSystem(configuration, {})
{
    Inputs().SetMIDIManager(&MIDI());
    FXReturns().SetMIDIManager(&MIDI());
    FXSends().SetMIDIManager(&MIDI());
    Mixes().SetMIDIManager(&MIDI());
    DCA().SetMIDIManager(&MIDI());
    Deliver();
    MIDIOutput().Clear();
}

cDCARackTestSystem::~cDCARackTestSystem()
{
    mRecorders.clear();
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
    Deliver();
    tPayloads payloads;
    for (const cKVNetMessage& message : RecorderOf(object).ReceivedWithMethod(method))
        payloads.push_back(PayloadOf(message));
    return payloads;
}

void cDCARackTestSystem::ClearWatched()
{
    Deliver();
    for (auto& recorder : mRecorders)
        recorder.second->ClearReceived();
}

void cDCARackTestSystem::SetTalkback(bool on)
{
    Send(ChannelMapper(), cChannelMapper::kTalkbackAssignBaseMethod, {1});
    Send(ChannelMapper(), cChannelMapper::kTalkSwitch1Method, {UBYTE(on ? 1 : 0)});
}

std::optional<ULONG> cDCARackTestSystem::MonitorWord(UBYTE core, ULONG address) const
{
    const cDSPM5637x* dsp = CoreRack().DSPs().GetMonitorDSP(core);
    return dsp != nullptr ? dsp->GetLastYMemWord(address) : std::nullopt;
}
