// Storing a show of 1002 full scene files through the "Show File Manager", request to 0x1003,
// beside the work a tar program would do with the same finished tree (the archive manager packing
// every scene file, then the tree); and a full offline recall, request to 0x100B, beside setting
// the same 1002 scenes read from the same show through the scene front end alone. The counters
// "longestGuiEventMs" (the longest the event loop was held by one event during a store) and
// "sceneCompressionMs" (the longest one scene file's compression) give the GUI thread's worst
// wait against one scene's compression. The recall, which extracts and checks its show on a worker
// and answers the request once that is done, is timed beside an extraction of the same show under
// the messages-poll lock followed by the recall, each with the longest hold of that lock. Last, a
// show's scene archives unpacked with one scene's limits beside a whole show's.

#include "QRVCommon/Archive/ArchiveExtractLimits.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOnce.h"
#include "KVNet/Core/Syscall.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"
#include "tests/support/PollLockProbe.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// About what a rack scene of a full mixer configuration holds.
constexpr ULONG kSceneStatusBytes = 48 * 1024;

std::unique_ptr<cShowFixture> gShows;

cShowFixture& Shows()
{
    if (gShows == nullptr) {
        gShows = std::make_unique<cShowFixture>(kSceneStatusBytes);
        gShows->Build();
        // Gone before the application that its objects need.
        qAddPostRoutine([] { gShows.reset(); });
    }
    return *gShows;
}

bool StoreShow(cShowFixture& shows, const char* name)
{
    shows.mClient.ClearReceived();
    shows.Command(cShowFileManager::CMD_ARCHIVE, UserKey(name));
    return shows.RunUntil([&] { return !shows.Received(cShowFileManager::P_ARCHIVE_COMPLETE).empty(); }) &&
           shows.LastByte(cShowFileManager::P_ARCHIVE_COMPLETE) == cShowFileManager::ARCHIVE_STORED;
}

void RemoveShow(cShowFixture& shows, const char* name)
{
    shows.Command(cShowFileManager::CMD_DELETE, UserKey(name));
}

void BM_StoreShow(benchmark::State& state)
{
    cShowFixture& shows = Shows();
    shows.mLongestEventMs = 0;
    for (auto _ : state) {
        if (!StoreShow(shows, "Bench")) {
            state.SkipWithError("the show was not stored");
            return;
        }
        state.PauseTiming();
        RemoveShow(shows, "Bench");
        state.ResumeTiming();
    }
    state.counters["longestGuiEventMs"] = double(shows.mLongestEventMs);
}

// A show's tree as its members leave it before compression: every scene a plain file.
QString FinishedTree(cShowFixture& shows)
{
    const QString tree = shows.Folder("Finished");
    if (QDir(tree).exists())
        return tree;
    if (!StoreShow(shows, "Finished"))
        return QString();
    cArchiveManager::Extract(shows.UserShows() + "Finished.tar.gz", tree, sArchiveExtractLimits::ForShow());
    RemoveShow(shows, "Finished");
    QDirIterator scenes(tree + "/Show/Scenes", {"*Scene*.tar.gz"}, QDir::Files);
    while (scenes.hasNext()) {
        const QString scene = scenes.next();
        cArchiveManager::Extract(scene, QFileInfo(scene).absolutePath(), sArchiveExtractLimits::ForShow());
        QFile::remove(scene);
    }
    return tree;
}

void CopyTree(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

void BM_PackFinishedTree(benchmark::State& state)
{
    cShowFixture& shows = Shows();
    const QString tree = FinishedTree(shows);
    const QString work = shows.Folder("Packing");
    qint64 longestScene = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CopyTree(tree, work);
        state.ResumeTiming();
        QDirIterator scenes(work + "/Show/Scenes", {"*Scene*.dat"}, QDir::Files);
        while (scenes.hasNext()) {
            const QString scene = scenes.next();
            QElapsedTimer timer;
            timer.start();
            cArchiveManager::ArchiveFile(scene, COMPRESSION_GZIP);
            QFile::remove(scene);
            longestScene = std::max(longestScene, timer.elapsed());
        }
        if (!cArchiveManager::ArchiveDirectory(work + "/Show", shows.Folder("Packed"), COMPRESSION_GZIP, nullptr)) {
            state.SkipWithError("the tree was not packed");
            return;
        }
    }
    state.counters["sceneCompressionMs"] = double(longestScene);
}

bool RecallShowOnce(cShowFixture& shows, const char* name)
{
    shows.mClient.ClearReceived();
    shows.Recall(UserKey(name));
    shows.GrantAndReport();
    return shows.RunUntil([&] { return !shows.Received(cShowFileManager::P_RECALL_COMPLETED).empty(); }) &&
           shows.LastByte(cShowFileManager::P_LAST_SHOW_RECALLED) == cShowFileManager::RECALL_COMPLETE;
}

// The show both recall benchmarks recall, stored once.
bool HaveShowToRecall(benchmark::State& state, cShowFixture& shows)
{
    if (QFile::exists(shows.UserShows() + "Recalled.tar.gz") || StoreShow(shows, "Recalled"))
        return true;
    state.SkipWithError("the show was not stored");
    return false;
}

// The whole recall, the show extracted and checked off the message path;
// "longestPollLockHoldMs" is the longest anything held the messages-poll lock meanwhile, against
// "goalMs", and "longestGuiEventMs" the longest one event held the event loop.
void BM_RecallShow(benchmark::State& state)
{
    cShowFixture& shows = Shows();
    if (!HaveShowToRecall(state, shows))
        return;
    double longestHoldMs = 0;
    shows.mLongestEventMs = 0;
    for (auto _ : state) {
        cPollLockProbe probe;
        if (!RecallShowOnce(shows, "Recalled")) {
            state.SkipWithError("the show was not recalled");
            return;
        }
        longestHoldMs = std::max(longestHoldMs, probe.LongestWaitMs());
    }
    state.counters["longestPollLockHoldMs"] = longestHoldMs;
    state.counters["longestGuiEventMs"] = double(shows.mLongestEventMs);
    state.counters["goalMs"] = 50;
}

// The anchor: the same show extracted under the messages-poll lock, as a recall command that
// unpacked its show itself would hold it, then recalled.
void BM_RecallShowUnpackedUnderTheLock(benchmark::State& state)
{
    cShowFixture& shows = Shows();
    if (!HaveShowToRecall(state, shows))
        return;
    double longestHoldMs = 0;
    for (auto _ : state) {
        cPollLockProbe probe;
        {
            cMessagesPollLocker locker;
            const QString unpacked = shows.Folder("UnderTheLock");
            cArchiveManager::Extract(shows.UserShows() + "Recalled.tar.gz", unpacked, ShowArchiveLimits());
            QDir(unpacked).removeRecursively();
        }
        longestHoldMs = std::max(longestHoldMs, probe.LongestWaitMs());
        if (!RecallShowOnce(shows, "Recalled")) {
            state.SkipWithError("the show was not recalled");
            return;
        }
    }
    state.counters["longestPollLockHoldMs"] = longestHoldMs;
}

// Sets one side's scene read from its file in the unpacked show and lets the side answer.
void SetScene(cShowFixture& shows, const QString& scenes, eSceneDataTarget target, UWORD scene, cScene& buffer)
{
    const QString prefix = target == SCENE_DATA_TARGET_STAGEBOX ? "StageBox" : "Surface";
    const QString file = QString("%1%2Scene%3.dat").arg(scenes, prefix).arg(ULONG(scene) + 1, 3, 10, QChar('0'));
    QString compressed = file;
    compressed.chop(4);
    cArchiveManager::Extract(compressed + ".tar.gz", scenes, sArchiveExtractLimits::ForShow());
    QFile input(file);
    input.open(QIODevice::ReadOnly);
    cQRVSceneStorageManager::LoadScene(input, buffer);
    input.close();
    QFile::remove(file);
    if (target == SCENE_DATA_TARGET_STAGEBOX)
        shows.mFrontEnd->SetStageBoxScene(scene, static_cast<const cStageBoxScene&>(buffer));
    else
        shows.mFrontEnd->SetSurfaceScene(scene, static_cast<const cSurfaceScene&>(buffer));
    shows.Settle();
}

void BM_RecallScenesAlone(benchmark::State& state)
{
    cShowFixture& shows = Shows();
    if (!QFile::exists(shows.UserShows() + "Recalled.tar.gz") && !StoreShow(shows, "Recalled")) {
        state.SkipWithError("the show was not stored");
        return;
    }
    const QString unpacked = shows.Folder("Unpacked");
    cStageBoxScene rack;
    cSurfaceScene surface;
    for (auto _ : state) {
        QDir(unpacked).removeRecursively();
        cArchiveManager::Extract(shows.UserShows() + "Recalled.tar.gz", unpacked, sArchiveExtractLimits::ForShow());
        const QString scenes = unpacked + "/Show/Scenes/";
        for (UWORD scene = 0; scene < 500; ++scene) {
            SetScene(shows, scenes, SCENE_DATA_TARGET_STAGEBOX, scene, rack);
            SetScene(shows, scenes, SCENE_DATA_TARGET_SURFACE, scene, surface);
        }
        SetScene(shows, scenes, SCENE_DATA_TARGET_STAGEBOX, kSceneCurrentSettings, rack);
        SetScene(shows, scenes, SCENE_DATA_TARGET_SURFACE, kSceneCurrentSettings, surface);
    }
}

// Every scene archive of a stored show unpacked one at a time, as a recall reads them, with one
// scene's limits (what a recall uses) and with a whole show's, each archive both ways in turn, the
// order changing from archive to archive, so that the load of a shared machine falls on both
// alike. The time is the per-scene limits'; "showLimitsMs" the same work with a show's, and
// "ratio" the one over the other.
bool ExtractScene(const QString& archive, const QString& output, const QString& scene,
                  const sArchiveExtractLimits& limits, qint64& nanoseconds)
{
    QElapsedTimer timer;
    timer.start();
    const bool extracted = cArchiveManager::Extract(archive, output, limits);
    QFile::remove(output + "/" + scene);
    nanoseconds += timer.nsecsElapsed();
    return extracted;
}

void BM_ExtractSceneArchives(benchmark::State& state)
{
    cShowFixture& shows = Shows();
    if (!QFile::exists(shows.UserShows() + "Recalled.tar.gz") && !StoreShow(shows, "Recalled")) {
        state.SkipWithError("the show was not stored");
        return;
    }
    const QString unpacked = shows.Folder("SceneArchives");
    if (!QDir(unpacked).exists())
        cArchiveManager::Extract(shows.UserShows() + "Recalled.tar.gz", unpacked, sArchiveExtractLimits::ForShow());
    QStringList archives;
    QDirIterator scenes(unpacked + "/Show/Scenes", {"*Scene*.tar.gz"}, QDir::Files);
    while (scenes.hasNext())
        archives.append(scenes.next());
    const QString output = shows.Folder("SceneArchivesOut");
    qint64 sceneNs = 0;
    qint64 showNs = 0;
    for (auto _ : state) {
        qint64 iterationNs = 0;
        for (int index = 0; index < archives.size(); ++index) {
            QString scene = QFileInfo(archives[index]).fileName();
            scene.chop(int(strlen(".tar.gz")));
            scene += QLatin1String(".dat");
            const auto perScene = [&] {
                return ExtractScene(archives[index], output, scene, SceneArchiveLimits(scene), iterationNs);
            };
            const auto perShow = [&] {
                return ExtractScene(archives[index], output, scene, sArchiveExtractLimits::ForShow(), showNs);
            };
            const bool extracted = index % 2 == 0 ? perScene() && perShow() : perShow() && perScene();
            if (!extracted) {
                state.SkipWithError("a scene archive was refused");
                return;
            }
        }
        sceneNs += iterationNs;
        state.SetIterationTime(double(iterationNs) / 1e9);
    }
    state.counters["sceneArchives"] = double(archives.size());
    state.counters["showLimitsMs"] = double(showNs) / 1e6 / double(state.iterations());
    state.counters["ratio"] = showNs > 0 ? double(sceneNs) / double(showNs) : 0.0;
}

BENCHMARK(BM_StoreShow)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3))->UseRealTime();
BENCHMARK(BM_PackFinishedTree)
    ->Setup(LeaveBenchEnvironment)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(3))
    ->UseRealTime();
BENCHMARK(BM_RecallShow)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3))->UseRealTime();
BENCHMARK(BM_RecallShowUnpackedUnderTheLock)
    ->Setup(LeaveBenchEnvironment)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(3))
    ->UseRealTime();
BENCHMARK(BM_RecallScenesAlone)
    ->Setup(LeaveBenchEnvironment)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(3))
    ->UseRealTime();
BENCHMARK(BM_ExtractSceneArchives)
    ->Setup(LeaveBenchEnvironment)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(3))
    ->UseManualTime();

} // namespace
