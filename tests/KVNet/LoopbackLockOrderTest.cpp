#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/FrameReader.h"
#include "KVNet/QT/NetworkConnection.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/RecordingNetObject.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// The system builder sends the links it makes while it holds its link mutex, and a close tells
// the registry, and so the builder, that a connection has ended. Both at once, over and over:
// the thread sanitiser's build reports any order of the two locks that could deadlock.
namespace {

using namespace LoopbackPeer;

void CountLinkGivenUpWithItsUnit(sParameterLinkingCommand* command)
{
    static_cast<std::atomic<int>*>(command->mCallBackObject)->fetch_add(1);
}

// The other unit, on 127.0.0.2: it takes every connection the unit opens, answers its HELLO and
// every lookup of "Remote Fader", and reads the rest. Served from the test's thread.
class cAnsweringUnit
{
public:
    bool Listen()
    {
        return mServer.listen(QHostAddress("127.0.0.2"), kKVNetPort) && mUdp.bind(QHostAddress("127.0.0.2"), 0);
    }

    void Serve()
    {
        while (mServer.hasPendingConnections()) {
            auto peer = std::make_unique<sPeer>();
            peer->mSocket.reset(mServer.nextPendingConnection());
            QTcpSocket* socket = peer->mSocket.get();
            const UWORD udpPort = mUdp.localPort();
            peer->mReader = std::make_unique<cFrameReader>(
                [socket](cKVNetMessage& message) {
                    if (message.mMethod == M_REG_FIND_OBJECT)
                        Write(*socket, MessageFrame(0x0007, message.mSource, 0, M_REPLY_OK, Word(0x0123)));
                },
                [socket, udpPort](const UBYTE* payload, UWORD length) {
                    if (length >= 1 && payload[0] == UTILITY_HELLO)
                        Write(*socket, HelloFrame(UTILITY_HELLO_ACK, udpPort));
                });
            mPeers.push_back(std::move(peer));
        }
        for (const auto& peer : mPeers) {
            const QByteArray bytes = peer->mSocket->readAll();
            if (!bytes.isEmpty())
                peer->mReader->MessageReceived(reinterpret_cast<const UBYTE*>(bytes.constData()), ULONG(bytes.size()));
        }
    }

private:
    struct sPeer
    {
        std::unique_ptr<QTcpSocket> mSocket;
        std::unique_ptr<cFrameReader> mReader;
    };
    QTcpServer mServer;
    QUdpSocket mUdp;
    std::vector<std::unique_ptr<sPeer>> mPeers;
};

using LoopbackLockOrderTest = LoopbackUnitTest;

TEST_F(LoopbackLockOrderTest, LinksToAUnitMadeWhileItsConnectionsCloseTakeTheLocksInOneOrder)
{
    // The first lookup over each connection is answered, and the builder makes that link and
    // the next ones from its cache, sending each over the connection.
    cAnsweringUnit otherUnit;
    ASSERT_TRUE(otherUnit.Listen());
    cRecordingNetObject local("Local Fader", 1);
    std::atomic<int> givenUp{0};
    std::atomic<bool> linking{true};
    struct sStopLinking
    {
        std::atomic<bool>& mLinking;
        std::thread& mLinker;
        ~sStopLinking()
        {
            mLinking.store(false);
            if (mLinker.joinable())
                mLinker.join();
        }
    };
    std::thread linker;
    const sStopLinking stopLinking{linking, linker};
    // Queued from a thread of its own without the messages-poll lock, as any thread may.
    linker = std::thread([&] {
        sParameterLinkingCommand command;
        command.SetSourcePath("127.0.0.2/Remote Fader");
        command.SetDestinationPath("Local Fader");
        command.mSourceParam = PARAMETER_BASE;
        command.mDestParam = PARAMETER_BASE;
        command.mCallBackObject = &givenUp;
        command.mCallBackFunction = &CountLinkGivenUpWithItsUnit;
        while (linking.load()) {
            gSystemBuilder->AddLinkCommandToList(command, false);
            QThread::usleep(300);
        }
    });

    int closes = 0;
    QObject::connect(mTable, &cNetworkConnection::ConnectionDisconnected,
                     [&closes](UWORD, std::string, bool, QAbstractSocket::SocketError) { ++closes; });
    const auto closeTheOtherUnitsConnection = [this] {
        const UWORD connectionId = mTable->GetConnectionIDFromHostName("127.0.0.2");
        if (connectionId != INVALID_CONNECTION_ID)
            mTable->DisconnectConnectionID(connectionId);
    };
    constexpr int kCloses = 10;
    for (int round = 0; round < kCloses; ++round) {
        const ULONG madeBefore = gSystemBuilder->GetLinksMade();
        ASSERT_TRUE(WaitWithEvents([&] {
            otherUnit.Serve();
            return gSystemBuilder->GetLinksMade() > madeBefore + 2;
        })) << "round " << round;
        // Closed on the table's thread while links over it are still being made.
        const int closesBefore = closes;
        closeTheOtherUnitsConnection();
        ASSERT_TRUE(WaitWithEvents([&] {
            otherUnit.Serve();
            return closes > closesBefore;
        })) << "round " << round;
    }
    linking.store(false);
    linker.join();

    // Nothing new is queued: every link asked for is made or given up with its connection.
    EXPECT_TRUE(WaitWithEvents([&] {
        otherUnit.Serve();
        closeTheOtherUnitsConnection();
        return !gSystemBuilder->IsBusy();
    }, 10000));
    EXPECT_EQ(gSystemBuilder->GetLinksMade(), gSystemBuilder->GetLinksRequested());
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u);
}

} // namespace
