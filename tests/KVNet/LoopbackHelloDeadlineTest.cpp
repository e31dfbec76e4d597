#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/UtilityPayload.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/RecordingNetObject.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// A connection that has not completed HELLO and HELLO ACK within its deadline of being accepted
// or opened is closed, and its id comes back: something that connects and never speaks as a
// unit cannot hold the table's ids.
namespace {

using namespace LoopbackPeer;

// Short enough that a test waits for it many times; the production deadline is waited for once,
// by the silent peers on every id.
constexpr int kShortDeadlineMs = 400;

// Text a port scanner or a stray client might send: no byte of it starts a frame.
const char kGarbage[] = "GET / HTTP/1.1\r\nHost: desk\r\n\r\n";

tBytes Garbage()
{
    return tBytes(kGarbage, kGarbage + sizeof(kGarbage) - 1);
}

// The whole text, up to the tab before the source file, so that id 1 does not count id 10.
std::string DeadlineTrace(const std::string& peer, int deadlineMs, int connectionId)
{
    return peer + " did not complete HELLO within " + std::to_string(deadlineMs) + " ms, connection closed, ConnectionId "
           + std::to_string(connectionId) + "\t";
}

// What the peer of a closed connection reads: the unit's BYE, then the end of the stream.
tBytes ReadUntilClosed(int descriptor)
{
    SetReadTimeout(descriptor, 3000);
    tBytes received;
    UBYTE chunk[64];
    for (;;) {
        const ssize_t count = ::recv(descriptor, chunk, sizeof(chunk), 0);
        if (count <= 0)
            return received;
        received.insert(received.end(), chunk, chunk + count);
    }
}

// Every close the table reports, as "<id> <host> <socket error>", or "<id> <host>" without one.
class cDisconnections
{
public:
    explicit cDisconnections(cNetworkConnection* table)
    {
        QObject::connect(table, &cNetworkConnection::ConnectionDisconnected,
                         [this](UWORD id, std::string host, bool error, QAbstractSocket::SocketError code) {
                             mTexts.push_back(std::to_string(id) + " " + host
                                              + (error ? " " + std::to_string(int(code)) : std::string()));
                         });
    }
    std::vector<std::string> mTexts;
};

const std::string kTimedOut = std::to_string(int(QAbstractSocket::SocketTimeoutError));

// A unit with the program's deadline.
class LoopbackHelloDeadline : public LoopbackUnitTest
{
protected:
    explicit LoopbackHelloDeadline(int deadlineMs = KVNET_HELLO_DEADLINE_MS)
        : LoopbackUnitTest(DeadlineSettings(deadlineMs))
    {
    }

    static sMessagingRunTimeSettings DeadlineSettings(int deadlineMs)
    {
        sMessagingRunTimeSettings settings = UnitSettings();
        settings.mHelloDeadlineMs = deadlineMs;
        return settings;
    }
};

// A loopback address of its own for every few silent peers: one address holds only a few
// connections that have not said HELLO.
std::string SilentPeerAddress(int peer)
{
    return "127.0.1." + std::to_string(1 + peer / cNetworkConnection::kMostHandshakesPerAddress);
}

TEST_F(LoopbackHelloDeadline, SilentPeersOnEveryIdGiveTheirIdsBackAndARealPeerIsServedAfterIt)
{
    // Every id that accepted connections may hold; the rest are kept for this unit's own.
    constexpr int kAcceptedIds = cNetworkConnection::kMaximumConnections - cNetworkConnection::kIdsKeptForOutgoing;
    ASSERT_EQ(mTable->GetHelloDeadline(), KVNET_HELLO_DEADLINE_MS) << "the program's deadline";
    StartServer();
    cRecordingNetObject target("Loopback Target", 1);
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    std::vector<int> silent;
    for (int peer = 1; peer <= kAcceptedIds; ++peer) {
        silent.push_back(ConnectPlainPeer(0, 0, SilentPeerAddress(peer - 1).c_str()));
        ASSERT_GE(silent.back(), 0);
        // Taken over one by one, so the server's backlog never fills.
        ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == peer; }));
    }

    // While every id is held, a newcomer takes the place of the oldest, which is closed.
    const int newcomer = ConnectPlainPeer(0, 0, "127.0.2.1");
    ASSERT_GE(newcomer, 0);
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetHostNameFromConnectionID(1) == "127.0.2.1"; }));
    EXPECT_EQ(ReadUntilClosed(silent.front()), ByeFrame());
    ::close(silent.front());
    silent.front() = newcomer;
    EXPECT_EQ(mSystem.Log().CountRefusals("All availible connections are in use"), 0);

    // Nobody is closed before the deadline, everybody soon after it.
    WaitWithEvents([&] { return sinceFirst.elapsed() >= KVNET_HELLO_DEADLINE_MS - 500; }, KVNET_HELLO_DEADLINE_MS);
    EXPECT_EQ(mTable->GetNumberOfConnections(), kAcceptedIds);
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }, KVNET_HELLO_DEADLINE_MS + 3000));
    EXPECT_GE(sinceFirst.elapsed(), KVNET_HELLO_DEADLINE_MS);
    EXPECT_EQ(mSystem.Log().CountRefusals(" - Server Side did not complete HELLO within 5000 ms, connection closed"), kAcceptedIds);
    EXPECT_EQ(mSystem.Log().CountRefusals(DeadlineTrace("127.0.2.1 - Server Side", KVNET_HELLO_DEADLINE_MS, 1)), 1);
    for (int id = 2; id <= kAcceptedIds; ++id)
        EXPECT_EQ(mSystem.Log().CountRefusals(DeadlineTrace(SilentPeerAddress(id - 1) + " - Server Side", KVNET_HELLO_DEADLINE_MS, id)), 1) << id;
    EXPECT_EQ(target.Terminations().size(), size_t(kAcceptedIds + 1));
    for (int descriptor : silent) {
        EXPECT_EQ(ReadUntilClosed(descriptor), ByeFrame());
        ::close(descriptor);
    }

    // A unit that says HELLO is served, on the first id again.
    QTcpSocket unit;
    ConnectClient(unit, 1);
    QUdpSocket unitUdp;
    ASSERT_TRUE(unitUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    Write(unit, HelloFrame(UTILITY_HELLO, unitUdp.localPort()));
    EXPECT_EQ(ReadExactly(unit, 8), HelloFrame(UTILITY_HELLO_ACK, kFirstAcceptorUDPPort));
    Write(unit, MessageFrame(0x0042, 0, 0x0033, M_REG_FIND_OBJECT, Text("Loopback Target")));
    EXPECT_EQ(ReadExactly(unit, 14), MessageFrame(1, 0x0033, 0, M_REPLY_OK, Word(target.GetHandle())));
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

// The same unit with a deadline a test can wait for many times.
class LoopbackShortHelloDeadline : public LoopbackHelloDeadline
{
protected:
    LoopbackShortHelloDeadline()
        : LoopbackHelloDeadline(kShortDeadlineMs)
    {
    }

    // Holds the main thread's event loop (where closes run) for that long.
    static void RunEventsFor(int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        WaitWithEvents([&] { return timer.elapsed() >= milliseconds; }, milliseconds + 1000);
    }
};

// What a peer that never makes a HELLO sends, once or (babbling) again and again.
struct sNoHello
{
    const char* name;
    tBytes bytes;
    bool keepsSending;
    // Refusals of the frames themselves, besides the one of the deadline.
    int frameErrors;
};

class LoopbackAcceptedPeersWithoutHello : public LoopbackShortHelloDeadline, public ::testing::WithParamInterface<sNoHello>
{
};

TEST_P(LoopbackAcceptedPeersWithoutHello, AreClosedAtTheDeadlineWhileAUnitBesideThemStays)
{
    const sNoHello& peer = GetParam();
    StartServer();
    cDisconnections disconnections(mTable);
    QElapsedTimer sinceConnect;
    sinceConnect.start();
    QTcpSocket stranger;
    ConnectClient(stranger, 1);
    QTcpSocket unit;
    ConnectClient(unit, 2);
    QUdpSocket unitUdp;
    ASSERT_TRUE(unitUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    Write(unit, HelloFrame(UTILITY_HELLO, unitUdp.localPort()));
    EXPECT_EQ(ReadExactly(unit, 8), HelloFrame(UTILITY_HELLO_ACK, kFirstAcceptorUDPPort + 1));

    if (!peer.bytes.empty())
        Write(stranger, peer.bytes);
    ASSERT_TRUE(WaitWithEvents([&] {
        if (peer.keepsSending && stranger.state() == QAbstractSocket::ConnectedState)
            Write(stranger, peer.bytes);
        return mTable->GetNumberOfConnections() == 1;
    }));
    EXPECT_GE(sinceConnect.elapsed(), kShortDeadlineMs);
    EXPECT_EQ(mTable->GetHostNameFromConnectionID(2), "127.0.0.1") << "the unit's connection stays";
    EXPECT_EQ(disconnections.mTexts, std::vector<std::string>{"1 127.0.0.1 " + kTimedOut});
    ASSERT_TRUE(WaitWithEvents([&] { return stranger.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(mSystem.Log().CountRefusals(DeadlineTrace("127.0.0.1 - Server Side", kShortDeadlineMs, 1)), 1);

    // Long after its own deadline, the unit that said HELLO is still served.
    RunEventsFor(2 * kShortDeadlineMs);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 1);
    EXPECT_EQ(unit.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(mSystem.Log().CountRefusals("did not complete HELLO"), 1);
    // A peer's silence and its garbage are no fault of the unit.
    EXPECT_EQ(mSystem.Log().CountRefusals(""), 1 + peer.frameErrors);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loopback, LoopbackAcceptedPeersWithoutHello,
    ::testing::Values(sNoHello{"Silent", {}, false, 0},
                      sNoHello{"Babbling", Garbage(), true, 0},
                      // A utility frame of a type the connection does not know, and a heartbeat,
                      // which belongs on the UDP channel: neither is a HELLO.
                      sNoHello{"UtilityFramesThatAreNoHello", Concatenate({UtilityFrame({0x09, 3, 0, 0}), UtilityFrame({UTILITY_HEARTBEAT})}),
                               false, 0},
                      sNoHello{"AHelloTooShortToHoldItsPort", UtilityFrame({UTILITY_HELLO, 3, 0xC8}), false, 1}),
    [](const ::testing::TestParamInfo<sNoHello>& info) { return std::string(info.param.name); });

// What the unit this side opened a connection to does once it has the HELLO.
enum class eOpenedPeer { Silent, Babbling, AnswersHelloAck };

struct sOpenedPeer
{
    const char* name;
    eOpenedPeer behaviour;
};

class LoopbackOpenedPeers : public LoopbackShortHelloDeadline, public ::testing::WithParamInterface<sOpenedPeer>
{
};

TEST_P(LoopbackOpenedPeers, AreClosedAtTheDeadlineUnlessTheyAnswerHello)
{
    const eOpenedPeer behaviour = GetParam().behaviour;
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, kKVNetPort));
    cRecordingNetObject requester("Requester", 1);
    cDisconnections disconnections(mTable);

    // A find for an object of another unit makes the registry open a connection to it.
    cKVNetMessage find(UWORD(std::strlen("127.0.0.1/Remote Fader") + 1));
    find.mConnectionId = LOCAL_CONNECTION_ID;
    find.mDestination = 0;
    find.mSource = requester.GetHandle();
    find.mMethod = M_REG_FIND_OBJECT;
    find.SetDataBufferString("127.0.0.1/Remote Fader", 0);
    // The opener's deadline runs from its connect, which starts once the find is delivered: a
    // slow host may take most of the deadline to show the test the pending connection.
    QElapsedTimer sinceFind;
    sinceFind.start();
    SyscallSendMessage(find);
    ASSERT_TRUE(WaitWithEvents([&] { return listener.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> link(listener.nextPendingConnection());
    const tBytes hello = ReadExactly(*link, 8);
    ASSERT_EQ(hello.size(), 8u);
    EXPECT_EQ(hello[3], UTILITY_HELLO);
    EXPECT_EQ(ReadExactly(*link, 25), MessageFrame(1, 0, requester.GetHandle(), M_REG_FIND_OBJECT, Text("Remote Fader")));
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetConnectionIDFromHostName("127.0.0.1") == 1; }));

    QUdpSocket peerUdp;
    ASSERT_TRUE(peerUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    if (behaviour == eOpenedPeer::AnswersHelloAck) {
        Write(*link, HelloFrame(UTILITY_HELLO_ACK, peerUdp.localPort()));
        RunEventsFor(2 * kShortDeadlineMs);
        EXPECT_EQ(mTable->GetConnectionIDFromHostName("127.0.0.1"), 1);
        EXPECT_TRUE(disconnections.mTexts.empty());
        EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
        mTable->DisconnectFromHost("127.0.0.1");
        EXPECT_EQ(ReadExactly(*link, 7), ByeFrame());
        ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }));
        return;
    }

    tBytes received;
    ASSERT_TRUE(WaitWithEvents([&] {
        if (behaviour == eOpenedPeer::Babbling && link->state() == QAbstractSocket::ConnectedState)
            Write(*link, Garbage());
        const QByteArray bytes = link->readAll();
        received.insert(received.end(), bytes.begin(), bytes.end());
        return mTable->GetNumberOfConnections() == 0;
    }));
    EXPECT_GE(sinceFind.elapsed(), kShortDeadlineMs) << "not before its deadline";
    EXPECT_EQ(disconnections.mTexts, std::vector<std::string>{"1 127.0.0.1 " + kTimedOut});
    EXPECT_EQ(requester.Terminations(), (std::vector<std::pair<UWORD, bool>>{{1, false}}));
    const tBytes rest = ReadRest(*link, 1000);
    received.insert(received.end(), rest.begin(), rest.end());
    EXPECT_EQ(received, ByeFrame());
    EXPECT_EQ(mSystem.Log().CountRefusals(DeadlineTrace("127.0.0.1", kShortDeadlineMs, 1)), 1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Loopback, LoopbackOpenedPeers,
                         ::testing::Values(sOpenedPeer{"Silent", eOpenedPeer::Silent},
                                           sOpenedPeer{"Babbling", eOpenedPeer::Babbling},
                                           sOpenedPeer{"AnsweringHelloAck", eOpenedPeer::AnswersHelloAck}),
                         [](const ::testing::TestParamInfo<sOpenedPeer>& info) { return std::string(info.param.name); });

// A unit whose SYNs are dropped (here: a listener whose backlog is full) never completes the
// connect; the registry's find waits for the attempt on the syscall thread, so the deadline
// bounds that wait too.
TEST_F(LoopbackShortHelloDeadline, AConnectThatNeverCompletesEndsAtTheDeadline)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    const int reuse = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kKVNetPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    // The one connection its backlog holds, never accepted: the system drops the next SYN.
    const int filler = ConnectPlainPeer();
    ASSERT_GE(filler, 0);

    cRecordingNetObject requester("Requester", 1);
    QElapsedTimer sinceFind;
    sinceFind.start();
    cKVNetMessage find(UWORD(std::strlen("127.0.0.1/Remote Fader") + 1));
    find.mConnectionId = LOCAL_CONNECTION_ID;
    find.mDestination = 0;
    find.mSource = requester.GetHandle();
    find.mMethod = M_REG_FIND_OBJECT;
    find.SetDataBufferString("127.0.0.1/Remote Fader", 0);
    SyscallSendMessage(find);
    ASSERT_TRUE(WaitWithEvents([&] { return requester.ReceivedWithMethod(M_REPLY_FAIL).size() == 1; }));
    EXPECT_GE(sinceFind.elapsed(), kShortDeadlineMs);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 0);
    EXPECT_EQ(mSystem.Log().CountRefusals(DeadlineTrace("127.0.0.1", kShortDeadlineMs, 1)), 1);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event,
                                         "Unsuccessful Connection: 1, Code: "
                                             + std::to_string(int(QAbstractSocket::SocketTimeoutError))
                                             + ", Resolved: True - \"127.0.0.1\""),
              1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
    ::close(filler);
    ::close(listener);
}

TEST_F(LoopbackShortHelloDeadline, ADeadlineThatIsNotPositiveIsRefused)
{
    for (int refused : {0, -1}) {
        mTable->SetHelloDeadline(refused);
        EXPECT_EQ(mSystem.Log().CountErrors("HELLO deadline of " + std::to_string(refused) + " ms refused"), 1);
    }
    EXPECT_EQ(mTable->GetHelloDeadline(), kShortDeadlineMs);
}

} // namespace
