// The drivers' share of the GUI's work: one on-screen change of 200 continuous drivers, from the
// values set to the tick that has sent them, against the same tick of 200 plain continuous
// controllers; and the texts one interpreter makes of 1,000 network values, against
// QString::number of the same values.

#include "KVNet/Core/ContinuousController.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kControls = 200;
constexpr int kNetworkValues = 1000;

// Where the 200 changes go: an object that takes every message and does nothing with it.
class cSinkNetObject : public cNetObject
{
public:
    cSinkNetObject()
        : cNetObject("Bench Sink", 1, false, false)
    {
    }
    ~cSinkNetObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

// The baseline's driver: a value and nothing else.
class cPlainControllerDriver : public cContinuousControllerDriver
{
public:
    explicit cPlainControllerDriver(const char* name)
        : cContinuousControllerDriver(name, 0, 0xFFFF, false, true)
    {
    }
    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return mValue; }
    void WriteControllerValue(UWORD value) override { mValue = value; }
    UWORD mValue = 0;
};

std::string ControlName(int index)
{
    return "Un Bench Fader " + std::to_string(index);
}

// Builds 200 drivers of the kind, links each to the sink and ticks once for the first reading;
// then each iteration changes all 200 and ticks.
template <typename tDriver, typename tMake, typename tSet>
void ChangeAndTick(benchmark::State& state, tMake make, tSet set)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    {
        cSinkNetObject sink;
        std::vector<std::unique_ptr<tDriver>> drivers;
        for (int i = 0; i < kControls; ++i) {
            drivers.push_back(make(ControlName(i).c_str()));
            BenchLink(*drivers.back()->GetAudioObject(), cContinuousController::kValueParameter, sink);
        }
        BenchTick();
        bool high = false;
        for (auto _ : state) {
            high = !high;
            for (auto& driver : drivers)
                set(*driver, high);
            BenchTick();
        }
        state.SetItemsProcessed(state.iterations() * kControls);
        drivers.clear();
        gRegistryRouter->DiscardQueuedMessages();
    }
    messaging.Uninitialise();
}

void BM_SignalSlotDriversChangeAndTick(benchmark::State& state)
{
    ChangeAndTick<cQtSignalSlotContinuousControllerDriver>(
        state, [](const char* name) { return std::make_unique<cQtSignalSlotContinuousControllerDriver>(name); },
        [](cQtSignalSlotContinuousControllerDriver& driver, bool high) { driver.SetValue(high ? 0.75f : 0.25f); });
}

void BM_PlainControllersChangeAndTick(benchmark::State& state)
{
    ChangeAndTick<cPlainControllerDriver>(
        state, [](const char* name) { return std::make_unique<cPlainControllerDriver>(name); },
        [](cPlainControllerDriver& driver, bool high) { driver.mValue = high ? 0xC000 : 0x4000; });
}

// 1,000 gain words as they come from the network, each differing from the one before.
std::vector<UWORD> NetworkValues(int iteration)
{
    std::vector<UWORD> values(kNetworkValues);
    for (int i = 0; i < kNetworkValues; ++i)
        values[i] = UWORD(24576 + 16 * i + (iteration & 1));
    return values;
}

void BM_InterpreterTexts(benchmark::State& state)
{
    cKVCCValueInterpreterQObject interpreter(0, &FORMAT_GAIN_DB_1DP);
    QString last;
    QObject::connect(&interpreter, &cValueInterpreterQObject::ValueTextChanged, [&](QString text) { last = text; });
    const std::vector<UWORD> even = NetworkValues(0);
    const std::vector<UWORD> odd = NetworkValues(1);
    int iteration = 0;
    for (auto _ : state) {
        for (UWORD value : (++iteration & 1) ? odd : even)
            interpreter.EmitInterpretedValue(value);
        // The GUI thread takes the queued requests: each value makes its texts.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(state.iterations() * kNetworkValues);
}

void BM_NumberTexts(benchmark::State& state)
{
    const std::vector<UWORD> even = NetworkValues(0);
    const std::vector<UWORD> odd = NetworkValues(1);
    QString last;
    int iteration = 0;
    for (auto _ : state) {
        for (UWORD value : (++iteration & 1) ? odd : even)
            last = QString::number(value);
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(state.iterations() * kNetworkValues);
}

} // namespace

BENCHMARK(BM_SignalSlotDriversChangeAndTick)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainControllersChangeAndTick)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InterpreterTexts)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumberTexts)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

