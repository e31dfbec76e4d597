// A full rack scene offline, from the request to the recall-complete report: store and recall of
// every object of the rack's scene list, and the same recall with every object safed. The
// figures that matter are the "ticks" counters, in 20 ms ticks: a recall must end within 5, a
// store within 25.

#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "StageBox/Core/Scenes/StageBoxSceneObjectList.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// A rack object with a status record of a typical size that honours its recall-filter flag.
class cBenchSceneObject : public cNetObject
{
public:
    cBenchSceneObject(const char* name, const bool& safed)
        : cNetObject(name, 1, false, false)
        , mSafed(safed)
        , mStatus(24, 0x5A)
    {
        mStatus[0] = 1;
    }
    ~cBenchSceneObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        switch (message.mMethod) {
        case M_ALL_GET_CURRENT_STORE:
            mMessage.SetLength(UWORD(mStatus.size()));
            mMessage.SetDataBufferBytes(mStatus.data(), int(mStatus.size()), 0);
            ReplyOK(message);
            return;
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            if (mSafed)
                return;
            message.GetDataBufferBytes(mStatus.data(), int(std::min<size_t>(mStatus.size(), message.GetLength())), 0);
            return;
        default:
            cNetObject::EntrypointMessage(message);
            return;
        }
    }

private:
    const bool& mSafed;
    std::vector<UBYTE> mStatus;
};

class cBenchSceneHost : public cStageBoxSceneHost
{
public:
    void SetRecallFiltersAndRoleID(const cStageBoxSceneSafesOrRecallFilter&, UBYTE) override {}
    void SetUpdateFilters(const cStageBoxSceneSafesOrRecallFilter&) override {}
    void SetScenePreviewMode(bool) override {}
    const char* GetPortBCardObjectName(UBYTE) const override { return nullptr; }
};

// The recall-complete report, the end of every measured request.
class cBenchSceneClient : public cNetObject
{
public:
    cBenchSceneClient()
        : cNetObject("Bench Scene Client", 0x20, false, false)
    {
    }
    ~cBenchSceneClient() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL || message.mMethod == 0x100B)
            ++mAnswers;
    }
    int mAnswers = 0;
};

class cBenchSceneRack
{
public:
    cBenchSceneRack()
        : mMessaging(BenchMessaging())
    {
        mMessaging.Initialise();
        mIdentity.SetMixerConfiguration(BenchFullConfiguration());
        gRKIdentification = &mIdentity;
        cSceneFolders::SetRoots(mFolder.path(), QString());
        mStorage = std::make_unique<cQRVSceneStorageManager>(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
        mManager = std::make_unique<cQRVStageBoxSceneManager>("StageBox Scene Manager", mHost, *mStorage);
        for (const sStageBoxSceneObject& object :
             cStageBoxSceneObjectList::AllObjects(mIdentity.GetMixerConfiguration(), &mHost))
            mObjects.push_back(std::make_unique<cBenchSceneObject>(object.mName.c_str(), mSafed));
        mClient = std::make_unique<cBenchSceneClient>();
        BenchDeliver();
        BenchLink(*mManager, 0x100B, *mClient);
    }
    ~cBenchSceneRack()
    {
        mClient.reset();
        mObjects.clear();
        mManager.reset();
        BenchDeliver();
        cSceneFolders::SetRoots(QString(), QString());
        gRKIdentification = nullptr;
        mMessaging.Uninitialise();
    }

    size_t NumberOfObjects() const { return mObjects.size(); }
    void SetSafed(bool safed) { mSafed = safed; }

    // Sends the request and delivers until it is answered; the seconds it took.
    double Run(UWORD method, UWORD scene)
    {
        const int answersBefore = mClient->mAnswers;
        const auto start = std::chrono::steady_clock::now();
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = mClient->GetHandle();
        message.mMethod = method;
        message.SetDataBufferUWORD(scene, 0);
        SyscallSendMessage(message);
        while (mClient->mAnswers == answersBefore && BenchDeliver() != 0) {
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    cMessagingRunTime mMessaging;
    QTemporaryDir mFolder;
    cRKIdentification mIdentity;
    cBenchSceneHost mHost;
    bool mSafed = false;
    std::unique_ptr<cQRVSceneStorageManager> mStorage;
    std::unique_ptr<cQRVStageBoxSceneManager> mManager;
    std::vector<std::unique_ptr<cBenchSceneObject>> mObjects;
    std::unique_ptr<cBenchSceneClient> mClient;
};

constexpr double kTickSeconds = 0.020;

void BM_RackSceneStore(benchmark::State& state)
{
    cBenchSceneRack rack;
    double worst = 0;
    for (auto _ : state)
        worst = std::max(worst, rack.Run(0x102, 0));
    state.counters["objects"] = double(rack.NumberOfObjects());
    state.counters["ticks"] = worst / kTickSeconds;
}

void RecallBenchmark(benchmark::State& state, bool safed)
{
    cBenchSceneRack rack;
    rack.Run(0x102, 0);
    rack.SetSafed(safed);
    double worst = 0;
    for (auto _ : state)
        worst = std::max(worst, rack.Run(0x1000, 0));
    state.counters["objects"] = double(rack.NumberOfObjects());
    state.counters["ticks"] = worst / kTickSeconds;
}

// The recall includes the capture of the undo scene that every recall from idle makes first.
void BM_RackSceneRecall(benchmark::State& state)
{
    RecallBenchmark(state, false);
}

void BM_RackSceneRecallEveryObjectSafed(benchmark::State& state)
{
    RecallBenchmark(state, true);
}

} // namespace

BENCHMARK(BM_RackSceneStore)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RackSceneRecall)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RackSceneRecallEveryObjectSafed)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);
