// The widget drivers whose controls report their changes, against the same drivers polling:
//
//   BM_ReportedChangeAndTick / BM_PolledChangeAndTick
//       200 user controls moved and the tick that sends their values, with allocations counted
//   BM_ReportedIdleTick / BM_PolledIdleTick
//       the tick of 10,000 bound controls of which none changed, about as many as the editor
//       binds once every screen was built
//
// A polled driver is one whose control another listener already holds, which is how a driver
// polls in the program.

#include "KVNet/Core/ContinuousController.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDriver.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMoved = 200;
constexpr int kIdle = 10000;

class cBenchControl : public cUserControl
{
public:
    cBenchControl() : cUserControl({}) {}
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void UpdateToPos(float position) override { mCurrentPos = position; }
    void Move(float position) { mCurrentPos = position; }
};

// Holds a control's reports, so that the driver bound after it polls.
class cOtherListener : public cControlChangeListener
{
public:
    void ControlChanged() override {}
};

class cReportedSinkNetObject : public cNetObject
{
public:
    cReportedSinkNetObject() : cNetObject("Bench Reported Sink", 1, false, false) {}
    ~cReportedSinkNetObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

struct sBoundControls
{
    sBoundControls(int count, bool polled)
    {
        cOtherListener* other = polled ? &mOther : nullptr;
        for (int i = 0; i < count; ++i) {
            mControls.push_back(std::make_unique<cBenchControl>());
            if (other != nullptr)
                mControls.back()->mChangeListener.Take(other);
            const std::string name = "Un Bench Reported " + std::to_string(i);
            mDrivers.push_back(std::make_unique<cUserControlCCDriver>(mControls.back().get(), name.c_str(), 0, 1000, false));
            BenchLink(*mDrivers.back()->GetAudioObject(), cContinuousController::kValueParameter, mSink);
        }
        // The first readings, after which a reported driver rests.
        BenchTick();
        BenchTick();
    }
    ~sBoundControls()
    {
        mDrivers.clear();
        gRegistryRouter->DiscardQueuedMessages();
    }
    cOtherListener mOther;
    cReportedSinkNetObject mSink;
    std::vector<std::unique_ptr<cBenchControl>> mControls;
    std::vector<std::unique_ptr<cUserControlCCDriver>> mDrivers;
};

void ChangeAndTick(benchmark::State& state, bool polled)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    {
        sBoundControls bound(kMoved, polled);
        bool high = false;
        long allocations = 0;
        for (auto _ : state) {
            high = !high;
            cAllocationCounter::Start();
            for (auto& control : bound.mControls)
                control->Move(high ? 0.75f : 0.25f);
            BenchTick();
            cAllocationCounter::Stop();
            allocations += cAllocationCounter::Count();
        }
        state.SetItemsProcessed(state.iterations() * kMoved);
        state.counters["allocations_per_change"] =
            double(allocations) / double(state.iterations() * kMoved);
    }
    messaging.Uninitialise();
}

void IdleTick(benchmark::State& state, bool polled)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    {
        sBoundControls bound(kIdle, polled);
        for (auto _ : state)
            BenchTick();
    }
    messaging.Uninitialise();
}

void BM_ReportedChangeAndTick(benchmark::State& state)
{
    ChangeAndTick(state, false);
}
void BM_PolledChangeAndTick(benchmark::State& state)
{
    ChangeAndTick(state, true);
}
void BM_ReportedIdleTick(benchmark::State& state)
{
    IdleTick(state, false);
}
void BM_PolledIdleTick(benchmark::State& state)
{
    IdleTick(state, true);
}

} // namespace

BENCHMARK(BM_ReportedChangeAndTick)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PolledChangeAndTick)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportedIdleTick)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PolledIdleTick)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

