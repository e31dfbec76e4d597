#include "StageBox/Core/MIDI/TCPMidiServerThread.h"

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/MIDI/SocketMIDIBuffers.h"
#include "StageBox/Core/MIDI/SocketMIDISendReceiver.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/MIDI/TCPMidiServer.h"
#include "tests/support/PrivateLoopback.h"
#include "tests/StageBox/MIDI/RecordingMIDIControls.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// Keeps the descriptor of the connection it accepts, for a receiver of the test's own.
class cDescriptorServer : public QTcpServer
{
public:
    qintptr mDescriptor = -1;

protected:
    void incomingConnection(qintptr descriptor) override { mDescriptor = descriptor; }
};

int SocketOption(qintptr descriptor, int level, int option)
{
    int value = -1;
    socklen_t length = sizeof(value);
    if (getsockopt(int(descriptor), level, option, &value, &length) != 0)
        return -1;
    return value;
}

constexpr int kServerWaitMs = 5000;
// A stop that does not wait for the lock its caller holds ends well within this.
constexpr qint64 kPromptStopMs = 5000;

QByteArray Bytes(const tBytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// The rack's MIDI Manager and the MIDI-over-TCP server on the rack's port, with clients on the
// loopback. The test thread delivers the messages and ticks, the server thread runs the sockets.
class TCPMidiServerTest : public ::testing::Test
{
protected:
    TCPMidiServerTest()
        : mPrivateLoopback(EnterPrivateLoopback())
    {
        gRKIdentification = &mIdentity;
        mManager = std::make_unique<cStageBoxMIDIManager>(cStageBoxMIDIManager::kObjectName, &mControls, nullptr,
                                                          nullptr);
        mSystem.DeliverAll();
        StartServer(QHostAddress(QHostAddress::AnyIPv4));
    }
    ~TCPMidiServerTest() override
    {
        mClients.clear();
        mThread->Stop();
        mThread.reset();
        mManager.reset();
        gRKIdentification = nullptr;
    }

    // Replaces the server by one on that address.
    void StartServer(const QHostAddress& address)
    {
        if (mThread) {
            mThread->Stop();
        }
        mThread = std::make_unique<cTCPMidiServerThread>(nullptr, cTCPMidiServer::kPort, address);
        mThread->start();
        EXPECT_TRUE(cKVNetTestSystem::WaitFor([this] { return mThread->IsListening(); }, kServerWaitMs))
            << "the server listens on port " << cTCPMidiServer::kPort;
    }
    QTcpSocket& Connect(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost))
    {
        mClients.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket& client = *mClients.back();
        client.connectToHost(address, cTCPMidiServer::kPort);
        EXPECT_TRUE(client.waitForConnected(kServerWaitMs));
        return client;
    }
    static bool Closed(QTcpSocket& client, int waitMs = kServerWaitMs)
    {
        return client.state() == QAbstractSocket::UnconnectedState || client.waitForDisconnected(waitMs);
    }
    static void Send(QTcpSocket& client, const tBytes& bytes)
    {
        client.write(Bytes(bytes));
        EXPECT_TRUE(client.waitForBytesWritten(kServerWaitMs));
    }
    // Delivers the links the server thread queues until the MIDI Manager has that many clients.
    bool WaitForLinkedClients(UWORD count)
    {
        return cKVNetTestSystem::WaitFor(
            [this, count] {
                mSystem.DeliverAll();
                return mManager->GetNumberOfInformListItems(cMIDIManager::kOffNodeMIDIParameter) == count;
            },
            kServerWaitMs);
    }
    // Ticks until the condition holds; answers how many ticks that took, -1 when it never did.
    template <typename tCondition>
    int TickUntil(tCondition condition)
    {
        QElapsedTimer timer;
        timer.start();
        for (int ticks = 0; timer.elapsed() < kServerWaitMs; ++ticks) {
            if (condition())
                return ticks;
            mSystem.Tick();
        }
        return -1;
    }
    static QByteArray ReadAtLeast(QTcpSocket& client, int count)
    {
        QByteArray received;
        QElapsedTimer timer;
        timer.start();
        while (received.size() < count && timer.elapsed() < kServerWaitMs) {
            if (client.bytesAvailable() > 0 || client.waitForReadyRead(50))
                received += client.readAll();
        }
        return received;
    }
    bool HasCall(const std::string& call) const
    {
        return std::find(mControls.mCalls.begin(), mControls.mCalls.end(), call) != mControls.mCalls.end();
    }

    std::string mPrivateLoopback;
    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
    cRecordingMIDIControls mControls;
    std::unique_ptr<cStageBoxMIDIManager> mManager;
    std::unique_ptr<cTCPMidiServerThread> mThread;
    std::vector<std::unique_ptr<QTcpSocket>> mClients;
};

TEST_F(TCPMidiServerTest, AClientsNoteMutesTheInputAndReachesEveryOtherClient)
{
    QTcpSocket& sender = Connect();
    QTcpSocket& other = Connect();
    ASSERT_TRUE(WaitForLinkedClients(2));

    // Sent in two segments: the running status of the second survives the cut.
    sender.write(Bytes({0x9B, 0x05}));
    ASSERT_TRUE(sender.waitForBytesWritten(kServerWaitMs));
    sender.flush();
    QThread::msleep(20);
    sender.write(Bytes({0x64, 0x06, 0x64}));
    ASSERT_TRUE(sender.waitForBytesWritten(kServerWaitMs));
    EXPECT_GE(TickUntil([this] { return HasCall("InputMute 6 1"); }), 0);
    EXPECT_TRUE(HasCall("InputMute 5 1"));

    EXPECT_EQ(ReadAtLeast(other, 6), Bytes({0x9B, 0x05, 0x64, 0x9B, 0x06, 0x64}));
    EXPECT_FALSE(sender.waitForReadyRead(200)) << "the sender does not get its own MIDI back";

    // A recall reaches every client as bank select and program change.
    PostToObject(mSystem, *mManager, cStageBoxMIDIManager::kSceneRecallParameter, {0x01, 0x2C, 0x00});
    for (QTcpSocket* client : {&sender, &other})
        EXPECT_EQ(ReadAtLeast(*client, 5), Bytes({0xBB, 0x00, 0x02, 0xCB, 0x2C}));
}

TEST_F(TCPMidiServerTest, AFifthClientIsClosedAndALeavingClientsSlotIsReused)
{
    for (int client = 0; client < cTCPMidiServer::kNumberOfSlots; ++client)
        Connect();
    ASSERT_TRUE(WaitForLinkedClients(cTCPMidiServer::kNumberOfSlots));
    EXPECT_TRUE(Closed(Connect())) << "four are served at most";

    mClients.front()->disconnectFromHost();
    EXPECT_TRUE(Closed(*mClients.front()));
    QTcpSocket& late = Connect();
    EXPECT_FALSE(late.waitForDisconnected(500)) << "the slot of the client that left is free";
    ASSERT_TRUE(WaitForLinkedClients(cTCPMidiServer::kNumberOfSlots));
    late.write(Bytes({0x9B, 0x07, 0x7F}));
    ASSERT_TRUE(late.waitForBytesWritten(kServerWaitMs));
    EXPECT_GE(TickUntil([this] { return HasCall("InputMute 7 1"); }), 0);
}

TEST_F(TCPMidiServerTest, AClientThatFloodsTheRackIsClosedAndTheRestCarryOn)
{
    QTcpSocket& flooder = Connect();
    QTcpSocket& other = Connect();
    ASSERT_TRUE(WaitForLinkedClients(2));
    // No tick takes the bytes, so they pile up in the connection's buffer.
    const QByteArray flood(cSocketMIDIBuffers::kMaximumReceiveBuffer + 4096, char(0x7F));
    flooder.write(flood);
    flooder.waitForBytesWritten(kServerWaitMs);
    EXPECT_TRUE(flooder.waitForDisconnected(kServerWaitMs));

    other.write(Bytes({0x9B, 0x08, 0x7F}));
    ASSERT_TRUE(other.waitForBytesWritten(kServerWaitMs));
    EXPECT_GE(TickUntil([this] { return HasCall("InputMute 8 1"); }), 0);
}

// The rack root's teardown may stop the server while it holds the messages-poll lock.
TEST_F(TCPMidiServerTest, StoppingUnderTheMessagesPollLockEndsCleanlyWithClientsSending)
{
    QTcpSocket& sender = Connect();
    QTcpSocket& other = Connect();
    ASSERT_TRUE(WaitForLinkedClients(2));
    Send(sender, {0x9B, 0x05, 0x7F});
    QElapsedTimer timer;
    timer.start();
    {
        const cMessagesPollLocker lock;
        mThread->Stop();
    }
    EXPECT_LT(timer.elapsed(), kPromptStopMs);
    EXPECT_TRUE(Closed(sender));
    EXPECT_TRUE(Closed(other));
    mSystem.Tick(2);
    EXPECT_EQ(mManager->GetNumberOfInformListItems(cMIDIManager::kOffNodeMIDIParameter), 0)
        << "the connections' MIDI objects went with the server";
    EXPECT_EQ(gRegistryRouter->FindObjectByName("TCP MIDI Manager 00"), nullptr);
    mThread->Stop(); // stopping again is harmless
}

// A client that arrives while the one about to stop the server holds the messages-poll lock
// finds the server thread waiting for that lock; the stop must not wait for it in turn.
TEST_F(TCPMidiServerTest, AClientArrivingWhileTheStopperHoldsTheLockHoldsUpNeitherTheStopNorTheOthers)
{
    QTcpSocket& linked = Connect();
    ASSERT_TRUE(WaitForLinkedClients(1));
    QElapsedTimer timer;
    {
        const cMessagesPollLocker lock;
        QTcpSocket& newcomer = Connect();
        // Long enough for the server thread to be inside the accept, waiting for the lock.
        QThread::msleep(200);
        timer.start();
        mThread->Stop();
        EXPECT_LT(timer.elapsed(), kPromptStopMs);
        EXPECT_TRUE(Closed(newcomer));
    }
    EXPECT_TRUE(Closed(linked));
    mSystem.DeliverAll();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("TCP MIDI Manager 00"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("TCP MIDI Manager 01"), nullptr);
    EXPECT_EQ(mSystem.Log().CountErrors("did not stop"), 0);
}

TEST_F(TCPMidiServerTest, AServerKeptToTheLoopbackAnswersNoOtherAddress)
{
    StartServer(QHostAddress(QHostAddress::LocalHost));
    QTcpSocket elsewhere;
    elsewhere.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), cTCPMidiServer::kPort);
    EXPECT_FALSE(elsewhere.waitForConnected(1000));
    Connect();
    EXPECT_TRUE(WaitForLinkedClients(1));

    // An address that does not parse listens nowhere rather than everywhere.
    mThread->Stop();
    mThread = std::make_unique<cTCPMidiServerThread>(nullptr, cTCPMidiServer::kPort,
                                                     QHostAddress(QStringLiteral("localhost")));
    mThread->start();
    QTcpSocket anywhere;
    anywhere.connectToHost(QHostAddress::LocalHost, cTCPMidiServer::kPort);
    EXPECT_FALSE(anywhere.waitForConnected(1000));
    EXPECT_FALSE(mThread->IsListening());
}

// A client that vanishes without a word (power cut, cable pulled) is found by the probes.
TEST_F(TCPMidiServerTest, AnAcceptedConnectionProbesASilentClient)
{
    cDescriptorServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, listener.serverPort());
    ASSERT_TRUE(client.waitForConnected(kServerWaitMs));
    ASSERT_TRUE(listener.waitForNewConnection(kServerWaitMs));
    ASSERT_GE(listener.mDescriptor, 0);

    cSocketMIDISendReceiver receiver(listener.mDescriptor, 0);
    EXPECT_EQ(SocketOption(listener.mDescriptor, SOL_SOCKET, SO_KEEPALIVE), 1);
    EXPECT_EQ(SocketOption(listener.mDescriptor, IPPROTO_TCP, TCP_KEEPIDLE),
              cSocketMIDISendReceiver::kKeepAliveIdleSeconds);
    EXPECT_EQ(SocketOption(listener.mDescriptor, IPPROTO_TCP, TCP_KEEPINTVL),
              cSocketMIDISendReceiver::kKeepAliveIntervalSeconds);
    EXPECT_EQ(SocketOption(listener.mDescriptor, IPPROTO_TCP, TCP_KEEPCNT), cSocketMIDISendReceiver::kKeepAliveProbes);
}

} // namespace
