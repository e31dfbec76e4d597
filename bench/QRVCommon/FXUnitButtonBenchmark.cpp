// The FX rack's buttons beside their baselines in the same run:
// - building the sixteen unit buttons on a cold FX image cache (just remade, every picture read
//   and decoded) and on a warm one, against sixteen plain widgets with the same text and meter
//   children and no pictures, drivers or links;
// - a meter value reaching a button's meter through its meter object, as the metering stream
//   delivers one per tick, against updating the meter widget directly; the "allocations"
//   counter counts the whole process per value and reads 0.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_SixteenButtonsColdCache|BM_SixteenButtonsWarmCache|BM_SixteenPlainWidgets|BM_MeterValueThroughButtonMeter|BM_MeterValueStraightIntoWidget)(/|$)'

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitButton.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RecordingNetObject.h"

#include <QApplication>
#include <QWidget>

#include <array>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr int kUnits = cFXUnit::kNumberOfFXUnits;

// The sixteen units over their point manager, as the holder's rack makes them, and the holder
// with the FX image cache it makes.
struct sBenchRack
{
    sBenchRack()
    {
        messaging.Initialise();
        cFXImages::InstallInUIManagerHolder();
        cUIManagerHolder::Instance()->RecreateImageCaches();
        points = std::make_unique<cAudioSendReceivePointManager>();
        cMessagesPollLocker lock;
        // The metering repeater the buttons' meters link to, with every meter parameter.
        repeater = std::make_unique<cRecordingNetObject>("Metering Repeater", 0x2000);
        for (int n = 0; n < kUnits; ++n)
            units[size_t(n)] = std::make_unique<cFXUnit>(UBYTE(n), points.get());
    }
    ~sBenchRack()
    {
        {
            cMessagesPollLocker lock;
            for (auto& unit : units)
                unit.reset();
            points.reset();
            repeater.reset();
        }
        gRegistryRouter->DiscardQueuedMessages();
        cUIManagerHolder::DeleteInstance();
        BenchDeliver();
        messaging.Uninitialise();
    }

    std::unique_ptr<QWidget> BuildButtons()
    {
        auto parent = std::make_unique<QWidget>();
        for (auto& unit : units)
            new cFXUnitButton(&selections, unit.get(), cControlData(&screen), parent.get());
        return parent;
    }

    struct sNoSelections : cFXUnitParent
    {
        void FXUnitSelected(UBYTE, bool) override {}
    } selections;
    cMessagingRunTime messaging{BenchMessaging()};
    // The editor's screen, so the meters are named with its prefix.
    cControlData::cControlDataInternal screen{nullptr, QFlags<cControlData::ControlFlags>(), TOUCH_SCREEN_UNIFIED,
                                              nullptr};
    std::unique_ptr<cRecordingNetObject> repeater;
    std::unique_ptr<cAudioSendReceivePointManager> points;
    std::array<std::unique_ptr<cFXUnit>, kUnits> units;
};

sBenchRack* gRack = nullptr;

// What the benchmarks run in: the project's looks and the FX rack whose buttons they build.
struct sFXUnitButtonBench
{
    sFXUnitButtonBench() { gRack = &rack; }
    ~sFXUnitButtonBench() { gRack = nullptr; }
    const cUILooks looks{ProjectLooks()};
    sBenchRack rack;
};

void BM_SixteenButtonsColdCache(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        cUIManagerHolder::Instance()->RecreateImageCaches();
        state.ResumeTiming();
        std::unique_ptr<QWidget> buttons = gRack->BuildButtons();
        BenchDeliver();
        benchmark::DoNotOptimize(buttons.get());
        buttons.reset();
        BenchDeliver();
    }
    state.counters["reads"] = benchmark::Counter(
        double(cUIManagerHolder::Instance()->GetFXImages()->GetResourceReadCount()), benchmark::Counter::kDefaults);
}
BENCHMARK(BM_SixteenButtonsColdCache)->Setup(EnterBenchEnvironment<sFXUnitButtonBench>)->Unit(benchmark::kMillisecond);

void BM_SixteenButtonsWarmCache(benchmark::State& state)
{
    gRack->BuildButtons().reset();
    BenchDeliver();
    const int reads = cUIManagerHolder::Instance()->GetFXImages()->GetResourceReadCount();
    for (auto _ : state) {
        std::unique_ptr<QWidget> buttons = gRack->BuildButtons();
        BenchDeliver();
        benchmark::DoNotOptimize(buttons.get());
        buttons.reset();
        BenchDeliver();
    }
    state.counters["reads"] = benchmark::Counter(
        double(cUIManagerHolder::Instance()->GetFXImages()->GetResourceReadCount() - reads),
        benchmark::Counter::kDefaults);
}
BENCHMARK(BM_SixteenButtonsWarmCache)->Setup(EnterBenchEnvironment<sFXUnitButtonBench>)->Unit(benchmark::kMillisecond);

// The same children at the same places: three texts and two meters, nothing linked.
void BM_SixteenPlainWidgets(benchmark::State& state)
{
    const cFontManager* fonts = cFontManager::Instance();
    for (auto _ : state) {
        auto parent = std::make_unique<QWidget>();
        for (int n = 0; n < kUnits; ++n) {
            auto* widget = new QWidget(parent.get());
            widget->setFixedSize(92, 78);
            (new cTextDisplay(QString::number(n + 1), fonts->mBlack16, widget))->setGeometry(1, 0, 24, 45);
            (new cTextDisplay(QStringLiteral("Bus"), fonts->mWhite8DemiBold, widget))->setGeometry(0, 49, 90, 12);
            (new cTextDisplay(QStringLiteral("Empty Rack"), fonts->mWhite8DemiBold, widget))->setGeometry(0, 62, 90, 12);
            for (int x : {81, 86}) {
                auto* meter = new cMeterWidget(widget);
                meter->setGeometry(x, 0, 6, 45);
                meter->Init(-12288, 0, METER_STYLE_DEFAULT, nullptr, 4608);
            }
        }
        benchmark::DoNotOptimize(parent.get());
    }
}
BENCHMARK(BM_SixteenPlainWidgets)->Setup(EnterBenchEnvironment<sFXUnitButtonBench>)->Unit(benchmark::kMillisecond);

// One level per tick into the first button's left meter: through the meter object, as the
// repeater's message arrives, or straight into the widget.
void FeedLevels(benchmark::State& state, bool throughMeterObject)
{
    std::unique_ptr<QWidget> buttons = gRack->BuildButtons();
    BenchDeliver();
    auto* button = buttons->findChild<cFXUnitButton*>();
    cMeterWidget* meter = button->GetLeftMeter();
    cNetObject* object = gRegistryRouter->FindObjectByName("Un FX Unit 01 Button Meter Left");
    if (object == nullptr) {
        state.SkipWithError("the button's meter object is not there");
        return;
    }
    cKVNetMessage message(3);
    message.mMethod = cMeterNet::kLevelParameter;
    message.SetDataBufferUBYTE(0, 2);
    long allocations = 0;
    int tick = 0;
    for (auto _ : state) {
        const SWORD level = SWORD((++tick & 15) * -512);
        cAllocationCounter::Start();
        if (throughMeterObject) {
            message.SetDataBufferSWORD(level, 0);
            gRegistryRouter->MessagesPollLock();
            object->EntrypointMessage(message);
            gRegistryRouter->MessagesPollUnLock();
        } else {
            meter->NewMeterValueLog(level, level);
        }
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    buttons.reset();
    BenchDeliver();
}

void BM_MeterValueThroughButtonMeter(benchmark::State& state)
{
    FeedLevels(state, true);
}
BENCHMARK(BM_MeterValueThroughButtonMeter)->Setup(EnterBenchEnvironment<sFXUnitButtonBench>);

void BM_MeterValueStraightIntoWidget(benchmark::State& state)
{
    FeedLevels(state, false);
}
BENCHMARK(BM_MeterValueStraightIntoWidget)->Setup(EnterBenchEnvironment<sFXUnitButtonBench>);

} // namespace

VANTOR_BENCHMARK_REPORT(1, [](cRatioReporter& reporter) {
    reporter.PrintRatio("sixteen buttons, cold cache / plain widgets", "BM_SixteenButtonsColdCache",
                        "BM_SixteenPlainWidgets");
    reporter.PrintRatio("sixteen buttons, warm cache / plain widgets", "BM_SixteenButtonsWarmCache",
                        "BM_SixteenPlainWidgets");
    reporter.PrintRatio("meter value: through the meter object / straight", "BM_MeterValueThroughButtonMeter",
                        "BM_MeterValueStraightIntoWidget");
});
