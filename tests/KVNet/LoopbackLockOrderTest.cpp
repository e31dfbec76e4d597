#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/SystemBuilder.h"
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

// The system builder sends the links it makes while it holds its link mutex, and a close tells
// the registry, and so the builder, that a connection has ended. Both at once, over and over:
// the thread sanitiser's build reports any order of the two locks that could deadlock.
namespace {

using namespace LoopbackPeer;

void CountLinkGivenUpWithItsUnit(sParameterLinkingCommand* command)
{
    static_cast<std::atomic<int>*>(command->mCallBackObject)->fetch_add(1);
}

using LoopbackLockOrderTest = LoopbackUnitTest;

TEST_F(LoopbackLockOrderTest, LinksToAUnitMadeWhileItsConnectionsCloseTakeTheLocksInOneOrder)
{
    // The other unit: it answers the first lookup of each connection, so that the builder makes
    // that link and the next ones from its cache, sending each over the connection.
    QTcpServer otherUnit;
    ASSERT_TRUE(otherUnit.listen(QHostAddress("127.0.0.2"), kKVNetPort));
    QUdpSocket otherUnitUdp;
    ASSERT_TRUE(otherUnitUdp.bind(QHostAddress("127.0.0.2"), 0));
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
    constexpr int kCloses = 10;
    for (int round = 0; round < kCloses; ++round) {
        ASSERT_TRUE(WaitWithEvents([&] { return otherUnit.hasPendingConnections(); }));
        std::unique_ptr<QTcpSocket> connection(otherUnit.nextPendingConnection());
        ASSERT_EQ(ReadExactly(*connection, 8).size(), 8u) << "HELLO";
        const tBytes find = MessageFrame(1, 0, gSystemBuilder->GetHandle(), M_REG_FIND_OBJECT, Text("Remote Fader"));
        const tBytes request = ReadExactly(*connection, find.size());
        ASSERT_EQ(request.size(), find.size());
        const UWORD connectionId = mTable->GetConnectionIDFromHostName("127.0.0.2");
        const ULONG madeBefore = gSystemBuilder->GetLinksMade();
        Write(*connection, HelloFrame(UTILITY_HELLO_ACK, otherUnitUdp.localPort()));
        Write(*connection, MessageFrame(0x0007, gSystemBuilder->GetHandle(), 0, M_REPLY_OK, Word(0x0123)));
        ASSERT_TRUE(WaitWithEvents([&] { return gSystemBuilder->GetLinksMade() > madeBefore + 2; }));
        // Closed on the table's thread while links over it are still being made.
        mTable->DisconnectConnectionID(connectionId);
        ASSERT_TRUE(WaitWithEvents([&] { return closes > round; }));
    }
    linking.store(false);
    linker.join();

    // The links still waiting give up with their connection; every one asked for is finished.
    for (UWORD id = 1; id <= cNetworkConnection::kMaximumConnections; ++id)
        mTable->DisconnectConnectionID(id);
    EXPECT_TRUE(WaitWithEvents([&] {
        return otherUnit.hasPendingConnections() || (mTable->GetNumberOfConnections() == 0 && !gSystemBuilder->IsBusy());
    }, 10000));
    EXPECT_EQ(gSystemBuilder->GetLinksMade(), gSystemBuilder->GetLinksRequested());
}

} // namespace
