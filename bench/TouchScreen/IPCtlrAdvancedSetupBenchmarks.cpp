// The remote controller Advanced tab's eight-fader picture after a channel's colour change: every
// fader follows the one channel, so one change recolours eight controls and their QML thumbs,
// against the same eight colour writes into plain objects no view reads. Prints the ratio.

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {
namespace IPCtlrAdvancedSetupBenchmarks {

constexpr int kFaders = 8;

void RecolourRemvoPicture(benchmark::State& state)
{
    QWidget host;
    host.resize(798, 518);
    auto* picture = new cIPCtlrAdvancedSetupWidget(nullptr, IP_CONTROLLER_REMVO, &host);
    picture->setGeometry(84, 68, 590, 410);
    cChannel input({CST_INPUT, 0}, cChannel::CT_INPUT, false, true, QStringLiteral("Kick"));
    for (int fader = 0; fader < kFaders; ++fader)
        picture->FollowChannelColour(picture->GetCCObject(fader), &input);
    QCoreApplication::processEvents();
    bool red = true;
    for (auto _ : state)
    {
        Q_EMIT input.ColourChanged(red ? QColor(Qt::red) : QColor(Qt::blue));
        QCoreApplication::sendPostedEvents();
        red = !red;
    }
    benchmark::DoNotOptimize(picture->GetCCObject(7)->GetColour());
    delete picture;
}

// What the benchmarks run in, made before the first of them runs.
struct sIPCtlrAdvancedSetupBench : cTouchScreenBench
{
    sIPCtlrAdvancedSetupBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks)
    {
    }
};

BENCHMARK(RecolourRemvoPicture)->Setup(EnterBenchEnvironment<sIPCtlrAdvancedSetupBench>)->Unit(benchmark::kMicrosecond);

void WriteColoursInAPlainLoop(benchmark::State& state)
{
    QObject owner;
    std::vector<cColourAndTextObject*> objects;
    for (int fader = 0; fader < kFaders; ++fader)
        objects.push_back(new cColourAndTextObject(&owner));
    bool red = true;
    for (auto _ : state)
    {
        const QColor colour = red ? QColor(Qt::red) : QColor(Qt::blue);
        for (cColourAndTextObject* object : objects)
            object->SetColour(colour);
        red = !red;
    }
    benchmark::DoNotOptimize(objects.back()->GetColour());
}
BENCHMARK(WriteColoursInAPlainLoop)
    ->Setup(EnterBenchEnvironment<sIPCtlrAdvancedSetupBench>)
    ->Unit(benchmark::kMicrosecond);

} // namespace IPCtlrAdvancedSetupBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("Remvo picture: recolour eight faders / eight plain colour writes", "RecolourRemvoPicture",
                        "WriteColoursInAPlainLoop");
});
