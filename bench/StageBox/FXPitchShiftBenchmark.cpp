// The pitch shifter's costliest parameter change, from its message to the DSP words it queues: an
// octave of the left side, which recomputes both sides' shift ratios and modulation depths. Each
// iteration delivers the message and runs the rack's next tick, in which the unit takes the
// change up; the idle tick beside it is what the tick of sixteen units costs without a change.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/FXProgramDefine.h"
#include "StageBox/Core/FX/FXManagerNetObject.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr UBYTE kPitchBenchOctaveSlot = 2;

// The messaging run time wants a Qt application on the main thread, and this program's main
// makes none: the first rack benchmark to run makes one for the rest of the run.
void EnsurePitchBenchApplication()
{
    if (QCoreApplication::instance() == nullptr)
    {
        static int argc = 1;
        static char name[] = "StageBoxFXEffectsBenchmarks";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

void BM_PitchShiftOctaveChange(benchmark::State& state)
{
    EnsurePitchBenchApplication();
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_VOCAL_SHIFT);
    for (UBYTE slot : {0, 1, 3, 4, 5})
    {
        cFXTestRack::SetRecordValue(record, slot, 0x8000);
    }
    PostToObject(system, rack.Unit(0), M_ALL_SET_CURRENT_STORE, record);
    if (!rack.SettleLoads())
    {
        state.SkipWithError("the unit did not load");
        return;
    }
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = rack.Unit(0).GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = UWORD(cFXManagerNetObject::kFirstValueMethod + kPitchBenchOctaveSlot);
    UWORD octave = 0x8010;
    for (auto _ : state)
    {
        octave = octave == 0x8010 ? 0x7FF0 : 0x8010;
        message.SetDataBufferUWORD(octave, 0);
        SyscallSendMessage(message);
        system.DeliverAll();
        rack.Tick();
        rack.CoreOf(0).ClearWrites();
    }
}
BENCHMARK(BM_PitchShiftOctaveChange)->Unit(benchmark::kMicrosecond);

void BM_PitchShiftIdleTick(benchmark::State& state)
{
    EnsurePitchBenchApplication();
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    PostToObject(system, rack.Unit(0), M_ALL_SET_CURRENT_STORE, cFXTestRack::Record(4, IFX_PROG_VOCAL_SHIFT));
    if (!rack.SettleLoads())
    {
        state.SkipWithError("the unit did not load");
        return;
    }
    for (auto _ : state)
    {
        rack.Tick();
        rack.CoreOf(0).ClearWrites();
    }
}
BENCHMARK(BM_PitchShiftIdleTick)->Unit(benchmark::kMicrosecond);
}  // namespace
