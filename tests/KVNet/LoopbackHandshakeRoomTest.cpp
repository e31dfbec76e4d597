#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/UtilityPayload.h"
#include "tests/KVNet/LoopbackPeer.h"

#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

// Peers that connect, with HELLO or without, cannot keep the units out: one address holds only a
// few connections without HELLO and only what a unit needs in all, and a unit that finds every id
// taken takes the place of the one that has waited longest without HELLO, or else of the newest
// connection of the address that holds the most, never of an address's only connection but for
// one that has sent nothing since its HELLO for a while. This
// unit's own connection attempts and the units that connect to it each leave the other ids. The
// peers connect from loopback addresses of their own, as units on a network do.
namespace {

using namespace LoopbackPeer;

// The table's clock in the test that moves time on.
std::atomic<int64_t> gNowMs{0};
int64_t TestNow()
{
    return gNowMs.load();
}

class LoopbackHandshakeRoom : public LoopbackUnitTest
{
protected:
    void SetUp() override
    {
        StartServer();
        QObject::connect(mTable, &cNetworkConnection::ConnectionDisconnected,
                         [this](UWORD id, std::string host, bool, QAbstractSocket::SocketError) {
                             mDisconnections.push_back(std::to_string(id) + " " + host);
                         });
    }

    // A peer from that address known to the table under that id; it says HELLO when asked.
    QTcpSocket& Connect(const char* address, UWORD expectedId, bool sayHello)
    {
        mSockets.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket& socket = *mSockets.back();
        ConnectClient(socket, expectedId, address);
        if (sayHello) {
            // The id's UDP port is free again only once the thread of the connection closed for
            // this one has ended; before that the unit answers HELLO with a port of the system's.
            const quint16 udpPort = quint16(kFirstAcceptorUDPPort + expectedId - 1);
            EXPECT_TRUE(WaitWithEvents([&] {
                QUdpSocket probe;
                return probe.bind(udpPort);
            })) << "UDP port " << udpPort << " is still held";
            Write(socket, HelloFrame(UTILITY_HELLO, 40000));
            EXPECT_EQ(ReadExactly(socket, 8), HelloFrame(UTILITY_HELLO_ACK, udpPort))
                << address;
        }
        return socket;
    }

    // A peer from that address that the table closes on arrival, once that trace is there.
    void ExpectRefused(const char* address, const std::string& trace)
    {
        const int before = Events(trace);
        QTcpSocket refused;
        ASSERT_TRUE(refused.bind(QHostAddress(QString::fromLatin1(address))));
        refused.connectToHost(QHostAddress::LocalHost, kKVNetPort);
        ASSERT_TRUE(WaitWithEvents([&] { return Events(trace) == before + 1; })) << address;
        ASSERT_TRUE(WaitWithEvents([&] { return refused.state() == QAbstractSocket::UnconnectedState; })) << address;
    }

    // The table's own trace of what a peer made it refuse or close.
    int Events(const std::string& text)
    {
        return mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, text);
    }

    std::vector<std::unique_ptr<QTcpSocket>> mSockets;
    std::vector<std::string> mDisconnections;
};

TEST_F(LoopbackHandshakeRoom, AUnitAtAFullTableTakesThePlaceOfTheOldestConnectionWithoutHello)
{
    // Ids 1 to 65 are taken by attempts of this unit's own, which are never closed for a peer.
    for (UWORD id = 1; id <= 65; ++id)
        ASSERT_EQ(mTable->AcquireNextAvaiableConnectionID(), id);
    QTcpSocket& unit = Connect("127.0.0.1", 66, true);
    const struct
    {
        const char* mSilent;
        const char* mNewcomer;
    } places[] = {{"127.0.0.2", "127.0.0.10"}, {"127.0.0.3", "127.0.0.11"}, {"127.0.0.2", "127.0.0.12"}, {"127.0.0.4", "127.0.0.13"}};
    std::vector<QTcpSocket*> silent;
    for (UWORD id = 67; id <= 70; ++id)
        silent.push_back(&Connect(places[id - 67].mSilent, id, false));
    ASSERT_EQ(mTable->GetNumberOfConnections(), cNetworkConnection::kMaximumConnections);

    // Oldest first, each newcomer takes a silent peer's id and says HELLO there.
    for (UWORD id = 67; id <= 70; ++id) {
        SCOPED_TRACE(places[id - 67].mNewcomer);
        Connect(places[id - 67].mNewcomer, id, true);
        EXPECT_EQ(ReadRest(*silent[id - 67], 2000), ByeFrame());
        EXPECT_EQ(Events("Connection " + std::to_string(id) + " closed for one from " + places[id - 67].mNewcomer
                         + ": it had not completed HELLO and every id was taken"),
                  1);
    }
    EXPECT_EQ(mDisconnections, (std::vector<std::string>{"67 127.0.0.2", "68 127.0.0.3", "69 127.0.0.2", "70 127.0.0.4"}));

    // Every connection has said HELLO: the next newcomer is closed and nobody else.
    QTcpSocket late;
    ASSERT_TRUE(late.bind(QHostAddress("127.0.0.20")));
    late.connectToHost(QHostAddress::LocalHost, kKVNetPort);
    ASSERT_TRUE(WaitWithEvents([&] { return Events("Incoming Remote Connection closed: no connection id is free") == 1; }));
    ASSERT_TRUE(WaitWithEvents([&] { return late.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(mDisconnections.size(), 4u);
    EXPECT_EQ(mTable->GetNumberOfConnections(), cNetworkConnection::kMaximumConnections);
    EXPECT_EQ(unit.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(mTable->GetHostNameFromConnectionID(66), "127.0.0.1");
    for (UWORD id = 1; id <= 65; ++id)
        mTable->ReleaseConnectionID(id);
}

TEST_F(LoopbackHandshakeRoom, OneAddressHoldsOnlyAFewConnectionsWithoutHello)
{
    constexpr int kMost = cNetworkConnection::kMostHandshakesPerAddress;
    std::vector<QTcpSocket*> silent;
    for (UWORD id = 1; id <= kMost; ++id)
        silent.push_back(&Connect("127.0.0.2", id, false));

    // One more from there is closed on arrival; a unit from elsewhere is served.
    QTcpSocket extra;
    ASSERT_TRUE(extra.bind(QHostAddress("127.0.0.2")));
    extra.connectToHost(QHostAddress::LocalHost, kKVNetPort);
    const std::string refused = "Incoming Remote Connection from 127.0.0.2 closed: " + std::to_string(kMost)
                                + " of its connections have not completed HELLO";
    ASSERT_TRUE(WaitWithEvents([&] { return Events(refused) == 1; }));
    ASSERT_TRUE(WaitWithEvents([&] { return extra.state() == QAbstractSocket::UnconnectedState; }));
    Connect("127.0.0.3", UWORD(kMost + 1), true);

    // Once one of them has said HELLO, the address may open another.
    Write(*silent.front(), HelloFrame(UTILITY_HELLO, 40000));
    EXPECT_EQ(ReadExactly(*silent.front(), 8), HelloFrame(UTILITY_HELLO_ACK, kFirstAcceptorUDPPort));
    Connect("127.0.0.2", UWORD(kMost + 2), false);
    EXPECT_EQ(Events(refused), 1);
    EXPECT_TRUE(mDisconnections.empty());
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(LoopbackHandshakeRoom, ThisUnitsOwnAttemptsLeaveIdsToTheUnitsThatConnectToIt)
{
    constexpr int kOwnShare = cNetworkConnection::kMaximumConnections - cNetworkConnection::kIdsKeptForIncoming;
    for (UWORD id = 1; id <= kOwnShare; ++id)
        ASSERT_EQ(mTable->AcquireNextAvaiableConnectionID(), id);
    EXPECT_EQ(NetworkFindConnection("127.0.0.1"), INVALID_CONNECTION_ID);
    EXPECT_EQ(mSystem.Log().CountErrors("All 60 connection ids of outgoing connections are in use, 10 are kept for incoming ones"), 1);
    EXPECT_EQ(Events("Outgoing Remote Connection rejected: \"127.0.0.1\""), 1);
    EXPECT_EQ(Events("Outgoing Remote Connection: "), 0);
    Connect("127.0.0.2", UWORD(kOwnShare + 1), true);
    for (UWORD id = 1; id <= kOwnShare; ++id)
        mTable->ReleaseConnectionID(id);
}

// Saying HELLO on each does not let one address take more: past what a unit needs it is closed on
// arrival, and a unit from elsewhere is served.
TEST_F(LoopbackHandshakeRoom, OneAddressHoldsOnlyWhatAUnitNeedsAlsoWithHello)
{
    constexpr int kMost = cNetworkConnection::kMostConnectionsPerAddress;
    for (UWORD id = 1; id <= kMost; ++id)
        Connect("127.0.0.2", id, true);
    ASSERT_NO_FATAL_FAILURE(ExpectRefused(
        "127.0.0.2", "Incoming Remote Connection from 127.0.0.2 closed: it holds " + std::to_string(kMost) + " connections already"));
    Connect("127.0.0.3", UWORD(kMost + 1), true);
    EXPECT_TRUE(mDisconnections.empty());
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

// With every id taken, each newcomer takes the newest connection of the address that holds the
// most, until every address holds one; then nobody's only connection is taken, nor one of an
// address that holds no more than the newcomer's own.
TEST_F(LoopbackHandshakeRoom, AtAFullTableRoomComesFromTheAddressThatHoldsTheMost)
{
    // This unit's own connections, which are never closed for a peer.
    constexpr UWORD kOwn = 62;
    for (UWORD id = 1; id <= kOwn; ++id)
        ASSERT_EQ(mTable->AcquireNextAvaiableConnectionID(), id);
    const char* const holders[] = {"127.0.0.2", "127.0.0.2", "127.0.0.3", "127.0.0.2", "127.0.0.3",
                                   "127.0.0.2", "127.0.0.4", "127.0.0.5"};
    for (UWORD id = kOwn + 1; id <= cNetworkConnection::kMaximumConnections; ++id)
        Connect(holders[id - kOwn - 1], id, true);

    // 127.0.0.2 holds 4 (ids 63, 64, 66, 68), 127.0.0.3 two (65, 67).
    const struct
    {
        const char* mNewcomer;
        UWORD mTakenId;
        const char* mHolder;
    } arrivals[] = {{"127.0.0.10", 68, "127.0.0.2"},
                    {"127.0.0.11", 66, "127.0.0.2"},
                    {"127.0.0.12", 67, "127.0.0.3"},
                    {"127.0.0.13", 64, "127.0.0.2"}};
    for (const auto& arrival : arrivals) {
        SCOPED_TRACE(arrival.mNewcomer);
        Connect(arrival.mNewcomer, arrival.mTakenId, true);
        EXPECT_EQ(Events("Connection " + std::to_string(arrival.mTakenId) + " closed for one from " + arrival.mNewcomer + ": "
                         + arrival.mHolder + " held the most connections and every id was taken"),
                  1);
    }
    EXPECT_EQ(mDisconnections, (std::vector<std::string>{"68 127.0.0.2", "66 127.0.0.2", "67 127.0.0.3", "64 127.0.0.2"}));

    // Every address holds one now.
    ASSERT_NO_FATAL_FAILURE(ExpectRefused("127.0.0.20", "Incoming Remote Connection closed: no connection id is free"));
    ASSERT_NO_FATAL_FAILURE(ExpectRefused("127.0.0.3", "Incoming Remote Connection closed: no connection id is free"));
    EXPECT_EQ(mDisconnections.size(), 4u);
    EXPECT_EQ(mTable->GetNumberOfConnections(), cNetworkConnection::kMaximumConnections);
    for (UWORD id = 1; id <= kOwn; ++id)
        mTable->ReleaseConnectionID(id);
}

// The units that connect leave this unit a few ids of its own: with every other id held by
// connections that said HELLO, a newcomer is served in the place of a large holder's newest, and
// this unit still dials out.
TEST_F(LoopbackHandshakeRoom, TheUnitsThatConnectLeaveThisUnitIdsOfItsOwn)
{
    constexpr int kMost = cNetworkConnection::kMostConnectionsPerAddress;
    constexpr int kAccepted = cNetworkConnection::kMaximumConnections - cNetworkConnection::kIdsKeptForOutgoing;
    std::vector<std::string> addresses;
    for (int id = 1; id <= kAccepted; ++id) {
        const std::string address = "127.0.1." + std::to_string(1 + (id - 1) / kMost);
        Connect(address.c_str(), UWORD(id), true);
    }
    const std::string lastFull = "127.0.1." + std::to_string(kAccepted / kMost);
    const UWORD newest = UWORD(kAccepted / kMost * kMost);
    Connect("127.0.0.2", newest, true);
    EXPECT_EQ(mDisconnections, (std::vector<std::string>{std::to_string(newest) + " " + lastFull}));
    EXPECT_EQ(mTable->GetNumberOfConnections(), kAccepted);
    EXPECT_EQ(NetworkFindConnection("127.0.0.1"), kAccepted + 1);
    EXPECT_EQ(Events("Outgoing Remote Connection rejected"), 0);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

// A peer may hold one connection that said HELLO on each of many addresses and say nothing more.
// Once one of them has said nothing for a while since its HELLO, a unit at a full table takes the
// place of the one idle longest; a connection that has looked something up is never taken, and the
// address whose connection gave way takes no other's place when it comes straight back.
TEST_F(LoopbackHandshakeRoom, AUnitAtAFullTableTakesThePlaceOfTheConnectionIdleLongestSinceHello)
{
    gNowMs = 0;
    mTable->SetClock(&TestNow);
    constexpr UWORD kOwn = cNetworkConnection::kMaximumConnections - 4;
    for (UWORD id = 1; id <= kOwn; ++id)
        ASSERT_EQ(mTable->AcquireNextAvaiableConnectionID(), id);
    // Accepted in this order, each from an address of its own; they say HELLO later, in another.
    const char* const peers[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    std::vector<QTcpSocket*> sockets;
    for (UWORD id = kOwn + 1; id <= cNetworkConnection::kMaximumConnections; ++id)
        sockets.push_back(&Connect(peers[id - kOwn - 1], id, false));
    const struct
    {
        int mPeer;
        int64_t mHelloAtMs;
    } hellos[] = {{0, 0}, {2, 100}, {1, 200}, {3, 300}};
    for (const auto& hello : hellos) {
        gNowMs = hello.mHelloAtMs;
        const UWORD id = UWORD(kOwn + 1 + hello.mPeer);
        Write(*sockets[size_t(hello.mPeer)], HelloFrame(UTILITY_HELLO, 40000));
        ASSERT_EQ(ReadExactly(*sockets[size_t(hello.mPeer)], 8), HelloFrame(UTILITY_HELLO_ACK, quint16(kFirstAcceptorUDPPort + id - 1)));
    }
    // The first looks an object up, and has its answer.
    QTcpSocket& talking = *sockets[0];
    Write(talking, MessageFrame(0, 0, 0x1234, M_REG_FIND_OBJECT, Text("Nothing Here")));
    EXPECT_EQ(ReadExactly(talking, 12), MessageFrame(UWORD(kOwn + 1), 0x1234, 0, M_REPLY_FAIL, {}));

    const std::string noId = "Incoming Remote Connection closed: no connection id is free";
    constexpr int64_t kIdle = cNetworkConnection::kIdleGivesWayMs;
    constexpr int64_t kBack = kIdle + 100 + cNetworkConnection::kGaveWayRestMs;
    const struct
    {
        int64_t mNowMs;
        const char* mNewcomer;
        UWORD mTakenId; // 0: refused
        const char* mHolder;
        int64_t mIdleMs;
    } arrivals[] = {
        // 127.0.0.4 said HELLO at 100 ms.
        {kIdle + 99, "127.0.0.20", 0, nullptr, 0},
        {kIdle + 100, "127.0.0.20", UWORD(kOwn + 3), "127.0.0.4", kIdle},
        // Straight back, it rests; 127.0.0.3 has not been idle long enough yet.
        {kIdle + 100, "127.0.0.4", 0, nullptr, 0},
        {kIdle + 100, "127.0.0.21", 0, nullptr, 0},
        {kIdle + 350, "127.0.0.21", UWORD(kOwn + 2), "127.0.0.3", kIdle + 150},
        {kIdle + 350, "127.0.0.22", UWORD(kOwn + 4), "127.0.0.5", kIdle + 50},
        // Left are the newcomers, idle for a short while, and the one that looked something up.
        {kIdle + 350, "127.0.0.23", 0, nullptr, 0},
        // An address that holds a connection takes no idle one's place; one whose rest is over does.
        {kBack, "127.0.0.2", 0, nullptr, 0},
        {kBack, "127.0.0.4", UWORD(kOwn + 3), "127.0.0.20", cNetworkConnection::kGaveWayRestMs},
    };
    for (const auto& arrival : arrivals) {
        SCOPED_TRACE(std::string(arrival.mNewcomer) + " at " + std::to_string(arrival.mNowMs) + " ms");
        gNowMs = arrival.mNowMs;
        if (arrival.mTakenId == 0) {
            ASSERT_NO_FATAL_FAILURE(ExpectRefused(arrival.mNewcomer, noId));
            continue;
        }
        Connect(arrival.mNewcomer, arrival.mTakenId, true);
        EXPECT_EQ(Events("Connection " + std::to_string(arrival.mTakenId) + " closed for one from " + arrival.mNewcomer + ": "
                         + arrival.mHolder + " had sent no message in the " + std::to_string(arrival.mIdleMs)
                         + " ms since its HELLO and every id was taken"),
                  1);
    }
    EXPECT_EQ(mDisconnections, (std::vector<std::string>{std::to_string(kOwn + 3) + " 127.0.0.4",
                                                         std::to_string(kOwn + 2) + " 127.0.0.3",
                                                         std::to_string(kOwn + 4) + " 127.0.0.5",
                                                         std::to_string(kOwn + 3) + " 127.0.0.20"}));
    EXPECT_EQ(talking.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(mTable->GetHostNameFromConnectionID(UWORD(kOwn + 1)), "127.0.0.2");
    for (UWORD id = 1; id <= kOwn; ++id)
        mTable->ReleaseConnectionID(id);
}

} // namespace
