// The control groups' heavy roads: a full recalculation of the mix mixer's gains, and one DCA
// level message that rescales a member in every mixer: all 128 inputs, all 32 FX return legs,
// all 16 FX sends and all 64 mixes belong to the group.

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXMixer.h"
#include "StageBox/Core/MixEngine/FXSendMixer.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "bench/StageBox/BenchRack.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr UBYTE kDCABenchGroup = 0;

// Every input, FX return leg, FX send and mix at 0 dB, routed and sending, in the group.
void DCABenchAssignEverything(cBenchRack& rack)
{
    cInputMixer& inputs = rack.Inputs();
    for (UBYTE input = 0; input < cInputMixer::kNumberOfInputs; ++input) {
        inputs.SetMainGain(input, 0, 0);
        inputs.SetDCAGroupAssign(kDCABenchGroup, input, true);
        for (UBYTE bus = 0; bus < cMixer::kNumberOfMixes; ++bus)
            inputs.SetAuxGain(input, bus, -512, 0);
    }
    cFXMixer& legs = rack.FXReturns();
    for (UBYTE leg = 0; leg < cFXMixer::kNumberOfLegs; ++leg) {
        legs.SetMainGain(leg, 0, 0);
        legs.SetDCAGroupAssign(kDCABenchGroup, leg, true);
    }
    cFXSendMixer& sends = rack.FXSends();
    for (UBYTE send = 0; send < cFXSendMixer::kNumberOfFXSends; ++send) {
        sends.SetFXSendGain(send, 0x8000, 0);
        sends.SetDCAGroupAssign(kDCABenchGroup, send, true);
    }
    cMixMixer& mixes = rack.Mixes();
    for (UBYTE mix = 0; mix < cMixMixer::kNumberOfMixes; ++mix) {
        mixes.MIDISetMixGain(mix, 0x8000);
        mixes.MIDISetDCAGroupAssign(kDCABenchGroup, mix, true);
    }
    gRegistryRouter->DeliverQueuedMessages(0);
}

// Every mix's gains into the mixes it feeds and its output gain worked out again (unchanged
// gains are not written again).
void BM_MixMixerFullRecalculation(benchmark::State& state)
{
    cBenchRack rack(cBenchRack::BR_AUDIO_CORE);
    DCABenchAssignEverything(rack);
    cMixMixer& mixes = rack.Mixes();
    for (auto _ : state) {
        for (UBYTE mix = 0; mix < cMixMixer::kNumberOfMixes; ++mix) {
            mixes.SetThisMixsGains(mix);
            mixes.SetMixGain(mix);
        }
    }
    state.SetItemsProcessed(state.iterations() * cMixMixer::kNumberOfMixes);
}

// One DCA level message posted and delivered; every member's crosspoints change and are written
// and reported.
void BM_DCALevelRescalesEveryMember(benchmark::State& state)
{
    cBenchRack rack(cBenchRack::BR_AUDIO_CORE);
    DCABenchAssignEverything(rack);
    cKVNetMessage level(2);
    level.mConnectionId = LOCAL_CONNECTION_ID;
    level.mDestination = rack.DCA().GetHandle();
    level.mSource = INVALID_HANDLE;
    level.mMethod = UWORD(cDCALevelsAndMutes::kGainBaseMethod + kDCABenchGroup);
    UWORD value = 0x7600;
    for (auto _ : state) {
        value = value == 0x7600 ? 0x8000 : 0x7600;
        level.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(level);
        gRegistryRouter->DeliverQueuedMessages(0);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["input_total_dB"] = rack.Inputs().CalculateTotalMainGain(0) / 256.0;
}

} // namespace

BENCHMARK(BM_MixMixerFullRecalculation)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DCALevelRescalesEveryMember)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
