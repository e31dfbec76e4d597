#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/NetworkConnection.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/RecordingNetObject.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// Closing connections while the unit is busy: a peer that has stopped reading, and a heartbeat
// loss that meets a socket error on the same connection.
namespace {

using namespace LoopbackPeer;

// What a close may take from everybody else, with room for a loaded machine.
constexpr qint64 kAllowedStallMs = 500;
// Long enough for a connection's thread to end under a sanitizer; only a fault takes longer.
constexpr int kSlowBuildWaitMs = 60000;

// A plain socket connected to the unit whose receive window stays tiny: once the unit has
// filled it, nothing the unit writes leaves its side any more.
int ConnectNonReadingPeer()
{
    return ConnectPlainPeer(SO_RCVBUF, 4096);
}

cKVNetMessage MessageOfLength(UWORD connectionId, UWORD length, UWORD number)
{
    cKVNetMessage message(length);
    std::vector<UBYTE> payload(length, 0x5A);
    message.SetDataBufferBytes(payload.data(), int(length), 0);
    message.SetDataBufferUWORD(number, 0);
    message.mConnectionId = connectionId;
    message.mDestination = 0x0042;
    message.mSource = 0x0001;
    message.mMethod = PARAMETER_BASE;
    return message;
}

using LoopbackCloseTest = LoopbackUnitTest;

TEST_F(LoopbackCloseTest, ClosingAConnectionWhosePeerStoppedReadingHoldsUpNobody)
{
    StartServer();
    cRecordingNetObject target("Close Target", 1);
    const int stalled = ConnectNonReadingPeer();
    ASSERT_GE(stalled, 0);
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetHostNameFromConnectionID(1) == "127.0.0.1"; }));
    QTcpSocket healthy;
    ConnectClient(healthy, 2);

    // Far more than the kernel's buffers take: the rest waits on the unit's side of connection 1.
    for (UWORD number = 0; number < 5000; ++number) {
        cKVNetMessage message = MessageOfLength(1, 1200, number);
        SyscallSendMessage(message);
    }
    WaitWithEvents([] { return false; }, 200);

    // Another thread keeps sending to the healthy peer while connection 1 is closed.
    std::atomic<bool> sending{true};
    std::atomic<qint64> longestSendMs{0};
    std::atomic<int> sent{0};
    std::thread sender([&] {
        while (sending.load()) {
            cKVNetMessage message = MessageOfLength(2, 2, UWORD(sent.load()));
            QElapsedTimer call;
            call.start();
            SyscallSendMessage(message);
            longestSendMs.store(std::max(longestSendMs.load(), call.elapsed()));
            ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    QElapsedTimer sinceClose;
    sinceClose.start();
    mTable->DisconnectConnectionID(1);
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 1; }));
    Write(healthy, MessageFrame(2, target.GetHandle(), 0x0055, PARAMETER_BASE, Word(0x0BED)));
    EXPECT_TRUE(WaitWithEvents([&] { return target.Value(0) == 0x0BED; }, int(kAllowedStallMs)));
    EXPECT_LT(sinceClose.elapsed(), kAllowedStallMs);
    WaitWithEvents([] { return false; }, 100);
    sending.store(false);
    sender.join();
    EXPECT_LT(longestSendMs.load(), kAllowedStallMs);
    EXPECT_EQ(ReadExactly(healthy, size_t(sent.load()) * 14).size(), size_t(sent.load()) * 14);

    // The closed connection's thread gives the peer, which takes nothing, its time for the BYE
    // and then aborts the connection, though the peer is still there.
    EXPECT_TRUE(WaitWithEvents(
        [&] { return mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Disconnected (KVNet)") == 1; },
        kSlowBuildWaitMs));
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Notification,
                                         "Peer took nothing for 1000 ms at the close, connection aborted, mConnectionId = 1"),
              1);
    EXPECT_EQ(target.Terminations(), (std::vector<std::pair<UWORD, bool>>{{1, false}}));
    ::close(stalled);
}

// The application's end must not wait on a peer that has stopped reading.
TEST_F(LoopbackCloseTest, ShuttingDownBesideAPeerThatStoppedReadingTakesUnderTwoSeconds)
{
    StartServer();
    const int stalled = ConnectNonReadingPeer();
    ASSERT_GE(stalled, 0);
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetHostNameFromConnectionID(1) == "127.0.0.1"; }));
    for (UWORD number = 0; number < 5000; ++number) {
        cKVNetMessage message = MessageOfLength(1, 1200, number);
        SyscallSendMessage(message);
    }
    WaitWithEvents([] { return false; }, 200);

    QElapsedTimer shutdown;
    shutdown.start();
    mSystem.RunTime().Uninitialise();
    EXPECT_LT(shutdown.elapsed(), 2000);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Notification,
                                         "Peer took nothing for 1000 ms at the close, connection aborted, mConnectionId = 1"),
              1);
    ::close(stalled);
}

TEST_F(LoopbackCloseTest, AHeartbeatLossMeetingASocketErrorClosesTheConnectionOnce)
{
    StartServer();
    cRecordingNetObject watcher("Watcher", 1);
    QMutex eventsMutex;
    int disconnections = 0;
    int losses = 0;
    QObject::connect(mTable, &cNetworkConnection::ConnectionDisconnected,
                     [&](UWORD, std::string, bool, QAbstractSocket::SocketError) {
                         QMutexLocker locker(&eventsMutex);
                         ++disconnections;
                     });
    QObject::connect(mTable, &cNetworkConnection::LostComms, [&](UWORD, std::string) {
        QMutexLocker locker(&eventsMutex);
        ++losses;
    });

    constexpr int kRounds = 25;
    for (int round = 1; round <= kRounds; ++round) {
        QTcpSocket client;
        ConnectClient(client, 1);
        // The peer vanishes while the heartbeat receiver, on its own thread, declares it lost.
        client.abort();
        std::thread heartbeat([this] { mTable->LostCommsForConnectionID(1); });
        ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }, kSlowBuildWaitMs));
        heartbeat.join();
        ASSERT_TRUE(WaitWithEvents(
            [&] {
                return mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Disconnected (KVNet)") == round;
            },
            kSlowBuildWaitMs));
        QMutexLocker locker(&eventsMutex);
        EXPECT_EQ(disconnections, round);
        EXPECT_LE(losses, round);
        EXPECT_EQ(watcher.Terminations().size(), size_t(round));
    }
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

} // namespace
