// A go from the scene client to the surface's scene front end, until both sides have reported the
// recall and the front end has announced it, beside the offline rack's recall of the same scene
// alone. The rack recalls every object of its scene list for a full mixer configuration; the
// surface root's own scene manager recalls every object of the surface's scene list and passes
// the recall on to the rack over the links the root makes. The figures that matter are the
// "ticks" counters, wall-clock time in 20 ms ticks (target: a go within 8), and "tickMessages",
// the action ticks the run needed.

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"
#include "tests/Surface/SceneFrontEnd/OfflineSceneSides.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

namespace {

constexpr double kTickSeconds = 0.020;
constexpr int kMostTicks = 500;

constexpr UWORD kRackRecallComplete = 0x100B;

// Counts the announcements it is linked to, by method.
class cBenchSceneClient : public cNetObject
{
public:
    cBenchSceneClient() : cNetObject("Bench Scene Client", 0x40, false, false) {}
    ~cBenchSceneClient() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override { ++mAnswers[message.mMethod]; }
    std::map<UWORD, int> mAnswers;
};

class cBenchFrontEnd
{
public:
    cBenchFrontEnd() : mMessaging(BenchMessaging())
    {
        mMessaging.Initialise();
        mSides = std::make_unique<cOfflineSceneSides>(BenchFullConfiguration(), cOfflineSceneSides::SURFACE_ROOT);
        BenchDeliver();
        mFrontEnd = mSides->SurfaceRoot().GetSceneFrontEnd();
        mClient = std::make_unique<cBenchSceneClient>();
        BenchDeliver();
        BenchLink(*mFrontEnd, cSceneManagerIntermediate::P_SCENE_RECALLED, *mClient);
        BenchLink(*mFrontEnd, cSceneManagerIntermediate::P_SCENE_STORED, *mClient);
        BenchLink(mSides->Rack(), kRackRecallComplete, *mClient);
        for (int tick = 0; tick < kMostTicks && gSystemBuilder->IsBusy(); ++tick)
            BenchTick();
        using cFrontEnd = cSceneManagerIntermediate;
        mReady = Run(*mFrontEnd, cFrontEnd::CMD_STORE, 0, cFrontEnd::P_SCENE_STORED) >= 0 &&
                 mFrontEnd->GetSceneExistsWithData(0);
        Run(*mFrontEnd, cSceneManagerIntermediate::CMD_SET_GO_INDEX, 0, 0);
        mTicks = 0;
    }
    ~cBenchFrontEnd()
    {
        mClient.reset();
        BenchDeliver();
        mSides.reset();
        BenchDeliver();
        mMessaging.Uninitialise();
    }

    size_t NumberOfRackObjects() const { return mSides->NumberOfRackObjects(); }
    size_t NumberOfSurfaceObjects() const { return mSides->NumberOfSurfaceObjects(); }
    cSceneManagerIntermediate& FrontEnd() { return *mFrontEnd; }
    cQRVStageBoxSceneManager& Rack() { return mSides->Rack(); }

    // Scene 0 is stored on both sides and the front end knows it.
    bool IsReady() const { return mReady; }

    // Sends the request and delivers, ticking whenever the queue runs dry, until the client has
    // counted one more answer with the answer method (0: none is awaited); the seconds it took,
    // or -1 when the answer never came.
    double Run(cNetObject& to, UWORD method, UWORD scene, UWORD answer)
    {
        int& answers = mClient->mAnswers[answer];
        const int target = answers + (answer != 0 ? 1 : 0);
        const auto start = std::chrono::steady_clock::now();
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = to.GetHandle();
        message.mSource = mClient->GetHandle();
        message.mMethod = method;
        message.SetDataBufferUWORD(scene, 0);
        SyscallSendMessage(message);
        BenchDeliver();
        for (int tick = 0; tick < kMostTicks && answers < target; ++tick) {
            BenchTick();
            ++mTicks;
        }
        if (answers < target)
            return -1;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    int TakeTicks()
    {
        const int ticks = mTicks;
        mTicks = 0;
        return ticks;
    }

private:
    cMessagingRunTime mMessaging;
    std::unique_ptr<cOfflineSceneSides> mSides;
    // The surface root's own front end.
    cSceneManagerIntermediate* mFrontEnd = nullptr;
    std::unique_ptr<cBenchSceneClient> mClient;
    int mTicks = 0;
    bool mReady = false;
};

// Runs the request once per iteration and reports the slowest.
void Measure(benchmark::State& state, cBenchFrontEnd& bench, cNetObject& to, UWORD method, UWORD answer)
{
    if (!bench.IsReady()) {
        state.SkipWithError("the scene to recall was not stored");
        return;
    }
    double worst = 0;
    int worstTicks = 0;
    for (auto _ : state) {
        const double seconds = bench.Run(to, method, 0, answer);
        if (seconds < 0) {
            state.SkipWithError("the recall was never reported");
            return;
        }
        worst = std::max(worst, seconds);
        worstTicks = std::max(worstTicks, bench.TakeTicks());
    }
    state.counters["objects"] = double(bench.NumberOfRackObjects());
    state.counters["surfaceObjects"] = double(bench.NumberOfSurfaceObjects());
    state.counters["ticks"] = worst / kTickSeconds;
    state.counters["tickMessages"] = worstTicks;
}

void BM_FrontEndGoToBothSidesRecalled(benchmark::State& state)
{
    cBenchFrontEnd bench;
    Measure(state, bench, bench.FrontEnd(), cSceneManagerIntermediate::CMD_GO,
            cSceneManagerIntermediate::P_SCENE_RECALLED);
}

// The baseline: the same scene recalled by the rack's scene manager alone.
void BM_RackRecallAlone(benchmark::State& state)
{
    cBenchFrontEnd bench;
    Measure(state, bench, bench.Rack(), 0x1000, kRackRecallComplete);
}

} // namespace

BENCHMARK(BM_FrontEndGoToBothSidesRecalled)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RackRecallAlone)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);
