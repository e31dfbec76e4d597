// What a visit of every screen keeps: in this process, one offline pass, then cycles of every
// screen key, every page a screen state picks and every block of a channel's processing screen,
// each with every tab of every tab bar it shows, nested tabs included. The heap in use (after
// malloc_trim) is read at the end of each cycle, before and after the QML engine collects its
// garbage; after the warm-up cycles, which fill the forms made on first need and the caches, a
// cycle should keep nothing the collector cannot take.
//
//   BM_ScreenCycleHeap   bytes of heap per cycle after the warm-up, against the goal of under
//                        1 kB a cycle; the baseline is the same reading over as many cycles of
//                        the event loop alone (at most ten), on the screen the cycles end on
//
// Beside the heap, the resident set after each cycle (counted from the first, warm-up included),
// with its anonymous, file and shared parts and what malloc holds from the system: the growth a
// cycle from cycle 20 to 100, and from 100 to the last, tells a slow leak from a settling one,
// and the parts tell where it lives (the heap, the QML engine's own pages, shared images).
//
// Arguments after the benchmark's own: --cycles=N (20), --warmup=N (15). The warm-up is long: the
// heap still took two steps of 1 MiB as late as the fifteenth cycle, and none after them. For the
// long reading: --warmup=15 --cycles=485, 500 cycles in all (some 50 minutes). One such run: the
// resident set grew 89 kB a cycle from cycle 20 to 100 and 2.8 kB from 100 to 500 (1,093.8 MB at
// cycle 135 and 1,093.9 MB at 500), all of it anonymous; the heap in use fell over the run and the
// heap kept came to 98 B a cycle, while what malloc held rose by 24 kB and then 0.7 kB a cycle.
// Nothing the cycles keep explains the early rise: the heap in use did not grow and the QML
// engine's own heap (QV4_MM_STATS) stayed at 10.7 MB; the large mappings that come and go are
// malloc's (paint buffers of pixmaps above its mmap threshold), so the rise is most likely pages
// of what malloc holds becoming resident as the transient allocations settle.

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "bench/QRVEditor/EditorPassBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

int gCycles = 20;
int gWarmup = 15;
constexpr double kGoalBytesPerCycle = 1024;

// The heap in use, with what is free handed back first so it does not count.
double HeapInUse()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks);
}

// The resident set of this process and its parts, in kB, and what malloc holds from the system.
struct sResident
{
    double mTotal = 0;
    double mAnonymous = 0;
    double mFile = 0;
    double mShared = 0;
    double mMallocHeld = 0;
};

sResident Resident()
{
    sResident resident;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            const auto field = [&](const char* name, double& value) {
                if (line.startsWith(name))
                    value = line.mid(int(std::strlen(name))).trimmed().split(' ').first().toDouble();
            };
            field("VmRSS:", resident.mTotal);
            field("RssAnon:", resident.mAnonymous);
            field("RssFile:", resident.mFile);
            field("RssShmem:", resident.mShared);
        }
    }
    const struct mallinfo2 info = mallinfo2();
    resident.mMallocHeld = double(info.arena + info.hblkhd) / 1024.0;
    return resident;
}

// kB a cycle between two cycles (counted from 1), when both were read.
double GrowthPerCycle(const std::vector<sResident>& readings, double sResident::*part, int from, int to)
{
    if (from < 1 || to <= from || size_t(to) > readings.size())
        return 0;
    return (readings[size_t(to - 1)].*part - readings[size_t(from - 1)].*part) / double(to - from);
}

// The same once the QML engine has collected its garbage and the objects let go later are gone:
// what the screens really keep, not what the collector has yet to take.
double HeapKept()
{
    if (QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine())
        engine->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return HeapInUse();
}

// Every visible tab of every tab bar shown in the window, pressed in turn; the tab bars a tab
// shows are walked in their turn, each once a cycle.
void VisitTabs(QWidget& window, QSet<cTabControllerAbstractQWidget*>& walked, int depth)
{
    if (depth > 3)
        return;
    std::vector<QPointer<cTabControllerAbstractQWidget>> shown;
    for (cTabControllerAbstractQWidget* controller : window.findChildren<cTabControllerAbstractQWidget*>())
        if (controller->isVisible() && !walked.contains(controller)) {
            walked.insert(controller);
            shown.emplace_back(controller);
        }
    for (const QPointer<cTabControllerAbstractQWidget>& controller : shown) {
        if (controller == nullptr || controller->GetActiveTabGroup() == nullptr)
            continue;
        const QList<cTab*> tabs = controller->GetActiveTabGroup()->GetTabs();
        for (int index = 0; index < tabs.size() && controller != nullptr; ++index) {
            if (!tabs.at(index)->IsVisible())
                continue;
            controller->RequestTabChange(UBYTE(index));
            Look(30);
            VisitTabs(window, walked, depth + 1);
        }
    }
}

void VisitEveryScreen(cUserInterfaceDialog& window)
{
    auto visit = [&](const std::function<void()>& show) {
        show();
        Look(60);
        QSet<cTabControllerAbstractQWidget*> walked;
        VisitTabs(*window.window(), walked, 0);
    };
    for (int key = TFT_STATE_PROCESSING; key <= TFT_STATE_HOME; ++key)
        visit([&] { window.SetTFTState(eTFTSwitchStates(key)); });
    // Every state that leads to a page: 0 asks for the USB audio page, which this surface has
    // not, and 6 changes no screen.
    for (int screen = SCREEN_STATE_DIMMER; screen <= SCREEN_STATE_LAST; ++screen)
        if (screen != 6)
            visit([&] { window.SetScreenState(eScreenState(screen)); });
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    if (channels != nullptr && !channels->GetAllInputChannels().isEmpty()) {
        window.SetTFTState(TFT_STATE_PROCESSING);
        window.ChangeChannel(channels->GetAllInputChannels().first());
        Look(100);
        for (int block = PROCESSING_STATE_PREAMP; block <= PROCESSING_STATE_FILTERS; ++block)
            visit([&] { window.ChangeProccessingTab(eProcessingState(block)); });
    }
    window.ShowHomeScreen();
    Look(100);
}

// The bytes a cycle keeps: the median of the slopes between every two readings. A buffer of some
// 190 kB that one cycle leaves and the next takes back would decide a least-squares slope; it
// moves the median very little.
double Slope(const std::vector<double>& readings)
{
    std::vector<double> slopes;
    for (size_t i = 0; i < readings.size(); ++i)
        for (size_t j = i + 1; j < readings.size(); ++j)
            slopes.push_back((readings[j] - readings[i]) / double(j - i));
    if (slopes.empty())
        return 0;
    const auto middle = slopes.begin() + std::ptrdiff_t(slopes.size() / 2);
    std::nth_element(slopes.begin(), middle, slopes.end());
    return *middle;
}

struct sFigures
{
    double mCycleBytes = 0;
    double mUncollectedBytes = 0;
    double mIdleBytes = 0;
    double mCycleSeconds = 0;
    double mHeapAfterWarmupMB = 0;
    std::vector<sResident> mResident;
};
sFigures gFigures;
constexpr int kSettledCycle = 20;
constexpr int kLateCycle = 100;

void BM_ScreenCycleHeap(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<double> cycles;
        std::vector<double> uncollected;
        std::vector<double> idle;
        std::vector<sResident>& resident = gFigures.mResident;
        RunConnectedPass([&](cUserInterfaceDialog& window) {
            Look(2000);
            for (int cycle = 0; cycle < gWarmup; ++cycle) {
                VisitEveryScreen(window);
                HeapKept();
                resident.push_back(Resident());
            }
            gFigures.mHeapAfterWarmupMB = HeapKept() / 1048576.0;
            QElapsedTimer measured;
            measured.start();
            for (int cycle = 0; cycle <= gCycles; ++cycle) {
                if (cycle > 0)
                    VisitEveryScreen(window);
                uncollected.push_back(HeapInUse());
                cycles.push_back(HeapKept());
                if (cycle > 0)
                    resident.push_back(Resident());
                const sResident now = Resident();
                std::fprintf(stderr,
                             "cycle %d: %.0f bytes in use, %.0f once collected; resident %.0f kB (anonymous %.0f, "
                             "file %.0f, shared %.0f), malloc holds %.0f kB\n",
                             gWarmup + cycle, uncollected.back(), cycles.back(), now.mTotal, now.mAnonymous,
                             now.mFile, now.mShared, now.mMallocHeld);
            }
            gFigures.mCycleSeconds = measured.nsecsElapsed() / 1e9 / gCycles;
            // As long as a cycle, on the Home screen.
            for (int cycle = 0; cycle <= std::min(gCycles / 3, 10); ++cycle) {
                if (cycle > 0)
                    Look(int(gFigures.mCycleSeconds * 1000));
                idle.push_back(HeapKept());
            }
        });
        if (cycles.size() < 2) {
            state.SkipWithError("the program did not connect");
            break;
        }
        gFigures.mCycleBytes = Slope(cycles);
        gFigures.mUncollectedBytes = Slope(uncollected);
        gFigures.mIdleBytes = Slope(idle);
        state.SetIterationTime(gFigures.mCycleSeconds);
        state.counters["bytes_per_cycle"] = gFigures.mCycleBytes;
        state.counters["uncollected_bytes_per_cycle"] = gFigures.mUncollectedBytes;
        state.counters["bytes_per_idle_cycle"] = gFigures.mIdleBytes;
        state.counters["heap_after_warmup_MB"] = gFigures.mHeapAfterWarmupMB;
        state.counters["kept_over_cycles_kB"] = (cycles.back() - cycles.front()) / 1024.0;
        const int last = int(resident.size());
        state.counters["resident_kB_per_cycle_20_to_100"] =
            GrowthPerCycle(resident, &sResident::mTotal, kSettledCycle, kLateCycle);
        state.counters["resident_kB_per_cycle_100_to_last"] =
            GrowthPerCycle(resident, &sResident::mTotal, kLateCycle, last);
    }
}

// The resident set's growth a cycle over the two spans, whole and by part.
void PrintResidentGrowth()
{
    const std::vector<sResident>& resident = gFigures.mResident;
    const int last = int(resident.size());
    const struct
    {
        const char* mName;
        double sResident::*mPart;
    } parts[] = {
        {"resident set", &sResident::mTotal},     {"  anonymous", &sResident::mAnonymous},
        {"  file-backed", &sResident::mFile},     {"  shared", &sResident::mShared},
        {"  held by malloc", &sResident::mMallocHeld},
    };
    for (const auto& span : {std::make_pair(kSettledCycle, kLateCycle), std::make_pair(kLateCycle, last)}) {
        if (span.second > last || span.second <= span.first) {
            std::printf("resident growth from cycle %d: not read (%d cycles ran)\n", span.first, last);
            continue;
        }
        std::printf("resident growth from cycle %d to %d, a cycle:\n", span.first, span.second);
        for (const auto& part : parts)
            std::printf("  %-20s %8.1f kB\n", part.mName,
                        GrowthPerCycle(resident, part.mPart, span.first, span.second));
    }
}

// Takes this program's own arguments out of argv before the benchmark library sees them.
void TakeOwnArguments(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--cycles=", 9) == 0)
            gCycles = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--warmup=", 9) == 0)
            gWarmup = std::max(0, std::atoi(argv[i] + 9));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

} // namespace

BENCHMARK(BM_ScreenCycleHeap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    TakeOwnArguments(argc, argv);
    return RunEditorBenchmarks(argc, argv, [] {
        benchmark::RunSpecifiedBenchmarks();
        std::printf("%-44s %8.0f B against %.0f B: %s (event loop alone: %.0f B a cycle; before the QML "
                    "collector: %.0f B a cycle)\n",
                    "heap kept per screen cycle after the warm-up", gFigures.mCycleBytes, kGoalBytesPerCycle,
                    gFigures.mCycleBytes < kGoalBytesPerCycle ? "met" : "MISSED", gFigures.mIdleBytes,
                    gFigures.mUncollectedBytes);
        PrintResidentGrowth();
    });
}
