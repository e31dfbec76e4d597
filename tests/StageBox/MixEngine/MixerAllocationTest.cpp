// Proves that a fader move allocates nothing from message to coefficients, links and MIDI. Kept in
// its own executable because the allocation counter replaces the global operator new.

#include "tests/StageBox/MixerTestSystem.h"
#include "tests/StageBox/CoreMixerTestSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ParameterMessaging.h"

#include "KVNet/Core/Syscall.h"

#include <gtest/gtest.h>

namespace {

// A fader message with its reports linked: the crosspoints, the driver writes and the reports
// to the links are all made from storage the mixer already holds.
TEST(MixerAllocation, FaderMessageAllocatesNothing)
{
    cMixerTestSystem system(4, cMixerTestSystem::StandardConfiguration(), {true});
    cTestMixer& mixer = system.Mixer();
    for (UBYTE dca = 0; dca < 4; ++dca) {
        mixer.SetDCAGroupGain(dca, 0);
        mixer.SetDCAGroupAssign(dca, 0, true);
    }
    mixer.SetGroupSwitch(0, 2, true);
    mixer.SetAuxGain(0, 9, -300, 0);
    system.Listen(cTestMixer::kMainGainBase);
    for (UBYTE bus = 0; bus < 20; ++bus) {
        system.Listen(UWORD(cTestMixer::kRawGainBase + bus));
        system.Listen(UWORD(cTestMixer::kRawGainBase + 64 + bus));
    }
    system.Driver().mWrites.reserve(1024);
    mixer.mTotalGainsInformed.reserve(1024);

    cKVNetMessage fader(4);
    fader.mConnectionId = LOCAL_CONNECTION_ID;
    fader.mDestination = mixer.GetHandle();
    fader.mSource = INVALID_HANDLE;
    fader.mMethod = cTestMixer::kMainGainBase;
    auto move = [&](UWORD value) {
        fader.SetDataBufferUWORD(value, 0);
        fader.SetDataBufferUWORD(0, 2);
        cMessagesPollLocker lock;
        mixer.EntrypointMessage(fader);
    };
    // The first pass sizes the mixer's message buffers.
    move(0x8000);
    system.System().DeliverAll();
    system.Driver().mWrites.clear();

    cAllocationCounter::Start();
    for (UWORD value = 0x7000; value < 0x7400; value += 0x40)
        move(value);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(system.Driver().mWrites.size(), 16u * 6u);
    system.System().DeliverAll();
}

// Counts the parameter messages it receives and keeps nothing.
class cMixerAllocationSink : public cNetObject
{
public:
    cMixerAllocationSink()
        : cNetObject("Mixer Allocation Sink", cInputMixer::kNumberOfParameters, false, false)
    {
    }
    ~cMixerAllocationSink() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (IsOwnParameter(message.mMethod))
            ++mReceived;
        else
            cNetObject::EntrypointMessage(message);
    }

    int mReceived = 0;
};

// The road of a fader move on "Input Mixer": the message posted and delivered, the gains
// recomputed, the FPGA words written, the links informed and MIDI told, for the left input of a
// stereo pair in a gang, with its DCA, a stereo group and a stereo send in play.
TEST(MixerAllocation, InputMixerFaderRoadAllocatesNothing)
{
    cInputMixerGangTestSystem system(cRackMixerTestSystem::StandardConfiguration(), {2});
    cInputMixer& mixer = system.Mixer();
    system.Gangs().SetInputGang(0, {4, 9}, false, true, true, true);
    mixer.SetDCAGroupGain(1, 0);
    mixer.SetDCAGroupAssign(1, 4, true);
    mixer.SetGroupSwitch(4, cRackMixerTestSystem::kStereoGroup, true);
    mixer.SetAuxGain(4, cRackMixerTestSystem::kStereoAux, -300, 0);
    cMixerAllocationSink sink;
    auto link = [&](UWORD method) { AddListener(system.System(), mixer, method, sink, method, false); };
    link(UWORD(cInputMixer::kMainGainBase + 4));
    link(UWORD(cInputMixer::kTotalMainGainBase + 4));
    for (UBYTE input : {4, 5}) {
        for (UBYTE mix = 0; mix < 20; ++mix)
            link(UWORD(cInputMixer::kRawGainBase + 64 * input + mix));
    }

    cKVNetMessage fader(2);
    fader.mConnectionId = LOCAL_CONNECTION_ID;
    fader.mDestination = mixer.GetHandle();
    fader.mSource = INVALID_HANDLE;
    fader.mMethod = UWORD(cInputMixer::kMainGainBase + 4);
    auto move = [&](UWORD value) {
        fader.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(fader);
        system.System().DeliverAll();
    };
    // Warming up sizes the message buffers, the engine's crosspoint table and the MIDI record.
    for (int pass = 0; pass < 64; ++pass)
        move(UWORD(0x7000 + 0x10 * pass));
    system.MIDIOutput().Clear();
    const ULONG writes = system.FPGA().GetNumberOfCoefficientWrites();
    sink.mReceived = 0;

    cAllocationCounter::Start();
    for (UWORD value = 0x7000; value < 0x7400; value += 0x40)
        move(value);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    // Both legs to the mains, the stereo group and the stereo aux, the total and the fader itself.
    EXPECT_EQ(system.FPGA().GetNumberOfCoefficientWrites() - writes, 16u * 6u);
    EXPECT_EQ(sink.mReceived, 16 * (6 + 2));
    EXPECT_EQ(system.MIDIOutput().Messages().size(), 16u);
}

} // namespace
