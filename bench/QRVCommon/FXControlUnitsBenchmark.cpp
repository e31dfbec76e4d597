// The FX front panels beside their baselines in the same run: building the echo and tape delay
// panels against a plain widget with as many plain children; a generic panel's reset against
// building it again; and a meter level handed to a panel's meter object per tick against the
// same level given straight to the meter widget.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_EchoPanelBuild|BM_EchoPlainWidgets|BM_TapeDelayPanelBuild|BM_TapeDelayPlainWidgets|BM_GenericPanelReset|BM_GenericPanelRebuild|BM_MeterThroughPanelDriver|BM_MeterDirectWidget)(/|$)'

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

// One unit over its point manager, a parent form, and the holder with its FX image cache.
struct sControlBenchUnit
{
    sControlBenchUnit()
    {
        messaging.Initialise();
        cProjectUIUtility::Init();
        cFXGUIFontManager::Init(1.0f);
        cFXImages::InstallInUIManagerHolder();
        cUIManagerHolder::Instance()->RecreateImageCaches();
        points = std::make_unique<cAudioSendReceivePointManager>();
        cMessagesPollLocker lock;
        // What the panels link to, so that their links are made rather than retried.
        fxManager = std::make_unique<cNetObject>("FX Manager 01", UWORD(0x70), false, false);
        repeater = std::make_unique<cNetObject>("Metering Repeater", UWORD(0x1000), false, false);
        unit = std::make_unique<cFXUnit>(UBYTE(0), points.get());
        form = std::make_unique<cFormBase>(cControlData(&record));
    }
    ~sControlBenchUnit()
    {
        form.reset();
        {
            cMessagesPollLocker lock;
            unit.reset();
            points.reset();
            repeater.reset();
            fxManager.reset();
        }
        gRegistryRouter->DiscardQueuedMessages();
        cUIManagerHolder::DeleteInstance();
        BenchDeliver();
        cFXGUIFontManager::Cleanup();
        cProjectUIUtility::CleanUp();
        messaging.Uninitialise();
    }
    void Run(eIFXDSPProgType program)
    {
        cMessagesPollLocker lock;
        unit->UpdateProgramType(program);
    }
    template <class tPanel>
    std::unique_ptr<tPanel> Build()
    {
        return std::make_unique<tPanel>("FXForm", form.get(), unit.get());
    }

    cMessagingRunTime messaging{BenchMessaging()};
    // The editor's screen, without managers.
    cControlData::cControlDataInternal record{nullptr, QFlags<cControlData::ControlFlags>(), TOUCH_SCREEN_UNIFIED,
                                              nullptr};
    std::unique_ptr<cAudioSendReceivePointManager> points;
    std::unique_ptr<cNetObject> fxManager;
    std::unique_ptr<cNetObject> repeater;
    std::unique_ptr<cFXUnit> unit;
    std::unique_ptr<cFormBase> form;
};

sControlBenchUnit* gControlUnit = nullptr;

// What the benchmarks run in: the touch screen's looks and the unit whose panels they build.
struct sFXControlUnitsBench
{
    sFXControlUnitsBench() { gControlUnit = &unit; }
    ~sFXControlUnitsBench() { gControlUnit = nullptr; }
    const cUILooks looks{TouchScreenLooks()};
    sControlBenchUnit unit;
};

template <class tPanel>
void BuildPanel(benchmark::State& state, eIFXDSPProgType program)
{
    gControlUnit->Run(program);
    for (auto _ : state) {
        std::unique_ptr<tPanel> panel = gControlUnit->Build<tPanel>();
        BenchDeliver();
        benchmark::DoNotOptimize(panel.get());
        panel.reset();
        BenchDeliver();
    }
}

// As many plain child widgets as the panel has, at the panel's size.
template <class tPanel>
void PlainWidgets(benchmark::State& state, eIFXDSPProgType program)
{
    gControlUnit->Run(program);
    int children = 0;
    {
        std::unique_ptr<tPanel> panel = gControlUnit->Build<tPanel>();
        children = panel->template findChildren<QWidget*>().size();
        panel.reset();
        BenchDeliver();
    }
    for (auto _ : state) {
        auto parent = std::make_unique<QWidget>();
        parent->setFixedSize(790, 272);
        for (int n = 0; n < children; ++n)
            (new QWidget(parent.get()))->setGeometry((n % 20) * 39, (n / 20) * 20, 38, 19);
        benchmark::DoNotOptimize(parent.get());
    }
    state.counters["widgets"] = benchmark::Counter(double(children), benchmark::Counter::kDefaults);
}

void BM_EchoPanelBuild(benchmark::State& state) { BuildPanel<cEchoControlUnit>(state, IFX_PROG_ECHO); }
BENCHMARK(BM_EchoPanelBuild)->Setup(EnterBenchEnvironment<sFXControlUnitsBench>)->Unit(benchmark::kMillisecond);
void BM_EchoPlainWidgets(benchmark::State& state) { PlainWidgets<cEchoControlUnit>(state, IFX_PROG_ECHO); }
BENCHMARK(BM_EchoPlainWidgets)->Setup(EnterBenchEnvironment<sFXControlUnitsBench>)->Unit(benchmark::kMillisecond);
void BM_TapeDelayPanelBuild(benchmark::State& state)
{
    BuildPanel<cTapeDelayControlUnit>(state, IFX_PROG_TAPE_DELAY);
}
BENCHMARK(BM_TapeDelayPanelBuild)->Setup(EnterBenchEnvironment<sFXControlUnitsBench>)->Unit(benchmark::kMillisecond);
void BM_TapeDelayPlainWidgets(benchmark::State& state)
{
    PlainWidgets<cTapeDelayControlUnit>(state, IFX_PROG_TAPE_DELAY);
}
BENCHMARK(BM_TapeDelayPlainWidgets)->Setup(EnterBenchEnvironment<sFXControlUnitsBench>)->Unit(benchmark::kMillisecond);

// A program change of the same type: the generic panel reads the program again ...
void BM_GenericPanelReset(benchmark::State& state)
{
    gControlUnit->Run(IFX_PROG_TREMOLO);
    std::unique_ptr<cTestFXControlUnit> panel = gControlUnit->Build<cTestFXControlUnit>();
    BenchDeliver();
    for (auto _ : state) {
        cMessagesPollLocker lock;
        panel->ResetControlUnit();
    }
    panel.reset();
    BenchDeliver();
}
BENCHMARK(BM_GenericPanelReset)->Setup(EnterBenchEnvironment<sFXControlUnitsBench>)->Unit(benchmark::kMicrosecond);

// ... against the panel built again.
void BM_GenericPanelRebuild(benchmark::State& state)
{
    BuildPanel<cTestFXControlUnit>(state, IFX_PROG_TREMOLO);
}
BENCHMARK(BM_GenericPanelRebuild)->Setup(EnterBenchEnvironment<sFXControlUnitsBench>)->Unit(benchmark::kMicrosecond);

// Allocations a tick, over the timed loop.
void CountAllocationsPerTick(benchmark::State& state)
{
    state.counters["allocations/tick"] =
        benchmark::Counter(double(cAllocationCounter::Count()) / double(std::max<int64_t>(1, state.iterations())));
}

// One level per tick into the echo LED's meter object, as the metering repeater sends it ...
void BM_MeterThroughPanelDriver(benchmark::State& state)
{
    gControlUnit->Run(IFX_PROG_ECHO);
    std::unique_ptr<cEchoControlUnit> panel = gControlUnit->Build<cEchoControlUnit>();
    BenchDeliver();
    const QByteArray name = cFXPanelBuilding::TapMeterName(panel.get(), true);
    cNetObject* meter = gRegistryRouter->FindObjectByName(name.constData());
    if (meter == nullptr) {
        state.SkipWithError("no meter object");
        return;
    }
    cKVNetMessage message;
    // A level and a "take it at once" flag of 0: through the meter's ballistics.
    message.SetLength(3);
    message.SetDataBufferUBYTE(0, 2);
    message.mMethod = cMeterNet::kLevelParameter;
    SWORD level = -6000;
    cAllocationCounter::Start();
    for (auto _ : state) {
        level = level > 0 ? -6000 : SWORD(level + 97);
        message.SetDataBufferUWORD(UWORD(level), 0);
        cMessagesPollLocker lock;
        meter->EntrypointMessage(message);
    }
    cAllocationCounter::Stop();
    CountAllocationsPerTick(state);
    panel.reset();
    BenchDeliver();
}
BENCHMARK(BM_MeterThroughPanelDriver)->Setup(EnterBenchEnvironment<sFXControlUnitsBench>)->Unit(benchmark::kNanosecond);

// ... against the level given straight to the meter widget.
void BM_MeterDirectWidget(benchmark::State& state)
{
    gControlUnit->Run(IFX_PROG_ECHO);
    std::unique_ptr<cEchoControlUnit> panel = gControlUnit->Build<cEchoControlUnit>();
    BenchDeliver();
    cMeterWidget* led = panel->GetLED();
    SWORD level = -6000;
    cAllocationCounter::Start();
    for (auto _ : state) {
        level = level > 0 ? -6000 : SWORD(level + 97);
        led->NewMeterValueLog(level, level);
    }
    cAllocationCounter::Stop();
    CountAllocationsPerTick(state);
    panel.reset();
    BenchDeliver();
}
BENCHMARK(BM_MeterDirectWidget)->Setup(EnterBenchEnvironment<sFXControlUnitsBench>)->Unit(benchmark::kNanosecond);

} // namespace

VANTOR_BENCHMARK_REPORT(1, [](cRatioReporter& reporter) {
    reporter.PrintRatio("echo panel / plain widgets", "BM_EchoPanelBuild", "BM_EchoPlainWidgets");
    reporter.PrintRatio("tape delay panel / plain widgets", "BM_TapeDelayPanelBuild", "BM_TapeDelayPlainWidgets");
    reporter.PrintRatio("generic panel rebuild / reset", "BM_GenericPanelRebuild", "BM_GenericPanelReset");
    reporter.PrintRatio("meter through the panel's driver / direct", "BM_MeterThroughPanelDriver",
                        "BM_MeterDirectWidget");
});
