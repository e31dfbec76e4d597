// The bank overview of a unified touch screen on a messaging run with the full mixer's channels:
// a layer change of its twelve input strips (the slots' new channels, every strip's old links
// removed and its new ones queued, the QML bindings updated) against as many plain property
// writes; and a meter level through an input strip's channel meter driver, as its net object hands
// it over on every metering tick (the driver's signals and the strip's QML meter bindings), against
// a direct property write, each counting its heap allocations per tick. Prints the ratios at the
// end.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelInputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QObject>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace MultiChannelBankBenchmarks {

constexpr int kStrips = 12;

// The full mixer's channels, and a bank switcher client of a VaroA's banks whose left bank shows
// inputs 1 to 12 on layer 0 and 13 to 24 on layer 1.
class cBankOfInputs
{
public:
    cBankOfInputs()
        : mChannels(nullptr, BenchFullConfiguration(), {})
        , mScreen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
    {
        mLayout.SetUnitType(UNIT_TYPE_VARO_A);
        {
            cMessagesPollLocker lock;
            mBanks = std::make_unique<cUIBankSwitcherManager>(&mLayout, "Bench UI Bank Switcher Manager");
        }
        for (UBYTE layer = 0; layer < 2; ++layer) {
            QList<sChannelStripKey> keys;
            for (int strip = 0; strip < kStrips; ++strip)
                keys << sChannelStripKey{CST_INPUT, UBYTE(layer * kStrips + strip)};
            mBanks->SetVisibleChannelStripKeys(BANK_LEFT, layer, keys);
        }
        cUIManagerHolder::Instance()->SetChannelManager(&mChannels);
        cUIManagerHolder::Instance()->SetBankSwitcherManager(mBanks.get());
        mWidget = std::make_unique<cMultiChannelWidget>(nullptr);
        mWidget->resize(770, 540);
        QCoreApplication::processEvents();
    }
    ~cBankOfInputs()
    {
        mWidget.reset();
        cUIManagerHolder::Instance()->SetBankSwitcherManager(nullptr);
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        {
            cMessagesPollLocker lock;
            mBanks.reset();
        }
        mScreen.DestroyControlData();
    }

    cChannelManager mChannels;
    cControlData mScreen;
    cSurfaceHardwareDiscoveryBase mLayout;
    std::unique_ptr<cUIBankSwitcherManager> mBanks;
    std::unique_ptr<cMultiChannelWidget> mWidget;
};

void ChangeLayerOfTwelveInputStrips(benchmark::State& state)
{
    cBankOfInputs bank;
    UBYTE layer = 0;
    for (auto _ : state) {
        layer = UBYTE(1 - layer);
        bank.mWidget->ReleaseUpdateThrottle();
        bank.mWidget->BankSwitcherLayerPressed(BANK_LEFT, layer);
        benchmark::DoNotOptimize(bank.mWidget->GetSlotChannel(0));
    }
}

// What the benchmarks run in: the touch screen's looks and its meta types.
struct sMultiChannelBankBench : cTouchScreenBench
{
    sMultiChannelBankBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks, [] { RegisterTouchScreenMetaTypes(); })
    {
    }
};

BENCHMARK(ChangeLayerOfTwelveInputStrips)
    ->Setup(EnterBenchEnvironment<sMultiChannelBankBench>)
    ->Unit(benchmark::kMicrosecond);

// The baseline: twelve plain Qt property writes, each with its notification.
class cPlainStrip : public QObject
{
public:
    void Write(int value)
    {
        setProperty("channel", value);
    }
};

void WriteTwelveProperties(benchmark::State& state)
{
    cPlainStrip strips[kStrips];
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (cPlainStrip& strip : strips)
            strip.Write(value);
    }
}
BENCHMARK(WriteTwelveProperties)->Setup(EnterBenchEnvironment<sMultiChannelBankBench>)->Unit(benchmark::kMicrosecond);

SWORD LevelOf(long tick)
{
    return SWORD(-20 * 256 + (tick & 7) * 128);
}

void CountAllocations(benchmark::State& state, long allocations)
{
    state.counters["allocations/tick"] = double(allocations) / double(state.iterations());
}

// The strips are the slots' items, not their QML parents' children: found down the item tree.
const cMultiChannelInputStripBackEnd* FindBackEnd(const QQuickItem* item, int stripIndex)
{
    if (item == nullptr)
        return nullptr;
    for (const cMultiChannelInputStripBackEnd* backEnd :
         item->findChildren<cMultiChannelInputStripBackEnd*>(QString(), Qt::FindDirectChildrenOnly))
        if (backEnd->stripIndex() == stripIndex)
            return backEnd;
    for (const QQuickItem* child : item->childItems())
        if (const cMultiChannelInputStripBackEnd* found = FindBackEnd(child, stripIndex))
            return found;
    return nullptr;
}

// One tick's level and peak for the first strip's channel meter, through the driver its QML
// handed its back end.
void MeterTickThroughAStripDriver(benchmark::State& state)
{
    cBankOfInputs bank;
    bank.mWidget->ReleaseUpdateThrottle();
    bank.mWidget->BankSwitcherLayerPressed(BANK_LEFT, 1);
    bank.mWidget->ReleaseUpdateThrottle();
    QCoreApplication::processEvents();
    cQtSignalSlotMeterDriver* meter = nullptr;
    if (const auto* backEnd = FindBackEnd(bank.mWidget->rootObject(), 0))
        meter = backEnd->channelMeterLeftDriver();
    if (meter == nullptr) {
        state.SkipWithError("no strip meter");
        return;
    }
    long tick = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        ++tick;
        meter->NewMeterValueLog(LevelOf(tick), LevelOf(tick + 1));
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(MeterTickThroughAStripDriver)->Setup(EnterBenchEnvironment<sMultiChannelBankBench>);

// The baseline: one plain Qt property write with its notification.
void WriteOneProperty(benchmark::State& state)
{
    cPlainStrip strip;
    long tick = 0;
    strip.Write(0);
    cAllocationCounter::Start();
    for (auto _ : state)
        strip.Write(LevelOf(++tick));
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(WriteOneProperty)->Setup(EnterBenchEnvironment<sMultiChannelBankBench>);

} // namespace MultiChannelBankBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a layer change of twelve input strips / twelve plain property writes",
                        "ChangeLayerOfTwelveInputStrips", "WriteTwelveProperties");
    reporter.PrintRatio("a meter tick through a strip's driver / one plain property write",
                        "MeterTickThroughAStripDriver", "WriteOneProperty");
});
