#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/ConnectionBaseQt.h"
#include "KVNet/QT/KVNetTCPServer.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "KVNet/QT/UtilityPayload.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// One unit on loopback, with raw sockets in the test playing the other unit byte by byte. These
// tests listen on the fixed KVNet ports, so CTest runs them one at a time.
namespace {

using namespace LoopbackPeer;

TEST_F(LoopbackUnitTest, AnAcceptedUnitIsAnsweredOverItsConnection)
{
    StartServer();
    cRecordingNetObject target("Loopback Target", 2);
    const UWORD handle = target.GetHandle();
    QTcpSocket client;
    ConnectClient(client, 1);
    EXPECT_EQ(mTable->GetHostStringFromConnectionID(1), "127.0.0.1 - Server Side");
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Connection made from 127.0.0.1 - Server Side (KVNet)"), 1);

    QUdpSocket clientUdp;
    ASSERT_TRUE(clientUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    Write(client, HelloFrame(UTILITY_HELLO, clientUdp.localPort()));
    EXPECT_EQ(ReadExactly(client, 8), HelloFrame(UTILITY_HELLO_ACK, kFirstAcceptorUDPPort));

    // The registry answers a find over the connection the request came on, to the requester.
    Write(client, MessageFrame(0x0042, 0, 0x0033, M_REG_FIND_OBJECT, Text("Loopback Target")));
    EXPECT_EQ(ReadExactly(client, 14), MessageFrame(1, 0x0033, 0, M_REPLY_OK, Word(handle)));

    // A link from the target to an object of the peer carries every change over TCP.
    const tBytes inform = Concatenate({Word(0x0909), Word(0x0044), Word(PARAMETER_BASE + 0x10), Word(PARAMETER_BASE), {0, 0}});
    Write(client, MessageFrame(0x0042, handle, 0x0033, M_OBJECT_ADD_TO_INFORM_LIST, inform));
    ASSERT_TRUE(WaitWithEvents([&] { return target.GetNumberOfInformListItems(PARAMETER_BASE) == 1; }));
    // The target asks to be told when the peer's object goes.
    EXPECT_EQ(ReadExactly(client, 12), MessageFrame(1, 0x0044, handle, M_OBJECT_ADD_TO_DELETE_LIST, {}));
    target.SetParameter(0, 0xBEEF);
    EXPECT_EQ(ReadExactly(client, 14), MessageFrame(1, 0x0044, handle, PARAMETER_BASE + 0x10, Word(0xBEEF)));

    // Datagrams count only from the peer's announced port; the unit's heartbeat comes the other way.
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const tBytes fromStranger = MessageFrame(7, handle, 0x0033, PARAMETER_BASE + 1, Word(0x0202));
    stranger.writeDatagram(reinterpret_cast<const char*>(fromStranger.data()), qint64(fromStranger.size()),
                           QHostAddress::LocalHost, kFirstAcceptorUDPPort);
    const tBytes fromPeer = MessageFrame(7, handle, 0x0033, PARAMETER_BASE + 1, Word(0x0101));
    clientUdp.writeDatagram(reinterpret_cast<const char*>(fromPeer.data()), qint64(fromPeer.size()),
                            QHostAddress::LocalHost, kFirstAcceptorUDPPort);
    ASSERT_TRUE(WaitWithEvents([&] { return target.Value(1) == 0x0101; }));
    const std::vector<cKVNetMessage> datagrams = target.ReceivedWithMethod(PARAMETER_BASE + 1);
    ASSERT_EQ(datagrams.size(), 1u);
    EXPECT_EQ(datagrams[0].mConnectionId, 1);

    ASSERT_TRUE(WaitWithEvents([&] { return clientUdp.hasPendingDatagrams(); }, 3000));
    QByteArray heartbeat(16, 0);
    quint16 fromPort = 0;
    heartbeat.resize(int(clientUdp.readDatagram(heartbeat.data(), heartbeat.size(), nullptr, &fromPort)));
    EXPECT_EQ(tBytes(heartbeat.begin(), heartbeat.end()), (tBytes{0xE0, 0x00, 0x01, 0x03, 0xE7}));
    EXPECT_EQ(fromPort, kFirstAcceptorUDPPort);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(LoopbackUnitTest, AnOpenedConnectionSaysHelloAndCarriesTheRegistrysRequest)
{
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, kKVNetPort));
    QUdpSocket peerUdp;
    ASSERT_TRUE(peerUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    cRecordingNetObject requester("Requester", 1);

    // A find for an object of another unit makes the registry open a connection to that unit.
    cKVNetMessage find(UWORD(std::strlen("127.0.0.1/Remote Fader") + 1));
    find.mConnectionId = LOCAL_CONNECTION_ID;
    find.mDestination = 0;
    find.mSource = requester.GetHandle();
    find.mMethod = M_REG_FIND_OBJECT;
    find.SetDataBufferString("127.0.0.1/Remote Fader", 0);
    SyscallSendMessage(find);

    ASSERT_TRUE(WaitWithEvents([&] { return peer.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> link(peer.nextPendingConnection());
    const tBytes hello = ReadExactly(*link, 8);
    ASSERT_EQ(hello.size(), 8u);
    EXPECT_EQ(tBytes(hello.begin(), hello.begin() + 5), (tBytes{0xE0, 0x00, 0x04, UTILITY_HELLO, 3}));
    const UWORD unitUdpPort = UWORD((hello[5] << 8) | hello[6]);
    EXPECT_NE(unitUdpPort, 0);
    EXPECT_EQ(hello[7], 0xE7);
    EXPECT_EQ(ReadExactly(*link, 25), MessageFrame(1, 0, requester.GetHandle(), M_REG_FIND_OBJECT, Text("Remote Fader")));

    EXPECT_EQ(mTable->GetConnectionIDFromHostName("127.0.0.1"), 1);
    EXPECT_EQ(mTable->GetHostStringFromConnectionID(1), "127.0.0.1");
    EXPECT_EQ(mTable->GetRemoteAddressFromHostName("127.0.0.1"), QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Connection made to 127.0.0.1 (KVNet)"), 1);

    // The other unit's registry answers the requester directly, after HELLO ACK.
    Write(*link, HelloFrame(UTILITY_HELLO_ACK, peerUdp.localPort()));
    Write(*link, MessageFrame(0x0007, requester.GetHandle(), 0, M_REPLY_OK, Word(0x0123)));
    ASSERT_TRUE(WaitWithEvents([&] { return requester.ReceivedWithMethod(M_REPLY_OK).size() == 1; }));
    const cKVNetMessage reply = requester.ReceivedWithMethod(M_REPLY_OK)[0];
    EXPECT_EQ(reply.mConnectionId, 1);
    EXPECT_EQ(reply.GetDataBufferUWORD(0), 0x0123);

    // A datagram of the unit goes to the port the peer announced, once the unit has learnt it.
    cKVNetMessage datagram(2);
    datagram.mConnectionId = 1;
    datagram.mDestination = 0x0055;
    datagram.mSource = requester.GetHandle();
    datagram.mMethod = PARAMETER_BASE;
    datagram.SetDataBufferUWORD(0x0A0B, 0);
    const tBytes expected = MessageFrame(1, 0x0055, requester.GetHandle(), PARAMETER_BASE, Word(0x0A0B));
    EXPECT_TRUE(WaitWithEvents([&] {
        SyscallSendDatagramMessage(datagram);
        peerUdp.waitForReadyRead(20);
        bool found = false;
        while (peerUdp.hasPendingDatagrams()) {
            QByteArray bytes(int(peerUdp.pendingDatagramSize()), 0);
            peerUdp.readDatagram(bytes.data(), bytes.size());
            found = found || tBytes(bytes.begin(), bytes.end()) == expected;
        }
        return found;
    }));

    // Closing from this side says BYE and tells every object.
    mTable->DisconnectFromHost("127.0.0.1");
    EXPECT_EQ(ReadExactly(*link, 7), ByeFrame());
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }));
    EXPECT_EQ(requester.Terminations(), (std::vector<std::pair<UWORD, bool>>{{1, false}}));
    // The connection's thread ends after the close has let go of the table.
    EXPECT_TRUE(WaitWithEvents(
        [&] { return mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "127.0.0.1 Disconnected (KVNet)") == 1; }));
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(LoopbackUnitTest, GarbageFromOnePeerIsDroppedAndTheUnitServesTheNext)
{
    StartServer();
    cRecordingNetObject target("Loopback Target", 1);
    const UWORD handle = target.GetHandle();
    QTcpSocket bad;
    ConnectClient(bad, 1);
    Write(bad, Concatenate({{0x00, 0x13, 0xF7},
                     {0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 1, 0x99, 0x00},
                     {0xE0, 0x00, 0x00, 0xE7},
                     UtilityFrame({UTILITY_HELLO, 3, 0xC8}),
                     {0xE0, 0x00, 0x01, 0x03, 0x00}}));
    // Each refused, as a plain event: a peer's garbage is no fault of the unit.
    const auto refused = [&](const char* text) { return mSystem.Log().CountRefusals(text); };
    ASSERT_TRUE(WaitWithEvents([&] {
        return refused("Invalid Util Data Packet! - No message delimiter, mConnectionId = 1") == 1;
    }));
    EXPECT_EQ(refused("Invalid KVNetMessage Data Packet! - No message delimiter mConnectionId = 1"), 1);
    EXPECT_EQ(refused("Empty Util Data Packet dropped, mConnectionId = 1"), 1);
    EXPECT_EQ(refused("CONNECTION HELLO of 3 bytes dropped, mConnectionId = 1"), 1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);

    QTcpSocket good;
    ConnectClient(good, 2);
    Write(good, MessageFrame(9, handle, 0x0055, PARAMETER_BASE, Word(0x1234)));
    ASSERT_TRUE(WaitWithEvents([&] { return target.Value(0) == 0x1234; }));

    // The bad peer leaves in the middle of a frame, without BYE: its connection ends, the other goes on.
    Write(bad, {0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 100, 1, 2, 3});
    bad.disconnectFromHost();
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 1; }));
    // Reported by the connection's thread as it ends, after the close.
    EXPECT_TRUE(WaitWithEvents([&] { return refused("Connection ended inside a frame, mConnectionId = 1") == 1; }));
    EXPECT_EQ(target.Terminations(), (std::vector<std::pair<UWORD, bool>>{{1, false}}));
    Write(good, MessageFrame(9, handle, 0x0055, PARAMETER_BASE, Word(0x5678)));
    ASSERT_TRUE(WaitWithEvents([&] { return target.Value(0) == 0x5678; }));
    const std::vector<cKVNetMessage> received = target.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mConnectionId, 2);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

void CountGivenUpLink(sParameterLinkingCommand* command)
{
    ++*static_cast<int*>(command->mCallBackObject);
}

TEST_F(LoopbackUnitTest, APeersByeEndsTheConnectionForEveryObjectAndGivesUpItsLinks)
{
    StartServer();
    cRecordingNetObject local("Local Fader", 1);
    cRecordingNetObject bystander("Bystander", 1);
    QTcpSocket client;
    ConnectClient(client, 1);

    std::vector<std::string> disconnections;
    QObject::connect(mTable, &cNetworkConnection::ConnectionDisconnected,
                     [&disconnections](UWORD id, std::string host, bool error, QAbstractSocket::SocketError) {
                         disconnections.push_back(std::to_string(id) + " " + host + (error ? " error" : ""));
                     });

    // A link waiting for an object of the peer: its lookup goes to the peer's registry.
    int givenUp = 0;
    sParameterLinkingCommand command;
    command.SetSourcePath("127.0.0.1/Remote Fader");
    command.SetDestinationPath("Local Fader");
    command.mSourceParam = PARAMETER_BASE;
    command.mDestParam = PARAMETER_BASE;
    command.mCallBackObject = &givenUp;
    command.mCallBackFunction = &CountGivenUpLink;
    {
        cMessagesPollLocker lock;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
    EXPECT_EQ(ReadExactly(client, 25),
              MessageFrame(1, 0, gSystemBuilder->GetHandle(), M_REG_FIND_OBJECT, Text("Remote Fader")));

    Write(client, ByeFrame());
    EXPECT_EQ(ReadExactly(client, 7), ByeFrame());
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }));
    EXPECT_EQ(local.Terminations(), (std::vector<std::pair<UWORD, bool>>{{1, false}}));
    EXPECT_EQ(bystander.Terminations(), (std::vector<std::pair<UWORD, bool>>{{1, false}}));
    EXPECT_EQ(disconnections, std::vector<std::string>{"1 127.0.0.1"});
    EXPECT_EQ(givenUp, 1);
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0);
    // Exactly one BYE came back, and the unit has let go of the socket.
    EXPECT_TRUE(ReadRest(client, 2000).empty());
    EXPECT_NE(client.state(), QAbstractSocket::ConnectedState);
}

TEST_F(LoopbackUnitTest, APeerOfAnotherProtocolVersionIsClosed)
{
    StartServer();
    QTcpSocket client;
    ConnectClient(client, 1);
    Write(client, HelloFrame(UTILITY_HELLO, 40000, 2));
    EXPECT_EQ(ReadExactly(client, 7), ByeFrame());
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }));
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "using protocol version 2, no UDP connection established"), 1);
}

TEST_F(LoopbackUnitTest, AConnectionArrivingWhenAllIdsAreTakenIsClosed)
{
    StartServer();
    for (int id = 1; id <= 70; ++id)
        ASSERT_EQ(mTable->AcquireNextAvaiableConnectionID(), id);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, kKVNetPort);
    ASSERT_TRUE(WaitWithEvents([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(mSystem.Log().CountRefusals("All availible connections are in use"), 1);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Incoming Remote Connection closed: no connection id is free"), 1);
    for (UWORD id = 1; id <= 70; ++id)
        mTable->ReleaseConnectionID(id);
}

TEST_F(LoopbackUnitTest, AConnectionWhoseHeartbeatRanOutIsClosedWithoutBye)
{
    StartServer();
    cRecordingNetObject watcher("Watcher", 1);
    QTcpSocket client;
    ConnectClient(client, 1);
    QUdpSocket clientUdp;
    ASSERT_TRUE(clientUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    Write(client, HelloFrame(UTILITY_HELLO, clientUdp.localPort()));
    EXPECT_EQ(ReadExactly(client, 8), HelloFrame(UTILITY_HELLO_ACK, kFirstAcceptorUDPPort));

    std::vector<std::string> events;
    QObject::connect(mTable, &cNetworkConnection::ConnectionDisconnected,
                     [&events](UWORD id, std::string host, bool, QAbstractSocket::SocketError) {
                         events.push_back("disconnected " + std::to_string(id) + " " + host);
                     });
    QObject::connect(mTable, &cNetworkConnection::LostComms, [&events](UWORD id, std::string host) {
        events.push_back("lost " + std::to_string(id) + " " + host);
    });

    // What the heartbeat receiver does when a connection's time to live reaches 0.
    mTable->LostCommsForConnectionID(1);
    EXPECT_EQ(events, (std::vector<std::string>{"disconnected 1 127.0.0.1", "lost 1 127.0.0.1"}));
    EXPECT_EQ(watcher.Terminations(), (std::vector<std::pair<UWORD, bool>>{{1, true}}));
    EXPECT_EQ(mTable->GetNumberOfConnections(), 0);
    EXPECT_TRUE(ReadRest(client, 2000).empty());
}

TEST_F(LoopbackUnitTest, AUnitNameIsReachedThroughDiscoveryAndItsConnectionReused)
{
    // Nobody listens yet: the attempt fails with the socket's error.
    EXPECT_EQ(NetworkFindConnection("127.0.0.1"), INVALID_CONNECTION_ID);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Unsuccessful Connection: 1, Code: 0, Resolved: True - \"127.0.0.1\""), 1);

    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, kKVNetPort));
    EXPECT_EQ(NetworkFindConnection("Stage Rack"), INVALID_CONNECTION_ID);
    cMultiUnitFinder finder;
    gMultiUnitFinder = &finder;
    finder.SingleUnitFound(sUnit{QHostAddress(QHostAddress::LocalHost), QStringLiteral("Stage Rack"), QStringLiteral("QRV Find")});
    EXPECT_EQ(NetworkFindConnection("Stage Rack"), 1);
    EXPECT_EQ(NetworkFindConnection("Stage Rack"), 1);
    EXPECT_STREQ(NetworkGetHostNameFromConnId(1), "Stage Rack");
    EXPECT_EQ(NetworkGetNumberOfConnections(), 1);
    gMultiUnitFinder = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] { return peer.hasPendingConnections(); }));
    peer.nextPendingConnection();
    EXPECT_FALSE(peer.hasPendingConnections());
}

TEST_F(LoopbackUnitTest, AConnectionOpenedWithoutWaitingEntersTheTableOnlyWhenMade)
{
    ASSERT_NE(mTable->NonBlockingOutgoingRemoteConnection("127.0.0.1"), nullptr);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 1);
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }));

    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, kKVNetPort));
    ASSERT_NE(mTable->NonBlockingOutgoingRemoteConnection("127.0.0.1"), nullptr);
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetConnectionThreadFromConnectionID(1) != nullptr; }));
    EXPECT_EQ(mTable->GetConnectionIDFromHostName("127.0.0.1"), 1);
}

// The owner says where the unit listens: the offline editor on loopback only, so nothing from
// another address reaches it; a live unit on every address.
struct sListenCase
{
    const char* mName;
    QHostAddress::SpecialAddress mListenOn;
    bool mReachedFromAnotherAddress;
};

class LoopbackListenAddress : public ::testing::TestWithParam<sListenCase>
{
};

TEST_P(LoopbackListenAddress, DecidesWhoCanConnect)
{
    sMessagingRunTimeSettings settings = cKVNetTestSystem::Settings();
    settings.mListenAddress = QHostAddress(GetParam().mListenOn);
    cKVNetTestSystem system(settings);
    system.StartSyscallThread();
    ASSERT_TRUE(system.RunTime().StartListening());
    cNetworkConnection* table = system.RunTime().ConnectionTable();

    QTcpSocket local;
    local.connectToHost(QHostAddress::LocalHost, kKVNetPort);
    EXPECT_TRUE(local.waitForConnected(5000));
    // Another address of this machine, as a unit on the network would come.
    QTcpSocket other;
    other.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), kKVNetPort);
    EXPECT_EQ(other.waitForConnected(5000), GetParam().mReachedFromAnotherAddress);
    EXPECT_TRUE(WaitWithEvents(
        [&] { return table->GetNumberOfConnections() == (GetParam().mReachedFromAnotherAddress ? 2 : 1); }));
    WaitWithEvents([] { return false; }, 100);
    EXPECT_EQ(table->GetNumberOfConnections(), GetParam().mReachedFromAnotherAddress ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(LoopbackServers, LoopbackListenAddress,
                         ::testing::Values(sListenCase{"OnLoopbackOnly", QHostAddress::LocalHost, false},
                                           sListenCase{"OnEveryAddress", QHostAddress::AnyIPv4, true}),
                         [](const ::testing::TestParamInfo<sListenCase>& info) { return std::string(info.param.mName); });

} // namespace
