#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/FrameReader.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/TCPConnection.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// Peers that read late, slowly or not fast enough: a connection that stays up never skips a
// frame. Either everything the unit sent arrives in order (for a parameter's whole values, its
// latest value), or the connection is closed and reported lost, and what did arrive is the
// unit's sequence without a gap.
namespace {

using namespace LoopbackPeer;

constexpr UWORD kNumberedDestination = 0x0042;
constexpr UWORD kLevelsDestination = 0x0077;
constexpr ULONG kMessages = 80000;
constexpr UWORD kLevels = 16;
// A peer that needs longer than this for what it was sent has stopped for good.
constexpr int kReadTimeoutMs = 60000;

// The unit's frames as a peer parses them, checked as they come: numbered messages must come
// 0, 1, 2, ... and each level's values must only rise.
class cCheckingParser : public cFrameReader
{
public:
    cCheckingParser()
        : cFrameReader([this](cKVNetMessage& message) { Check(message); })
    {
    }

    ULONG mNumbered = 0;
    ULONG mLevelFrames = 0;
    ULONG mOutOfOrder = 0;
    std::map<UWORD, UWORD> mLevels;

private:
    void Check(const cKVNetMessage& message)
    {
        if (message.mDestination == kNumberedDestination) {
            if (message.GetDataBufferULONG(0) != mNumbered)
                ++mOutOfOrder;
            ++mNumbered;
        } else if (message.mDestination == kLevelsDestination && message.mMethod >= PARAMETER_BASE) {
            const UWORD value = message.GetDataBufferUWORD(0);
            auto last = mLevels.find(message.mMethod);
            if (last != mLevels.end() && value <= last->second)
                ++mOutOfOrder;
            mLevels[message.mMethod] = value;
            ++mLevelFrames;
        }
    }
};

// How the peer reads: nothing for pauseMs, then bytesPerSecond (0: as fast as it can).
struct sPace
{
    int mPauseMs;
    int mBytesPerSecond;
};

// A plain socket to the unit, read on a thread of its own at a pace until the unit closes it.
class cPacedPeer
{
public:
    explicit cPacedPeer(sPace pace)
        : mPace(pace)
    {
        // Small, so that what the peer leaves unread holds the unit's side back soon.
        mSocket = ConnectPlainPeer(SO_RCVBUF, 16 * 1024);
        mConnected = mSocket >= 0;
        SetReadTimeout(mSocket, 20);
    }
    ~cPacedPeer()
    {
        mStopping.store(true);
        if (mReader.joinable())
            mReader.join();
        ::close(mSocket);
    }

    bool IsConnected() const { return mConnected; }
    void Start()
    {
        mReader = std::thread([this] { Read(); });
    }
    bool HasEnded() const { return mEnded.load(); }
    // From now on as fast as it can.
    void Hurry() { mHurry.store(true); }
    template <typename Check>
    auto Inspect(Check check)
    {
        std::lock_guard<std::mutex> locker(mMutex);
        return check(mParser);
    }

private:
    void Read()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(mPace.mPauseMs));
        constexpr int kPeriodMs = 10;
        const size_t perPeriod = mPace.mBytesPerSecond > 0 ? size_t(mPace.mBytesPerSecond) / (1000 / kPeriodMs) : 1 << 16;
        std::vector<UBYTE> buffer(perPeriod);
        while (!mStopping.load()) {
            const auto periodEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPeriodMs);
            const ssize_t count = ::recv(mSocket, buffer.data(), buffer.size(), 0);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                break;
            if (count > 0) {
                std::lock_guard<std::mutex> locker(mMutex);
                mParser.MessageReceived(buffer.data(), ULONG(count));
            }
            if (mPace.mBytesPerSecond > 0 && !mHurry.load())
                std::this_thread::sleep_until(periodEnd);
        }
        mEnded.store(true);
    }

    sPace mPace;
    int mSocket = -1;
    bool mConnected = false;
    std::atomic<bool> mStopping{false};
    std::atomic<bool> mEnded{false};
    std::atomic<bool> mHurry{false};
    std::mutex mMutex;
    cCheckingParser mParser;
    std::thread mReader;
};

// Levels whose every change carries the whole value.
class cLevelSource : public cRecordingNetObject
{
public:
    cLevelSource()
        : cRecordingNetObject("Level Source", kLevels)
    {
        for (UWORD level = 0; level < kLevels; ++level)
            MarkWholeValueParameter(UWORD(PARAMETER_BASE + level));
    }
};

struct sNoLossCase
{
    const char* mName;
    sPace mPace;
    // Numbered messages of this payload length, or, when 0, changes of the levels. 80,000 of 64
    // bytes are more than a backlog of 4 MiB holds, and far less than the unit's bound.
    UWORD mPayloadBytes;
    bool mClosedAsLost;
};

class LoopbackNoLoss : public LoopbackUnitTest, public ::testing::WithParamInterface<sNoLossCase>
{
};

TEST_P(LoopbackNoLoss, APeerGetsEverythingInOrderOrIsClosedAsLost)
{
    const sNoLossCase& test = GetParam();
    StartServer();
    std::atomic<int> losses{0};
    QObject::connect(mTable, &cNetworkConnection::LostComms, [&losses](UWORD, std::string) { ++losses; });
    cPacedPeer peer(test.mPace);
    ASSERT_TRUE(peer.IsConnected());
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetHostNameFromConnectionID(1) == "127.0.0.1"; }));

    cLevelSource levels;
    if (test.mPayloadBytes == 0) {
        for (UWORD level = 0; level < kLevels; ++level) {
            // Linked from the peer's side, as its request arrives over the connection.
            sInformListEntry entry;
            entry.mConnectionId = 1;
            entry.mHandle = kLevelsDestination;
            entry.mDestinationMethod = entry.mSourceMethod = UWORD(PARAMETER_BASE + level);
            cKVNetMessage request;
            MakeInformListRequest(request, M_OBJECT_ADD_TO_INFORM_LIST, 1, levels.GetHandle(), kLevelsDestination, entry);
            gRegistryRouter->PostLocalMessage(request);
        }
        ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return levels.GetNumberOfInformListItems(PARAMETER_BASE + kLevels - 1) == 1; }));
    }
    peer.Start();

    cKVNetMessage numbered(std::max<UWORD>(test.mPayloadBytes, 4));
    numbered.mConnectionId = 1;
    numbered.mDestination = kNumberedDestination;
    numbered.mMethod = PARAMETER_BASE;
    ULONG sent = 0;
    for (; sent < kMessages && mTable->GetNumberOfConnections() == 1; ++sent) {
        if (test.mPayloadBytes == 0) {
            cMessagesPollLocker lock;
            levels.SetParameter(UWORD(sent % kLevels), UWORD(sent / kLevels));
        } else {
            numbered.SetDataBufferULONG(sent, 0);
            SyscallSendMessage(numbered);
        }
        if (sent % 4096 == 0)
            QCoreApplication::processEvents();
    }

    if (test.mClosedAsLost) {
        ASSERT_TRUE(WaitWithEvents([&] { return losses.load() == 1; }, kReadTimeoutMs));
        // What the system's buffers still hold reaches the peer before the close.
        peer.Hurry();
        ASSERT_TRUE(WaitWithEvents([&] { return peer.HasEnded(); }, kReadTimeoutMs));
        EXPECT_EQ(mSystem.Log().CountErrors("connection closed as lost, mConnectionId = 1"), 1);
        peer.Inspect([&](const cCheckingParser& parser) {
            EXPECT_GT(parser.mNumbered, 0u);
            EXPECT_LT(parser.mNumbered, kMessages);
            return 0;
        });
    } else if (test.mPayloadBytes != 0) {
        EXPECT_TRUE(WaitWithEvents([&] { return peer.Inspect([](const cCheckingParser& p) { return p.mNumbered; }) == kMessages; },
                                   kReadTimeoutMs));
    } else {
        const UWORD last = UWORD((kMessages - 1) / kLevels);
        EXPECT_TRUE(WaitWithEvents(
            [&] {
                return peer.Inspect([&](const cCheckingParser& p) {
                    return p.mLevels.size() == kLevels
                           && std::all_of(p.mLevels.begin(), p.mLevels.end(), [&](const auto& level) { return level.second == last; });
                });
            },
            kReadTimeoutMs));
        // The peer was slow enough for newer values to take the place of older ones.
        const sTransmitCounts counts = mTable->GetTransmitCounts(1);
        EXPECT_GT(counts.mReplaced, 0u);
        // Each link also sent the peer its delete-list entry.
        EXPECT_EQ(counts.mQueued + counts.mReplaced, kMessages + kLevels);
        EXPECT_EQ(peer.Inspect([](const cCheckingParser& p) { return p.mLevelFrames; }), counts.mQueued - kLevels);
    }
    EXPECT_EQ(peer.Inspect([](const cCheckingParser& p) { return p.mOutOfOrder; }), 0u) << "a frame was skipped";
    EXPECT_EQ(losses.load(), test.mClosedAsLost ? 1 : 0);
    EXPECT_EQ(mTable->GetNumberOfConnections(), test.mClosedAsLost ? 0 : 1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), test.mClosedAsLost ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    LoopbackPeers, LoopbackNoLoss,
    ::testing::Values(sNoLossCase{"PausesTwoSecondsThenReadsAtFullSpeed", {2000, 0}, 64, false},
                      sNoLossCase{"ReadsHalfAMegabyteASecond", {0, 500000}, 4, false},
                      sNoLossCase{"ReadsHalfAMegabyteASecondOfLevels", {0, 500000}, 0, false},
                      sNoLossCase{"ReadsHalfAMegabyteASecondOfMoreThanTheBound", {0, 500000}, 1000, true}),
    [](const ::testing::TestParamInfo<sNoLossCase>& info) { return std::string(info.param.mName); });

} // namespace
