#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/TCPConnection.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/RecordingNetObject.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Bounded memory under load: a peer that sends faster than the unit delivers, and a peer that
// takes nothing of what the unit sends it.
namespace {

using namespace LoopbackPeer;

// Counts numbered messages and notes whether they came in order.
class cSequenceSink : public cNetObject
{
public:
    cSequenceSink()
        : cNetObject("Sequence Sink", 1, false, false)
    {
    }
    ~cSequenceSink() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != PARAMETER_BASE) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        if (message.GetDataBufferULONG(0) != ULONG(mReceived.load()))
            ++mOutOfOrder;
        ++mReceived;
    }

    std::atomic<long> mReceived{0};
    std::atomic<long> mOutOfOrder{0};
};

tBytes NumberedFrames(UWORD destination, ULONG first, ULONG count)
{
    tBytes frames;
    for (ULONG number = first; number < first + count; ++number) {
        const tBytes frame = MessageFrame(9, destination, 0x0055, PARAMETER_BASE,
                                          {UBYTE(number >> 24), UBYTE(number >> 16), UBYTE(number >> 8), UBYTE(number)});
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return frames;
}

using LoopbackFlowControlTest = LoopbackUnitTest;

TEST_F(LoopbackFlowControlTest, AFloodingPeerIsSlowedDownByTCPAndLosesNothing)
{
    StartServer();
    cSequenceSink sink;
    cRecordingNetObject bystanderTarget("Bystander Target", 1);
    // Small on the peer's side, so what the unit leaves unread holds the peer back at once.
    const int flooder = ConnectPlainPeer(SO_SNDBUF, 64 * 1024);
    ASSERT_GE(flooder, 0);
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetHostNameFromConnectionID(1) == "127.0.0.1"; }));
    QTcpSocket bystander;
    ConnectClient(bystander, 2);

    // Far more than the kernel's buffers on both sides hold.
    constexpr ULONG kMessages = 400000;
    constexpr ULONG kPerWrite = 2000;
    std::atomic<ULONG> written{0};
    std::thread flood([&] {
        for (ULONG first = 0; first < kMessages; first += kPerWrite) {
            const tBytes frames = NumberedFrames(sink.GetHandle(), first, kPerWrite);
            size_t done = 0;
            while (done < frames.size()) {
                const ssize_t count = ::send(flooder, frames.data() + done, frames.size() - done, MSG_NOSIGNAL);
                if (count <= 0)
                    return;
                done += size_t(count);
            }
            written.store(first + kPerWrite);
        }
    });

    std::atomic<bool> sampling{true};
    std::atomic<ULONG> mostQueued{0};
    std::thread sampler([&] {
        while (sampling.load()) {
            mostQueued.store(std::max(mostQueued.load(), gRegistryRouter->QueuedMessageCount()));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });

    // Each connection posts at most what one socket read of 256 bytes holds past the mark.
    const ULONG bound = cTCPConnection::kReceivePauseQueuedMessages + 2 * (cTCPConnection::kReceiveChunkSize / 12 + 1);
    {
        // Delivery stands still: the queue rises to the high-water mark and stays there.
        cMessagesPollLocker stall;
        ASSERT_TRUE(cKVNetTestSystem::WaitFor(
            [] { return gRegistryRouter->QueuedMessageCount() >= cTCPConnection::kReceivePauseQueuedMessages; }, 20000));
        const ULONG writtenWhenFull = written.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_LE(gRegistryRouter->QueuedMessageCount(), bound);
        EXPECT_LT(written.load(), kMessages);
        EXPECT_LT(written.load() - writtenWhenFull, kMessages / 4);
    }

    // The other peer is served while the flood goes on.
    Write(bystander, MessageFrame(2, bystanderTarget.GetHandle(), 0x0055, PARAMETER_BASE, Word(0x0B0B)));
    EXPECT_TRUE(WaitWithEvents([&] { return bystanderTarget.Value(0) == 0x0B0B; }, 10000));

    flood.join();
    EXPECT_EQ(written.load(), kMessages);
    EXPECT_TRUE(WaitWithEvents([&] { return sink.mReceived.load() == long(kMessages); }, 60000));
    sampling.store(false);
    sampler.join();
    EXPECT_EQ(sink.mOutOfOrder.load(), 0);
    EXPECT_LE(mostQueued.load(), bound);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
    ::close(flooder);
}

TEST_F(LoopbackFlowControlTest, APeerThatTakesNothingIsClosedAsLostOnceItsBacklogIsFull)
{
    StartServer();
    cRecordingNetObject watcher("Watcher", 1);
    const int stalled = ConnectPlainPeer(SO_RCVBUF, 4096);
    ASSERT_GE(stalled, 0);
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetHostNameFromConnectionID(1) == "127.0.0.1"; }));
    QTcpSocket healthy;
    ConnectClient(healthy, 2);

    // A standard mutex, which the thread sanitizer sees: the loss is told on the thread that
    // closes the connection.
    std::mutex lossesMutex;
    std::vector<UWORD> losses;
    QObject::connect(mTable, &cNetworkConnection::LostComms, [&](UWORD id, std::string) {
        std::lock_guard<std::mutex> locker(lossesMutex);
        losses.push_back(id);
    });

    cKVNetMessage large(1200);
    large.mConnectionId = 1;
    large.mDestination = 0x0042;
    large.mMethod = PARAMETER_BASE;
    cKVNetMessage small(2);
    small.mConnectionId = 2;
    small.mDestination = 0x0043;
    small.mMethod = PARAMETER_BASE;
    ULONG largestBacklog = 0;
    int sentToHealthy = 0;
    // The unit keeps producing for the stalled peer, 1200 bytes a message, until the backlog
    // would pass its bound, with a message for the healthy one now and then.
    QElapsedTimer sending;
    sending.start();
    for (int i = 0; mTable->GetNumberOfConnections() == 2 && sending.elapsed() < 60000; ++i) {
        largestBacklog = std::max(largestBacklog, mTable->GetTransmitBacklogBytes(1));
        SyscallSendMessage(large);
        if (i % 100 == 0) {
            small.SetDataBufferUWORD(UWORD(sentToHealthy++), 0);
            SyscallSendMessage(small);
        }
        if (i % 1000 == 0)
            QCoreApplication::processEvents();
    }
    EXPECT_GT(largestBacklog, cTCPConnection::kTransmitBacklogBytes / 2);
    EXPECT_LE(largestBacklog, cTCPConnection::kTransmitBacklogBytes);
    ASSERT_EQ(mTable->GetNumberOfConnections(), 1);
    // Nothing of that held up the healthy peer.
    EXPECT_EQ(ReadExactly(healthy, size_t(sentToHealthy) * 14).size(), size_t(sentToHealthy) * 14);

    // The loss reaches this thread through its event loop and the objects through the registry,
    // both after the table has let the connection go.
    EXPECT_TRUE(WaitWithEvents([&] {
        std::lock_guard<std::mutex> locker(lossesMutex);
        return !losses.empty() && !watcher.Terminations().empty();
    }));
    {
        std::lock_guard<std::mutex> locker(lossesMutex);
        EXPECT_EQ(losses, std::vector<UWORD>{1});
    }
    EXPECT_EQ(watcher.Terminations(), (std::vector<std::pair<UWORD, bool>>{{1, true}}));
    EXPECT_EQ(mSystem.Log().CountErrors("Transmit backlog would pass " + std::to_string(cTCPConnection::kTransmitBacklogBytes)
                                        + " bytes, connection closed as lost, mConnectionId = 1"),
              1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 1);

    // The healthy connection goes on.
    small.SetDataBufferUWORD(0x0FED, 0);
    SyscallSendMessage(small);
    EXPECT_EQ(ReadExactly(healthy, 14), MessageFrame(2, 0x0043, 0, PARAMETER_BASE, Word(0x0FED)));
    ::close(stalled);
}

} // namespace
