// A full rack scene (449999 data bytes and the rack's recall filter) saved to and loaded from
// its file through the scene storage, beside the baselines of the same bytes written (and
// written and synced to the disk) and read with a plain QFile in the same run. The storage forms
// the file in memory, writes it beside the old one, syncs it, renames it into place and syncs
// the folder; the loader reads it back field by field. A surface scene of the same data shows
// the file handling apart from the rack filter's reading.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_SaveSceneFile|BM_QFileWriteSameBytes|BM_QFileWriteAndSyncSameBytes|BM_LoadSceneFile|BM_QFileReadSameBytes|BM_LoadSurfaceSceneFile|BM_WriteRackFilter|BM_ReadRackFilter)(/|$)'

#include "Common/Qt/SceneFolders.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/SurfaceScene.h"
#include "bench/support/BenchMain.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <unistd.h>

namespace {

constexpr ULONG kFullSceneDataLength = 449999;

// Records of 1000 bytes, then one that fills the data to the last byte the scene may hold.
template <typename tScene = cStageBoxScene>
std::unique_ptr<tScene> FullScene()
{
    std::unique_ptr<tScene> scene(new tScene);
    scene->mHeader.SetName("Full scene");
    std::vector<UBYTE> status(1000);
    for (size_t i = 0; i < status.size(); ++i)
        status[i] = UBYTE(i * 13);
    char name[32];
    int number = 0;
    while (scene->mData.GetLength() + 2 + 12 + 1 + status.size() <= kFullSceneDataLength) {
        std::snprintf(name, sizeof(name), "Object %05d", number++);
        scene->mData.AddObjectStatus(name, status.data(), UWORD(status.size()));
    }
    const ULONG rest = kFullSceneDataLength - scene->mData.GetLength() - 2 - 4 - 1;
    scene->mData.AddObjectStatus("Last", status.data(), UWORD(rest));
    return scene;
}

struct sSceneFileBench
{
    sSceneFileBench()
        : mScene(FullScene())
    {
        cSceneFolders::SetRoots(mRoot.path(), mRoot.path());
        mStorage.reset(new cQRVSceneStorageManager(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX));
        QBuffer buffer(&mFileBytes);
        buffer.open(QIODevice::WriteOnly);
        mScene->Write(buffer);
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cStageBoxScene> mScene;
    std::unique_ptr<cQRVSceneStorageManager> mStorage;
    QByteArray mFileBytes;
};

sSceneFileBench& Bench()
{
    static sSceneFileBench bench;
    return bench;
}

void BM_SaveSceneFile(benchmark::State& state)
{
    sSceneFileBench& bench = Bench();
    if (bench.mScene->mData.GetLength() != kFullSceneDataLength) {
        state.SkipWithError("the scene is not full");
        return;
    }
    for (auto _ : state) {
        if (!bench.mStorage->SaveScene(0, *bench.mScene))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bench.mFileBytes.size());
}
BENCHMARK(BM_SaveSceneFile)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_QFileWriteSameBytes(benchmark::State& state)
{
    sSceneFileBench& bench = Bench();
    const QString path = bench.mStorage->GetFolder() + "Plain copy.dat";
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bench.mFileBytes) != bench.mFileBytes.size())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bench.mFileBytes.size());
}
BENCHMARK(BM_QFileWriteSameBytes)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// What the disk itself costs a save: the same bytes written and synced.
void BM_QFileWriteAndSyncSameBytes(benchmark::State& state)
{
    sSceneFileBench& bench = Bench();
    const QString path = bench.mStorage->GetFolder() + "Plain copy.dat";
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bench.mFileBytes) != bench.mFileBytes.size() ||
            !file.flush() || ::fdatasync(file.handle()) != 0)
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bench.mFileBytes.size());
}
BENCHMARK(BM_QFileWriteAndSyncSameBytes)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_LoadSceneFile(benchmark::State& state)
{
    sSceneFileBench& bench = Bench();
    bench.mStorage->SaveScene(0, *bench.mScene);
    std::unique_ptr<cStageBoxScene> read(new cStageBoxScene);
    for (auto _ : state) {
        if (!bench.mStorage->LoadScene(0, *read) || read->mData.GetLength() != kFullSceneDataLength)
            state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bench.mFileBytes.size());
}
BENCHMARK(BM_LoadSceneFile)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_QFileReadSameBytes(benchmark::State& state)
{
    sSceneFileBench& bench = Bench();
    const QString path = bench.mStorage->GetFolder() + "Plain copy.dat";
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bench.mFileBytes);
    }
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().size() != bench.mFileBytes.size())
            state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bench.mFileBytes.size());
}
BENCHMARK(BM_QFileReadSameBytes)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// The same full data in a surface scene, whose filter is 578 bytes: the file handling alone,
// with next to no filter to read.
void BM_LoadSurfaceSceneFile(benchmark::State& state)
{
    sSceneFileBench& bench = Bench();
    const std::unique_ptr<cSurfaceScene> written = FullScene<cSurfaceScene>();
    bench.mStorage->SaveScene(1, *written);
    std::unique_ptr<cSurfaceScene> read(new cSurfaceScene);
    for (auto _ : state) {
        if (!bench.mStorage->LoadScene(1, *read) || read->mData.GetLength() != kFullSceneDataLength)
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadSurfaceSceneFile)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// The rack's recall filter alone, in memory: a full filter with a third of its flags set,
// written to and read from its stream form.
std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> ScatteredFilter()
{
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> filter(new cStageBoxSceneSafesOrRecallFilter);
    auto* bytes = reinterpret_cast<unsigned char*>(filter.get());
    for (std::size_t i = 0; i < sizeof(*filter); ++i)
        bytes[i] = (i * 2654435761u) % 3 == 0 ? 1 : 0;
    // The configuration is no flags: give it back its own form.
    filter->mMixerConfiguration = sMixerConfigurationSettings{};
    return filter;
}

void BM_WriteRackFilter(benchmark::State& state)
{
    const auto filter = ScatteredFilter();
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        buffer << *filter;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_WriteRackFilter)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_ReadRackFilter(benchmark::State& state)
{
    const auto written = ScatteredFilter();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        buffer << *written;
    }
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> read(new cStageBoxSceneSafesOrRecallFilter);
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        if (!ReadStageBoxSceneSafesOrRecallFilter(buffer, *read))
            state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReadRackFilter)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace
