// The input mixer's two heavy roads: recalculating all 128 x 64 crosspoint gains after a change
// of the mixer configuration (which the rack identity hands to the whole audio core), and one
// fader move from the message to the coefficients and one linked object.

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "bench/StageBox/BenchRack.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

// A new mixer configuration through the rack identity (the core rebuilt: records reset, every
// crosspoint reported off, the full refresh, the mix channels and their links made again)
// followed by the recalculation and rewrite of all 128 x 64 crosspoints.
void BM_InputMixerNewConfigurationAndRecalculation(benchmark::State& state)
{
    cBenchRack rack(cBenchRack::BR_AUDIO_CORE);
    sMixerConfigurationSettings configurations[2] = {BenchFullConfiguration(), BenchFullConfiguration()};
    configurations[1].mNumberOfMonoGroups = 6;
    configurations[1].mNumberOfMonoMatrices = 8;
    int next = 1;
    for (auto _ : state) {
        rack.Identity().SetMixerConfiguration(configurations[next]);
        next = 1 - next;
        gRegistryRouter->DeliverQueuedMessages(0);
        rack.Inputs().RefreshMixer();
        gRegistryRouter->DeliverQueuedMessages(0);
    }
    state.SetItemsProcessed(state.iterations() * cInputMixer::kNumberOfInputs * cMixer::kNumberOfMixes);
}

// One fader message posted and delivered: the input's gains recomputed, its coefficients
// written, one linked strip informed.
void BM_InputMixerFaderMove(benchmark::State& state)
{
    cBenchRack rack(cBenchRack::BR_AUDIO_CORE);
    cInputMixer& mixer = rack.Inputs();
    constexpr UBYTE kInput = 10;
    for (UBYTE mix = 0; mix < 20; ++mix)
        mixer.SetAuxGain(kInput, mix, -512, 0);
    mixer.SetGroupSwitch(kInput, 0, true);
    mixer.SetGroupSwitch(kInput, 8, true);
    mixer.SetDCAGroupGain(2, 0);
    mixer.SetDCAGroupAssign(2, kInput, true);

    cBenchSink strip("Mix Engine Strip", 1);
    sParameterLinkingCommand command;
    command.SetSourcePath(mixer.GetName());
    command.SetDestinationPath(strip.GetName());
    command.mSourceParam = UWORD(cInputMixer::kMainGainBase + kInput);
    command.mDestParam = PARAMETER_BASE;
    gSystemBuilder->AddLinkCommandToList(command, false);
    gRegistryRouter->DeliverQueuedMessages(0);

    cKVNetMessage fader(2);
    fader.mConnectionId = LOCAL_CONNECTION_ID;
    fader.mDestination = mixer.GetHandle();
    fader.mSource = INVALID_HANDLE;
    fader.mMethod = UWORD(cInputMixer::kMainGainBase + kInput);
    UWORD value = 0x7000;
    for (auto _ : state) {
        value = value == 0x7000 ? 0x8000 : 0x7000;
        fader.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(fader);
        gRegistryRouter->DeliverQueuedMessages(0);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["strip_updates"] = double(strip.mReceived);
}

} // namespace

BENCHMARK(BM_InputMixerNewConfigurationAndRecalculation)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InputMixerFaderMove)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
