#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/FrameReader.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/TCPConnection.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/StageBox/CoreTestRack.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

// The largest bursts a rack sends to one peer by itself, on the largest system: the peer's own
// link-up to every parameter of every object of the rack, a configuration change and a full
// scene recall. The figures are what the transmit backlog's bound is sized by (cTCPConnection);
// a peer that takes them at a normal pace is neither closed nor loses anything.
namespace {

// A peer unit takes a message in about 20 us when its objects have work to do.
constexpr int kNormalPaceMicrosecondsPerMessage = 20;
constexpr ULONG kRackMessages = 50000000;

// Every bus in use: 8 mono and 4 stereo groups, 4 mono and 4 stereo FX sends, 8 mono and 4
// stereo auxes, LR mains as a pair, 2 listen pairs, 6 mono and 4 stereo matrices; and the same
// with one mono aux more in place of a mono matrix.
sMixerConfigurationSettings LargestConfiguration(bool oneMoreAux)
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 8;
    configuration.mNumberOfStereoGroups = 4;
    configuration.mNumberOfMonoFXSends = 4;
    configuration.mNumberOfStereoFXSends = 4;
    configuration.mNumberOfMonoAuxes = oneMoreAux ? 9 : 8;
    configuration.mNumberOfStereoAuxes = 4;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfStereoMatrices = 4;
    configuration.mNumberOfMonoMatrices = oneMoreAux ? 5 : 6;
    configuration.mNumberOfPAFLs = 2;
    return configuration;
}

// A plain socket to the unit, read on its own thread as fast as it can, or, paced, as a unit
// whose objects take kNormalPaceMicrosecondsPerMessage for each message.
class cPeer
{
public:
    cPeer()
    {
        mSocket = LoopbackPeer::ConnectPlainPeer();
        mConnected = mSocket >= 0;
        LoopbackPeer::SetReadTimeout(mSocket, 20);
        mReader = std::thread([this] { Read(); });
    }
    ~cPeer()
    {
        mStopping.store(true);
        mReader.join();
        ::close(mSocket);
    }

    bool IsConnected() const { return mConnected; }
    void SetPaced(bool paced) { mPaced.store(paced); }
    uint64_t Frames() const { return mFrames.load(); }
    uint64_t Bytes() const { return mBytes.load(); }
    bool HasEnded() const { return mEnded.load(); }

private:
    void Read()
    {
        std::vector<UBYTE> buffer(64 * 1024);
        uint64_t frames = 0;
        cFrameReader parser([&frames](cKVNetMessage&) { ++frames; });
        auto due = std::chrono::steady_clock::now();
        while (!mStopping.load()) {
            const ssize_t count = ::recv(mSocket, buffer.data(), mPaced.load() ? 4096 : buffer.size(), 0);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                break;
            if (count < 0)
                continue;
            const uint64_t before = frames;
            parser.MessageReceived(buffer.data(), ULONG(count));
            mBytes.fetch_add(uint64_t(count));
            mFrames.store(frames);
            if (mPaced.load()) {
                due = std::max(due, std::chrono::steady_clock::now() - std::chrono::milliseconds(1))
                      + std::chrono::microseconds(kNormalPaceMicrosecondsPerMessage * (frames - before));
                std::this_thread::sleep_until(due);
            }
        }
        mEnded.store(true);
    }

    int mSocket = -1;
    bool mConnected = false;
    std::atomic<bool> mStopping{false};
    std::atomic<bool> mPaced{false};
    std::atomic<bool> mEnded{false};
    std::atomic<uint64_t> mFrames{0};
    std::atomic<uint64_t> mBytes{0};
    std::thread mReader;
};

// What one burst sent the peer.
struct sBurst
{
    uint64_t mFrames = 0;
    uint64_t mBytes = 0;
    ULONG mLargestBacklog = 0;
};

class LoopbackRackBursts : public ::testing::Test
{
protected:
    static sMessagingRunTimeSettings UnitSettings()
    {
        sMessagingRunTimeSettings settings = cKVNetTestSystem::Settings();
        settings.mListenAddress = QHostAddress(QHostAddress::LocalHost);
        settings.mHelloDeadlineMs = LoopbackPeer::kPlainPeerHelloDeadlineMs;
        return settings;
    }

    void SetUp() override
    {
        ASSERT_TRUE(mSystem.RunTime().StartListening());
        mTable = mSystem.RunTime().ConnectionTable();
        mRack = std::make_unique<cCoreTestRack>(mFile.Path(), LargestConfiguration(false));
        ASSERT_TRUE(mRack->IsBuilt());
        mPeer = std::make_unique<cPeer>();
        ASSERT_TRUE(mPeer->IsConnected());
        ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetHostNameFromConnectionID(1) == "127.0.0.1"; }));
    }

    void TearDown() override
    {
        mPeer.reset();
        mRack.reset();
    }

    template <typename Predicate>
    static bool WaitWithEvents(Predicate predicate, int timeoutMs = 60000)
    {
        return cKVNetTestSystem::WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return predicate();
            },
            timeoutMs);
    }

    // Runs the step on this thread with everything it posts delivered, and measures what the peer
    // receives of it: the burst ends once the peer has every frame queued for it.
    template <typename Step>
    sBurst Measure(Step step)
    {
        const uint64_t framesBefore = mPeer->Frames();
        const uint64_t bytesBefore = mPeer->Bytes();
        std::atomic<bool> sampling{true};
        std::atomic<ULONG> largest{0};
        std::thread sampler([&] {
            while (sampling.load()) {
                largest.store(std::max(largest.load(), mTable->GetTransmitBacklogBytes(1)));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        step();
        cCoreTestRack::DeliverAll(kRackMessages);
        const bool complete =
            WaitWithEvents([&] { return mPeer->Frames() == mTable->GetTransmitCounts(1).mQueued || mPeer->HasEnded(); }, 300000);
        sampling.store(false);
        sampler.join();
        EXPECT_TRUE(complete);
        sBurst burst;
        burst.mFrames = mPeer->Frames() - framesBefore;
        burst.mBytes = mPeer->Bytes() - bytesBefore;
        burst.mLargestBacklog = largest.load();
        return burst;
    }

    // Links the peer to every parameter of every object of the rack, as a surface that shows
    // everything would: each link answered with its delete-list entry and, where the object can,
    // the parameter's value. All but the metering repeater's: its meters are a stream of every
    // metering cycle, not a burst, and the ticks here run far faster than the rack's 50 a second.
    void LinkPeerToEveryParameter()
    {
        std::vector<UWORD> handles;
        for (UWORD handle = 1; handle <= cRegistryRouter::kMaximumHandle; ++handle) {
            if (gRegistryRouter->GetObject(handle) != nullptr)
                handles.push_back(handle);
        }
        cKVNetMessage request;
        for (UWORD handle : handles) {
            const cNetObject* object = gRegistryRouter->GetObject(handle);
            if (object == nullptr || std::strcmp(object->GetName(), "StageBox Metering Repeater") == 0)
                continue;
            // An object that cannot send a parameter's value says so on its synchronised link;
            // from there on its links ask for no values.
            bool sync = true;
            for (UWORD parameter = 0; parameter < object->GetNumberOfParameters(); ++parameter) {
                PostLink(request, handle, UWORD(PARAMETER_BASE + parameter), sync);
                if (sync) {
                    const size_t logged = mSystem.Log().EntryCount();
                    cCoreTestRack::DeliverAll(kRackMessages);
                    sync = mSystem.Log().CountErrorsSince(logged, "UpdateNewObject needs overloading") == 0;
                }
            }
            ++mLinkedObjects;
            mLinkedParameters += object->GetNumberOfParameters();
        }
    }

    void PostLink(cKVNetMessage& request, UWORD handle, UWORD parameter, bool sync)
    {
        sInformListEntry entry;
        entry.mConnectionId = 1;
        entry.mHandle = handle;
        entry.mDestinationMethod = parameter;
        entry.mSourceMethod = parameter;
        entry.mSync = sync ? 1 : 0;
        MakeInformListRequest(request, M_OBJECT_ADD_TO_INFORM_LIST, 1, handle, handle, entry);
        // Posted as the connection posts what the peer sends.
        gRegistryRouter->PostLocalMessage(request);
    }

    static void Report(const char* name, const sBurst& burst)
    {
        std::printf("Burst to one peer, %s: %llu messages, %llu bytes, largest backlog %lu bytes\n", name,
                    static_cast<unsigned long long>(burst.mFrames), static_cast<unsigned long long>(burst.mBytes),
                    static_cast<unsigned long>(burst.mLargestBacklog));
        ::testing::Test::RecordProperty(std::string(name) + " bytes", std::to_string(burst.mBytes));
    }

    cKVNetTestSystem mSystem{UnitSettings()};
    cNetworkConnection* mTable = nullptr;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cCoreTestRack> mRack;
    std::unique_ptr<cPeer> mPeer;
    ULONG mLinkedObjects = 0;
    ULONG mLinkedParameters = 0;
};

TEST_F(LoopbackRackBursts, APeerAtANormalPaceTakesEveryBurstOfTheLargestSystemWithinTheBound)
{
    const sBurst linkUp = Measure([&] { LinkPeerToEveryParameter(); });
    std::printf("The peer linked %lu parameters of %lu objects\n", static_cast<unsigned long>(mLinkedParameters),
                static_cast<unsigned long>(mLinkedObjects));
    Report("link-up", linkUp);

    // A configuration change and a scene recall, with the peer taking them at a normal pace.
    mPeer->SetPaced(true);
    const sBurst change = Measure([&] { mRack->Identity().SetMixerConfiguration(LargestConfiguration(true)); });
    Report("configuration change", change);

    cRecordingNetObject client("Rack Scene Client", 1);
    cQRVStageBoxSceneManager& scenes = *mRack->Root().GetSceneManager();
    auto request = [&](UWORD method) {
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = scenes.GetHandle();
        message.mSource = client.GetHandle();
        message.mMethod = method;
        message.SetDataBufferUWORD(0, 0);
        SyscallSendMessage(message);
        // A store or recall runs over some ticks.
        for (int tick = 0; tick < 500; ++tick)
            mSystem.Tick(1);
    };
    request(0x102);
    const sBurst recall = Measure([&] { request(0x1000); });
    Report("scene recall", recall);

    const uint64_t largest = std::max({linkUp.mBytes, change.mBytes, recall.mBytes});
    EXPECT_LE(largest * 4, cTCPConnection::kTransmitBacklogBytes) << "the bound holds the largest burst four times";
    EXPECT_GT(change.mFrames, 0u);
    EXPECT_GT(recall.mFrames, 0u);
    // Neither lost nor closed: the peer has every frame the unit queued for it.
    EXPECT_EQ(mTable->GetNumberOfConnections(), 1);
    EXPECT_EQ(mPeer->Frames(), mTable->GetTransmitCounts(1).mQueued);
    EXPECT_FALSE(mPeer->HasEnded());
    EXPECT_EQ(mSystem.Log().CountErrors("connection closed as lost"), 0);
}

} // namespace
