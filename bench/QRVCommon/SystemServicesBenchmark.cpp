// The system services' hot paths beside baselines measured in the same run:
// - reporting an event to the running file logger from 1 and 4 threads, against building the same
//   record and pushing it into a mutex-guarded queue (target: within 1.5 times, and no heap
//   allocation per report: the "allocations" counter counts the whole process, logger thread
//   included, per report), and against a queued call per report carrying the record to a thread
//   of its own, as a queued signal per report would (the logger's batches must cost less);
// - the log server paging 10000 events, against joining the same lines into one QByteArray
//   (target: within 2 times);
// - packing a folder of 1002 files of 20 KB into a gzip-compressed tar, against zlib's compress2
//   of the same bytes at the same level (target: within 1.3 times).
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_ReportEvent|BM_PushIntoMutexQueue|BM_QueuedCallPerReport|BM_PageTenThousandEvents|BM_JoinTenThousandLines|BM_ArchiveDirectory|BM_Compress2SameBytes)(/|$)'

#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/EventLog/EventLogText.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVCommon/EventLog/FileEventLogger.h"
#include "QRVCommon/EventLog/TraceEvent.h"
#include "bench/support/BenchMain.h"
#include "tests/support/AllocationCounter.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr const char* kEventText = "Scene 12 recalled by User 3 at the surface";

// The logger as the program runs it: its controller's thread, its files in a folder of its own.
struct sRunningLogger
{
    sRunningLogger()
    {
        mLogger = new cFileEventLogger(QDir(mFolder.path()), "VantorEventLog.log", QDir(mFolder.path() + "/Export"));
        mController.reset(cEventLoggerController::InitEventLogger(mLogger));
    }
    QTemporaryDir mFolder;
    cFileEventLogger* mLogger = nullptr;
    std::unique_ptr<cEventLoggerController> mController;
};

std::unique_ptr<sRunningLogger> gLogger;

void CountAllocationsPerItem(benchmark::State& state, long allocations)
{
    state.counters["allocations"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations | benchmark::Counter::kAvgThreads);
}

void BM_ReportEvent(benchmark::State& state)
{
    if (state.thread_index() == 0) {
        gLogger = std::make_unique<sRunningLogger>();
        cAllocationCounter::Start();
    }
    for (auto _ : state)
        gLogger->mLogger->EventLoggerReportEvent(kEventText);
    if (state.thread_index() == 0) {
        cAllocationCounter::Stop();
        CountAllocationsPerItem(state, cAllocationCounter::Count());
        gLogger.reset();
    }
}
BENCHMARK(BM_ReportEvent)->Setup(LeaveBenchEnvironment)->Threads(1)->Threads(4)->UseRealTime();

// The baseline: the same fixed-size record, stamped and copied into a queue under a mutex that a
// consumer empties now and then, as the logger thread takes its batches.
struct sMutexQueue
{
    std::mutex mMutex;
    std::vector<sTraceEvent> mEvents;
};
std::unique_ptr<sMutexQueue> gQueue;

void BM_PushIntoMutexQueue(benchmark::State& state)
{
    if (state.thread_index() == 0) {
        gQueue = std::make_unique<sMutexQueue>();
        gQueue->mEvents.reserve(20000);
        cAllocationCounter::Start();
    }
    for (auto _ : state) {
        sTraceEvent event;
        event.mDateTime = QDateTime::currentDateTime();
        event.SetText(kEventText);
        event.mLevel = EventLogger::EVENT_LOG_EVENT;
        std::lock_guard<std::mutex> lock(gQueue->mMutex);
        if (gQueue->mEvents.size() >= 20000)
            gQueue->mEvents.clear();
        gQueue->mEvents.push_back(event);
    }
    if (state.thread_index() == 0) {
        cAllocationCounter::Stop();
        CountAllocationsPerItem(state, cAllocationCounter::Count());
        gQueue.reset();
    }
}
BENCHMARK(BM_PushIntoMutexQueue)->Setup(LeaveBenchEnvironment)->Threads(1)->Threads(4)->UseRealTime();

// The other baseline: each record posted to a receiver on a thread of its own, which appends it
// to a list, as a queued signal per report to the logger thread would.
struct sQueuedReceiver
{
    sQueuedReceiver()
    {
        mReceiver.moveToThread(&mThread);
        mThread.start();
        mEvents.reserve(20000);
    }
    ~sQueuedReceiver()
    {
        mThread.quit();
        mThread.wait();
    }
    QThread mThread;
    QObject mReceiver;
    std::vector<sTraceEvent> mEvents;
};
std::unique_ptr<sQueuedReceiver> gReceiver;

void BM_QueuedCallPerReport(benchmark::State& state)
{
    if (state.thread_index() == 0) {
        gReceiver = std::make_unique<sQueuedReceiver>();
        cAllocationCounter::Start();
    }
    for (auto _ : state) {
        sTraceEvent event;
        event.mDateTime = QDateTime::currentDateTime();
        event.SetText(kEventText);
        event.mLevel = EventLogger::EVENT_LOG_EVENT;
        sQueuedReceiver* receiver = gReceiver.get();
        QMetaObject::invokeMethod(
            &receiver->mReceiver,
            [receiver, event] {
                if (receiver->mEvents.size() >= 20000)
                    receiver->mEvents.clear();
                receiver->mEvents.push_back(event);
            },
            Qt::QueuedConnection);
    }
    if (state.thread_index() == 0) {
        cAllocationCounter::Stop();
        CountAllocationsPerItem(state, cAllocationCounter::Count());
        gReceiver.reset();
    }
}
BENCHMARK(BM_QueuedCallPerReport)->Setup(LeaveBenchEnvironment)->Threads(1)->Threads(4)->UseRealTime();

QList<sTraceEvent> TenThousandEvents()
{
    QList<sTraceEvent> events;
    const QDateTime start(QDate(2026, 12, 18), QTime(9, 0));
    for (int n = 0; n < 10000; ++n) {
        sTraceEvent event;
        event.mDateTime = start.addMSecs(n * 37);
        event.SetText(QByteArray("Event number ") + QByteArray::number(n) + " :: with & escapes");
        event.mLevel = n % 5;
        event.mValue = n;
        events.append(event);
    }
    return events;
}

void BM_PageTenThousandEvents(benchmark::State& state)
{
    const QList<sTraceEvent> events = TenThousandEvents();
    for (auto _ : state) {
        int pages = 0;
        cEventLogServer::ForEachPage(events, [&](const QByteArray& text, UWORD count, bool) {
            benchmark::DoNotOptimize(text.constData());
            pages += count > 0 ? 1 : 0;
        });
        benchmark::DoNotOptimize(pages);
    }
    state.SetItemsProcessed(state.iterations() * events.size());
}
BENCHMARK(BM_PageTenThousandEvents)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_JoinTenThousandLines(benchmark::State& state)
{
    const QList<sTraceEvent> events = TenThousandEvents();
    for (auto _ : state) {
        QByteArray lines;
        for (const sTraceEvent& event : events)
            AppendEventLine(lines, event);
        benchmark::DoNotOptimize(lines.constData());
    }
    state.SetItemsProcessed(state.iterations() * events.size());
}
BENCHMARK(BM_JoinTenThousandLines)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// 1002 files of 20 KB of text-like bytes, compressible as show files are.
struct sShowFolder
{
    static constexpr int kFiles = 1002;
    static constexpr int kFileBytes = 20 * 1024;

    sShowFolder()
    {
        QDir().mkpath(mRoot.path() + "/Show");
        quint32 seed = 12345;
        for (int file = 0; file < kFiles; ++file) {
            QByteArray bytes(kFileBytes, 0);
            for (int n = 0; n < kFileBytes; ++n) {
                seed = seed * 1103515245u + 12345u;
                bytes[n] = char("0123456789,\n  truefalse"[(seed >> 16) % 23]);
            }
            QFile out(mRoot.path() + QStringLiteral("/Show/File%1.dat").arg(file, 4, 10, QLatin1Char('0')));
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
            mAllBytes += bytes;
        }
    }
    QTemporaryDir mRoot;
    QByteArray mAllBytes;
};

void BM_ArchiveDirectory(benchmark::State& state)
{
    sShowFolder folder;
    const QString output = folder.mRoot.path() + "/Show.tar.gz";
    for (auto _ : state) {
        if (!cArchiveManager::ArchiveDirectory(folder.mRoot.path() + "/Show", output, COMPRESSION_GZIP, nullptr))
            state.SkipWithError("ArchiveDirectory failed");
    }
    state.SetBytesProcessed(state.iterations() * folder.mAllBytes.size());
    state.counters["ratio"] = double(QFileInfo(output).size()) / double(folder.mAllBytes.size());
}
BENCHMARK(BM_ArchiveDirectory)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Compress2SameBytes(benchmark::State& state)
{
    sShowFolder folder;
    std::vector<Bytef> out(compressBound(uLong(folder.mAllBytes.size())));
    uLongf written = 0;
    for (auto _ : state) {
        written = uLongf(out.size());
        // libarchive's gzip filter compresses at zlib's default level.
        if (compress2(out.data(), &written, reinterpret_cast<const Bytef*>(folder.mAllBytes.constData()),
                      uLong(folder.mAllBytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
            state.SkipWithError("compress2 failed");
    }
    state.SetBytesProcessed(state.iterations() * folder.mAllBytes.size());
    state.counters["ratio"] = double(written) / double(folder.mAllBytes.size());
}
BENCHMARK(BM_Compress2SameBytes)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
