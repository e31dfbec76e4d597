// The heaviest single parameter change of each dynamics program, from its message to the DSP
// words it queues: the message delivered to "FX Manager 01" and the rack's next tick, in which
// the unit takes the value up and its family writes. Each must stay under 20 us, so that a scene
// recall touching all sixteen units stays well inside one 20 ms tick. The reverb size change
// is measured the same way beside them (message, then ticks until its rewrite is done and the
// unit unmuted), with the rack's tick alone as the floor of every figure.

#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/FX/FXManagerNetObject.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// Named, so that its helpers stay apart from the other benchmarks' in a unity build.
namespace FXDynamicsBench
{
constexpr ULONG kDynamicsReturnMute = 0x604;

// The messaging run time needs an application; this program's main belongs to the benchmark
// library, so the first rack makes one that lives until the program ends.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "StageBoxFXEffectsBenchmarks";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
    {
        static QCoreApplication application(argc, argv);
    }
}

// One running unit and a reusable message to one of its slots.
class cDynamicsBenchRack
{
public:
    cDynamicsBenchRack(UWORD program, UBYTE slot) : mMessage(2)
    {
        PostToObject(mSystem, mRack.Unit(0), M_ALL_SET_CURRENT_STORE, cFXTestRack::Record(4, program));
        mLoaded = mRack.SettleLoads();
        mMessage.mConnectionId = LOCAL_CONNECTION_ID;
        mMessage.mDestination = mRack.Unit(0).GetHandle();
        mMessage.mSource = INVALID_HANDLE;
        mMessage.mMethod = UWORD(cFXManagerNetObject::kFirstValueMethod + slot);
    }

    bool Loaded() const { return mLoaded; }

    void Send(UWORD value)
    {
        mMessage.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(mMessage);
        mSystem.DeliverAll();
    }

    bool Settled()
    {
        return mRack.Unit(0).GetIFXProgramState() == PROGRAM_IDLE &&
               mRack.CoreOf(0).GetLastYMemWord(kDynamicsReturnMute) == 0x7FFFFFu;
    }

    cFXTestRack& Rack() { return mRack; }

private:
    // First, so that the application exists before the messaging run time.
    bool mApplication = (EnsureApplication(), true);
    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
    cKVNetMessage mMessage;
    bool mLoaded = false;
};

// Each iteration changes the slot to the other of two values and ticks once.
void ChangeAndTick(benchmark::State& state, UWORD program, UBYTE slot, UWORD first, UWORD second)
{
    cDynamicsBenchRack bench(program, slot);
    if (!bench.Loaded())
    {
        state.SkipWithError("the program did not load");
        return;
    }
    bool toSecond = true;
    for (auto _ : state)
    {
        bench.Send(toSecond ? second : first);
        bench.Rack().Tick();
        toSecond = !toSecond;
        state.PauseTiming();
        bench.Rack().CoreOf(0).ClearWrites();
        state.ResumeTiming();
    }
}

void BM_DynamicsRackTickAlone(benchmark::State& state)
{
    cDynamicsBenchRack bench(IFX_PROG_MULTIBC_FOUR, 0);
    for (auto _ : state)
    {
        bench.Rack().Tick();
    }
}
BENCHMARK(BM_DynamicsRackTickAlone)->Unit(benchmark::kMicrosecond);

// "Slope 6": twelve filter types, six Qs and six gains, each band recomputed and written.
void BM_MultiBCompSlopeChange(benchmark::State& state)
{
    ChangeAndTick(state, IFX_PROG_MULTIBC_FOUR, 23, IFXStepToOffset(0), IFXStepToOffset(2));
}
BENCHMARK(BM_MultiBCompSlopeChange)->Unit(benchmark::kMicrosecond);

// The detector words of all four bands, with their attack and release coefficients.
void BM_MultiBCompDetectorTypeChange(benchmark::State& state)
{
    ChangeAndTick(state, IFX_PROG_MULTIBC_FOUR, 25, IFXStepToOffset(0), IFXStepToOffset(1));
}
BENCHMARK(BM_MultiBCompDetectorTypeChange)->Unit(benchmark::kMicrosecond);

// Both channels and both side-chain bands.
void BM_DeesserChange(benchmark::State& state)
{
    ChangeAndTick(state, IFX_PROG_DEESSER, 5, IFXStepToOffset(1), IFXStepToOffset(20));
}
BENCHMARK(BM_DeesserChange)->Unit(benchmark::kMicrosecond);

// Link off and on: both channels computed, 52 words.
void BM_TransientDesignerChange(benchmark::State& state)
{
    ChangeAndTick(state, IFX_PROG_TRANSIENT, 12, IFXStepToOffset(0), IFXStepToOffset(1));
}
BENCHMARK(BM_TransientDesignerChange)->Unit(benchmark::kMicrosecond);

// "Size" of "Classic": the unit mutes, waits, rewrites its reflections and unmutes; the ticks of
// the wait are counted in.
void BM_ReverbSizeChangeByMessage(benchmark::State& state)
{
    constexpr UBYTE kSizeSlot = 7;
    constexpr int kMaximumTicks = 50;
    cDynamicsBenchRack bench(IFX_PROG_CLASSIC, kSizeSlot);
    if (!bench.Loaded())
    {
        state.SkipWithError("the program did not load");
        return;
    }
    bool toSecond = true;
    int ticks = 0;
    for (auto _ : state)
    {
        bench.Send(IFXStepToOffset(toSecond ? 5 : 2));
        toSecond = !toSecond;
        ticks = 0;
        do
        {
            bench.Rack().Tick();
            ++ticks;
        } while (!bench.Settled() && ticks < kMaximumTicks);
        state.PauseTiming();
        bench.Rack().CoreOf(0).ClearWrites();
        state.ResumeTiming();
    }
    state.counters["ticks"] = ticks;
}
BENCHMARK(BM_ReverbSizeChangeByMessage)->Unit(benchmark::kMicrosecond);
}  // namespace FXDynamicsBench
