// The rotary speaker's costliest parameter changes, from their message to the DSP words they
// queue: the drive, whose curve takes four powers and writes seven words, and the back panel,
// which redesigns a filter band and writes it through the core's mailbox. Each iteration delivers
// the message and runs the rack's next tick, in which the unit takes the change up.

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
constexpr UBYTE kRotaryBenchBackPanelSlot = 4;
constexpr UBYTE kRotaryBenchDriveSlot = 10;
constexpr UBYTE kRotaryBenchDriveBySlot = 11;

// The messaging run time wants a Qt application on the main thread, and this program's main
// makes none: the first rack benchmark to run makes one for the rest of the run.
void EnsureRotaryBenchApplication()
{
    if (QCoreApplication::instance() == nullptr)
    {
        static int argc = 1;
        static char name[] = "StageBoxFXEffectsBenchmarks";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

// Alternates one slot of a running "Rotator" between two values.
void RotaryChanges(benchmark::State& state, UBYTE slot, UWORD first, UWORD second)
{
    EnsureRotaryBenchApplication();
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_ROTATOR);
    cFXTestRack::SetRecordValue(record, kRotaryBenchDriveBySlot, 0x8010);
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
    message.mMethod = UWORD(cFXManagerNetObject::kFirstValueMethod + slot);
    UWORD value = first;
    for (auto _ : state)
    {
        value = value == first ? second : first;
        message.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(message);
        system.DeliverAll();
        rack.Tick();
        rack.CoreOf(0).ClearWrites();
    }
}

void BM_RotarySpeakerDriveChange(benchmark::State& state)
{
    RotaryChanges(state, kRotaryBenchDriveSlot, IFXStepToOffset(850), IFXStepToOffset(1000));
}
BENCHMARK(BM_RotarySpeakerDriveChange)->Unit(benchmark::kMicrosecond);

void BM_RotarySpeakerBackPanelChange(benchmark::State& state)
{
    RotaryChanges(state, kRotaryBenchBackPanelSlot, 0x8000, 0x8010);
}
BENCHMARK(BM_RotarySpeakerBackPanelChange)->Unit(benchmark::kMicrosecond);
}  // namespace
