// The embedded recall popup's fetch of a full scene (450000 bytes less the spare one) from a
// rack's scene manager: the get-scene request, the header, the eight filter parts, the length and
// the thirteen data chunks through the registry, the copy the popup takes of it and the walk of its
// embedded recall records; against copying the same bytes once. Prints the ratio at the end.

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/StageBoxScene.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallUnits.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
namespace EmbeddedRecallSceneBenchmarks {

// A scene manager that answers get-scene with its one scene.
class cFullSceneManager : public cNetObject
{
public:
    cFullSceneManager()
        : cNetObject("StageBox Scene Manager", 0, false, false)
    {
        const UBYTE entry[] = {1, 0, 7, 0x02, 0x80, 'R', 'a', 'c', 'k', ' ', 'B', 0};
        while (mScene.mData.AddObjectStatus(cEmbeddedRecallRecords::kObjectName, entry, sizeof(entry)))
            ++mEntries;
    }
    ~cFullSceneManager() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != 0x105)
            return;
        mScene.mHeader.CreateKVNetMessage(mMessage);
        ReplyOK(message);
        for (int area = 0; area < cStageBoxSceneSafesOrRecallFilter::kNumberOfMessageAreas; ++area) {
            mScene.mRecallFilter.AddAreaToKVNetMessage(area, mMessage);
            ReplyOK(message);
        }
        mScene.mData.CreateKVNetLengthMessage(mMessage);
        ReplyOK(message);
        ULONG position = 0;
        while (position < mScene.mData.GetLength()) {
            mScene.mData.CreateKVNetMessage(mMessage, position);
            ReplyOK(message);
        }
    }

    const cSceneData& Data() const { return mScene.mData; }
    int Entries() const { return mEntries; }

private:
    cStageBoxScene mScene;
    int mEntries = 0;
};

// The popup's side: a copy of the scene and a row for every entry.
class cWalkingOwner : public cEmbeddedPatchRecallOwner
{
public:
    void GotNewPatch(const cStageBoxScene& scene) override
    {
        auto copy = std::make_unique<cStageBoxScene>(scene);
        mRows = 0;
        cEmbeddedRecallRecords::Walk(
            copy->mData,
            [this](const sEmbeddedRecallEntry& entry) {
                mRows += entry.mScene == 7 ? 1 : 0;
                return true;
            },
            false);
    }
    void SetAddPatchName(const QString&) override {}
    void EnableAddButton(bool) override {}
    int GetEditedScene() const override { return 3; }
    UWORD GetAddSceneNumber() const override { return 0; }
    QString GetUnitName() const override { return QString(); }
    double GetDelayTime() const override { return 0.0; }

    int mRows = 0;
};

// The rack's "Embedded Scene Recall", which the link finds first.
class cRecallObject : public cNetObject
{
public:
    cRecallObject() : cNetObject(cEmbeddedRecallRecords::kObjectName, 1, false, false) {}
    ~cRecallObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage&) override {}
};

struct sRack
{
    cMessagingRunTime mMessaging{BenchMessaging()};
    bool mMessagingUp = mMessaging.Initialise();
    std::unique_ptr<cRecallObject> mRecall = std::make_unique<cRecallObject>();
    std::unique_ptr<cFullSceneManager> mManager = std::make_unique<cFullSceneManager>();
    cWalkingOwner mOwner;
    std::unique_ptr<cEmbeddedPatchRecallInt> mLink;

    sRack()
    {
        cEmbeddedRecallUnits::SetRackNamesSource([](QByteArray& prefix, QByteArray& name) {
            prefix.clear();
            name = "Rack A";
        });
        mLink = std::make_unique<cEmbeddedPatchRecallInt>("Se Embedded Patch Recall Intermediate", &mOwner);
        BenchDeliver();
    }
    ~sRack()
    {
        BenchTearDown(mLink);
        BenchTearDown(mManager);
        BenchTearDown(mRecall);
        cEmbeddedRecallUnits::SetRackNamesSource(nullptr);
    }
};

void ReadAndWalkScene(benchmark::State& state)
{
    sRack rack;
    if (!rack.mLink->IsSceneManagerFound()) {
        state.SkipWithError("the link found no scene manager");
        return;
    }
    for (auto _ : state) {
        rack.mLink->ClearCurrentPatch();
        rack.mLink->ActionTick();
        BenchDeliver();
    }
    if (rack.mOwner.mRows != rack.mManager->Entries())
        state.SkipWithError("not every entry was walked");
    state.counters["bytes"] = double(rack.mManager->Data().GetLength());
    state.counters["entries"] = double(rack.mOwner.mRows);
}
BENCHMARK(ReadAndWalkScene)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void CopySceneBytes(benchmark::State& state)
{
    std::vector<UBYTE> source(cSceneData::kMaxLength, 0x5A);
    std::vector<UBYTE> target(cSceneData::kMaxLength);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = double(source.size());
}
BENCHMARK(CopySceneBytes)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace EmbeddedRecallSceneBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(1, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a full scene: read from the scene manager and walked / bytes copied", "ReadAndWalkScene",
                        "CopySceneBytes");
});
