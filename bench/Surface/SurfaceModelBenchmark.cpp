// The surface's busiest roads through its fader banks, each beside plain messaging doing the
// least the road must: one motor-fader move reaching a DCA or an input strip, which queues the
// rack's level message and moves the other position showing the strip, against one set of a
// parameter with one link; a layer change on a full bank of twelve positions (each relinked to
// its strip, its texts, keys and meters sent), against twelve such sets; and a mix selected with
// 36 strips shown, every one re-targeting its fader, keys and texts, against 36 such sets. The "allocations" counter is per
// iteration and must stay 0 on the fader road; "messages" counts the deliveries of one step.

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "bench/support/BenchMain.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr UBYTE kPositions = 12;

void CountPerStep(benchmark::State& state, long allocations, double messages)
{
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["messages"] = benchmark::Counter(messages, benchmark::Counter::kAvgIterations);
}

// Each step sends the next of the two messages, alternating, perStep times, then delivers
// everything; allocations and deliveries are counted per step.
void SendAlternately(benchmark::State& state, cKVNetTestSystem& system, cKVNetMessage (&messages)[2],
                     int perStep = 1)
{
    int next = 0;
    ULONG delivered = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        for (int send = 0; send < perStep; ++send) {
            SyscallSendMessage(messages[next]);
            next ^= 1;
        }
        delivered += system.DeliverAll();
    }
    cAllocationCounter::Stop();
    CountPerStep(state, cAllocationCounter::Count(), double(delivered));
}

cKVNetMessage SetMessage(const cNetObject& object, UWORD method, UWORD value)
{
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    message.SetDataBufferUWORD(value, 0);
    return message;
}

// A VaroC whose left bank shows the strip on its first two positions and inputs on the rest,
// moving the first position's motor fader back and forth; the rack's object keeps its values
// without recording every message, and the road must reach its level parameter.
void MoveAFaderShowing(benchmark::State& state, eChannelStripType type, const char* rackObject, UWORD rackLevel)
{
    cSurfaceModel model(UNIT_TYPE_VARO_C);
    std::vector<UBYTE> table(cBankSwitcher::kMaximumLayers * kPositions * 2, 0);
    for (UBYTE entry = 0; entry < kPositions; ++entry)
        table[2 * entry] = CST_INPUT, table[2 * entry + 1] = entry;
    table[0] = table[2] = UBYTE(type);
    table[1] = table[3] = 0;
    model.Post(model.Bank(BANK_LEFT), cBankSwitcher::P_ASSIGNMENTS, table);
    cRecordingNetObject& rack = model.Rack(rackObject);
    rack.SetKeepingReceived(false);
    cKVNetMessage moves[2] = {SetMessage(model.Named("Control Surface Motor Fader 01"), PARAMETER_BASE, 100),
                              SetMessage(model.Named("Control Surface Motor Fader 01"), PARAMETER_BASE, 150)};
    // Warm the message pool and every path once before counting.
    for (cKVNetMessage& move : moves) {
        SyscallSendMessage(move);
        model.System().DeliverAll();
    }
    SendAlternately(state, model.System(), moves);
    if (rack.Value(UWORD(rackLevel - PARAMETER_BASE)) == 0)
        state.SkipWithError("the fader never reached the rack");
}

void BM_FaderToTheRacksDCALevel(benchmark::State& state)
{
    MoveAFaderShowing(state, CST_DCA, "DCA Levels and Mutes", 0x1000);
}
BENCHMARK(BM_FaderToTheRacksDCALevel)->Setup(LeaveBenchEnvironment);

// The same move reaching an input strip, which queues the rack's "Input Mixer" level.
void BM_FaderToTheRacksInputLevel(benchmark::State& state)
{
    MoveAFaderShowing(state, CST_INPUT, "Input Mixer", 0x3000);
}
BENCHMARK(BM_FaderToTheRacksInputLevel)->Setup(LeaveBenchEnvironment);

// One parameter set on an object whose parameter has one link, both recording nothing.
struct sPlainInform
{
    explicit sPlainInform(cKVNetTestSystem& system)
        : mObject("Bench Plain Object", 4)
        , mListener("Bench Plain Listener", 4)
    {
        mObject.SetKeepingReceived(false);
        mListener.SetKeepingReceived(false);
        AddListener(system, mObject, PARAMETER_BASE, mListener, PARAMETER_BASE, false);
    }

    cRecordingNetObject mObject;
    cRecordingNetObject mListener;
};

void BM_PlainSetAndInform(benchmark::State& state)
{
    cKVNetTestSystem system;
    sPlainInform plain(system);
    cKVNetMessage sets[2] = {SetMessage(plain.mObject, PARAMETER_BASE, 100),
                             SetMessage(plain.mObject, PARAMETER_BASE, 150)};
    SendAlternately(state, system, sets);
}
BENCHMARK(BM_PlainSetAndInform)->Setup(LeaveBenchEnvironment);

// The left bank of a VaroC between layers 0 and 1 of its factory assignments: twelve inputs
// each way.
void BM_LayerChangeOnAFullBank(benchmark::State& state)
{
    cSurfaceModel model(UNIT_TYPE_VARO_C);
    cBankSwitcher& left = model.Bank(BANK_LEFT);
    cKVNetMessage layers[2] = {cKVNetMessage(1), cKVNetMessage(1)};
    for (UBYTE layer = 0; layer < 2; ++layer) {
        layers[layer].mConnectionId = LOCAL_CONNECTION_ID;
        layers[layer].mDestination = left.GetHandle();
        layers[layer].mSource = INVALID_HANDLE;
        layers[layer].mMethod = cBankSwitcher::P_LAYER;
        layers[layer].SetDataBufferUBYTE(UBYTE(1 - layer), 0);
    }
    for (cKVNetMessage& layer : layers) {
        SyscallSendMessage(layer);
        model.System().DeliverAll();
    }
    SendAlternately(state, model.System(), layers);
    if (left.GetCurrentLayer() > 1)
        state.SkipWithError("the bank left its two layers");
}
BENCHMARK(BM_LayerChangeOnAFullBank)->Setup(LeaveBenchEnvironment);

void BM_TwelvePlainSetsAndInforms(benchmark::State& state)
{
    cKVNetTestSystem system;
    sPlainInform plain(system);
    cKVNetMessage sets[2] = {SetMessage(plain.mObject, PARAMETER_BASE, 100),
                             SetMessage(plain.mObject, PARAMETER_BASE, 150)};
    SendAlternately(state, system, sets, kPositions);
}
BENCHMARK(BM_TwelvePlainSetsAndInforms)->Setup(LeaveBenchEnvironment);

// A VaroC with every one of its 36 positions showing an input, a group, an aux, an FX return or
// a matrix, selecting one aux and then another: every strip shown re-targets its fader, keys
// and texts to the new mix.
void BM_SelectAMixOnThirtySixStrips(benchmark::State& state)
{
    cSurfaceModel model(UNIT_TYPE_VARO_C);
    const sStripConfig shown[] = {{CST_INPUT, 0},     {CST_MONO_GROUP, 0}, {CST_STEREO_AUX, 0},
                                  {CST_FX_RETURN, 0}, {CST_MONO_MATRIX, 0}, {CST_INPUT, 2}};
    for (UBYTE b = 0; b < 3; ++b) {
        std::vector<UBYTE> table(cBankSwitcher::kMaximumLayers * kPositions * 2, 0);
        for (UBYTE entry = 0; entry < kPositions; ++entry) {
            const sStripConfig& config = shown[(b * kPositions + entry) % 6];
            table[2 * entry] = UBYTE(config.mChannelStripType);
            table[2 * entry + 1] = UBYTE(config.mChannelStripTypeNumber + entry / 6);
        }
        model.Post(model.Bank(eBank(b)), cBankSwitcher::P_ASSIGNMENTS, table);
    }
    cKVNetMessage selections[2] = {cKVNetMessage(3), cKVNetMessage(3)};
    const UBYTE auxes[2][3] = {{CST_MONO_AUX, 0, 12}, {CST_MONO_AUX, 1, 13}};
    for (int s = 0; s < 2; ++s) {
        selections[s].mConnectionId = LOCAL_CONNECTION_ID;
        selections[s].mDestination = model.Manager().GetHandle();
        selections[s].mSource = INVALID_HANDLE;
        selections[s].mMethod = cBankSwitcherManager::P_SELECTED_MIX;
        for (int byte = 0; byte < 3; ++byte)
            selections[s].SetDataBufferUBYTE(auxes[s][byte], byte);
    }
    for (cKVNetMessage& selection : selections) {
        SyscallSendMessage(selection);
        model.System().DeliverAll();
    }
    SendAlternately(state, model.System(), selections);
    if (model.Manager().GetCurrentMixChannelType() != CST_MONO_AUX)
        state.SkipWithError("no aux was selected");
}
BENCHMARK(BM_SelectAMixOnThirtySixStrips)->Setup(LeaveBenchEnvironment);

void BM_ThirtySixPlainSetsAndInforms(benchmark::State& state)
{
    cKVNetTestSystem system;
    sPlainInform plain(system);
    cKVNetMessage sets[2] = {SetMessage(plain.mObject, PARAMETER_BASE, 100),
                             SetMessage(plain.mObject, PARAMETER_BASE, 150)};
    SendAlternately(state, system, sets, 3 * kPositions);
}
BENCHMARK(BM_ThirtySixPlainSetsAndInforms)->Setup(LeaveBenchEnvironment);

} // namespace
