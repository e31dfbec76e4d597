// The Preamp tab's wireless receiver panel taking a burst of level reports from its receiver
// mirror (RF, RMS and peak level of its channel, and the same of the receiver's other channels),
// against feeding the same levels straight into two bare meters. Counted per report: the
// allocations (none expected) and the panel's texts that changed (none: only the meters move).
//
//   build/bench/TouchScreen/TouchScreenBenchmarks
//     --benchmark_filter='^(BM_ReceiverPanelTakesALevelBurst|BM_TwoBareMetersTakeTheSameLevels)(/|$)'

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDevicePreampPanel.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace ExternalDevicePanelBenchmarks {

constexpr int kReportsPerBurst = 64;

// A rack receiver slot that only lets the mirror link to it.
class cRackSlot : public cNetObject
{
public:
    explicit cRackSlot(const char* name)
        : cNetObject(name, 72, false, false)
    {
    }
    ~cRackSlot() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// The levels of report i: every channel's three levels, moving each time.
void Report(cUIExternalDevice& mirror, int i)
{
    for (UBYTE channel = 0; channel < cUIExternalDevice::kNumberOfChannels; ++channel) {
        mirror.SetRFLevel(channel, SWORD(-90 + (i + channel) % 60));
        mirror.SetRMSAudioLevel(channel, SLONG(-50 + (i * 3 + channel) % 45));
        mirror.SetPeakAudioLevel(channel, SLONG(-40 + (i * 5 + channel) % 40));
    }
}

void BM_ReceiverPanelTakesALevelBurst(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    auto slot = std::make_unique<cRackSlot>("External Device 001");
    auto mirror = std::make_unique<cUIExternalDevice>("UI External Device 1", 0);
    BenchDeliver();
    mirror->SetConnected(true);
    mirror->SetNodeName(QStringLiteral("Stage"));
    mirror->SetChannelValidity(0, true);
    mirror->SetChannelName(0, QStringLiteral("Lead"));

    QWidget host;
    auto* panel = new cExternalDevicePreampPanel(&host, nullptr);
    panel->Subscribe(true, mirror.get());
    panel->setEnabled(true);
    host.show();
    QCoreApplication::processEvents();
    long textChanges = 0;
    for (cTextDisplay* text : panel->findChildren<cTextDisplay*>())
        QObject::connect(text, &cTextDisplay::TextChanged, [&textChanges] { ++textChanges; });

    long allocations = 0;
    long reports = 0;
    int i = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        for (int report = 0; report < kReportsPerBurst; ++report)
            Report(*mirror, i++);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        reports += kReportsPerBurst;
    }
    state.counters["allocations per report"] = benchmark::Counter(reports > 0 ? double(allocations) / double(reports) : 0);
    state.counters["text changes"] = benchmark::Counter(double(textChanges));
    panel->Subscribe(false, mirror.get());
    delete panel;
    {
        cMessagesPollLocker lock;
        mirror.reset();
    }
    slot.reset();
    BenchDeliver();
}

// What the benchmarks run in: the holder they make, deleted before another source's benchmarks.
struct sExternalDevicePanelBench : cTouchScreenBench
{
    sExternalDevicePanelBench()
        : cTouchScreenBench(eTouchScreenBench::kPlain)
    {
    }
};

BENCHMARK(BM_ReceiverPanelTakesALevelBurst)
    ->Setup(EnterBenchEnvironment<sExternalDevicePanelBench>)
    ->Unit(benchmark::kMicrosecond);

// The least a burst can do: the same levels straight into two meters set up like the panel's.
void BM_TwoBareMetersTakeTheSameLevels(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    QWidget host;
    auto* rf = new cMeterWidget(&host);
    auto* audio = new cMeterWidget(&host);
    rf->setGeometry(0, 0, 16, 105);
    audio->setGeometry(20, 0, 16, 85);
    rf->Init(-25600, 0, eMeterStyle(12), nullptr, 4608);
    audio->Init(-12800, 0, eMeterStyle(1), nullptr, 4608);
    host.show();
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        for (int report = 0; report < kReportsPerBurst; ++report, ++i) {
            const SWORD level = SWORD((-90 + i % 60) * 256);
            rf->NewMeterValueLog(level, level);
            audio->NewMeterValueLog(SWORD((-50 + (i * 3) % 45) * 256), SWORD((-40 + (i * 5) % 40) * 256));
        }
    }
}
BENCHMARK(BM_TwoBareMetersTakeTheSameLevels)
    ->Setup(EnterBenchEnvironment<sExternalDevicePanelBench>)
    ->Unit(benchmark::kMicrosecond);

} // namespace ExternalDevicePanelBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("receiver panel: level burst / two bare meters", "BM_ReceiverPanelTakesALevelBurst",
                        "BM_TwoBareMetersTakeTheSameLevels");
});
