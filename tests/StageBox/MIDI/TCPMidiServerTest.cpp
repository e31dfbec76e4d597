#include "StageBox/Core/MIDI/TCPMidiServerThread.h"

#include "KVNet/Core/NetObject.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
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
#include <QTcpSocket>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

constexpr int kWaitMs = 5000;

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
        mThread.start();
        EXPECT_TRUE(cKVNetTestSystem::WaitFor([this] { return mThread.IsListening(); }, kWaitMs))
            << "the server listens on port " << cTCPMidiServer::kPort;
    }
    ~TCPMidiServerTest() override
    {
        mClients.clear();
        EXPECT_TRUE(mThread.Stop());
        mManager.reset();
        gRKIdentification = nullptr;
    }

    QTcpSocket& Connect()
    {
        mClients.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket& client = *mClients.back();
        client.connectToHost(QHostAddress::LocalHost, cTCPMidiServer::kPort);
        EXPECT_TRUE(client.waitForConnected(kWaitMs));
        return client;
    }
    // Delivers the links the server thread queues until the MIDI Manager has that many clients.
    bool WaitForLinkedClients(UWORD count)
    {
        return cKVNetTestSystem::WaitFor(
            [this, count] {
                mSystem.DeliverAll();
                return mManager->GetNumberOfInformListItems(cMIDIManager::kOffNodeMIDIParameter) == count;
            },
            kWaitMs);
    }
    // Ticks until the condition holds; answers how many ticks that took, -1 when it never did.
    template <typename tCondition>
    int TickUntil(tCondition condition)
    {
        QElapsedTimer timer;
        timer.start();
        for (int ticks = 0; timer.elapsed() < kWaitMs; ++ticks) {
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
        while (received.size() < count && timer.elapsed() < kWaitMs) {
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
    cTCPMidiServerThread mThread;
    std::vector<std::unique_ptr<QTcpSocket>> mClients;
};

TEST_F(TCPMidiServerTest, AClientsNoteMutesTheInputAndReachesEveryOtherClient)
{
    QTcpSocket& sender = Connect();
    QTcpSocket& other = Connect();
    ASSERT_TRUE(WaitForLinkedClients(2));

    // Sent in two segments: the running status of the second survives the cut.
    sender.write(Bytes({0x9B, 0x05}));
    ASSERT_TRUE(sender.waitForBytesWritten(kWaitMs));
    sender.flush();
    QThread::msleep(20);
    sender.write(Bytes({0x64, 0x06, 0x64}));
    ASSERT_TRUE(sender.waitForBytesWritten(kWaitMs));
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
    QTcpSocket& fifth = Connect();
    EXPECT_TRUE(fifth.state() == QAbstractSocket::UnconnectedState || fifth.waitForDisconnected(kWaitMs));

    mClients.front()->disconnectFromHost();
    EXPECT_TRUE(mClients.front()->state() == QAbstractSocket::UnconnectedState ||
                mClients.front()->waitForDisconnected(kWaitMs));
    QTcpSocket& late = Connect();
    EXPECT_FALSE(late.waitForDisconnected(500)) << "the slot of the client that left is free";
    ASSERT_TRUE(WaitForLinkedClients(cTCPMidiServer::kNumberOfSlots));
    late.write(Bytes({0x9B, 0x07, 0x7F}));
    ASSERT_TRUE(late.waitForBytesWritten(kWaitMs));
    EXPECT_GE(TickUntil([this] { return HasCall("InputMute 7 1"); }), 0);
}

TEST_F(TCPMidiServerTest, AClientThatFloodsTheRackIsClosedAndTheRestCarryOn)
{
    QTcpSocket& flooder = Connect();
    QTcpSocket& other = Connect();
    ASSERT_TRUE(WaitForLinkedClients(2));
    // No tick takes the bytes, so they pile up in the connection's buffer.
    const QByteArray flood(cSocketMIDISendReceiver::kMaximumReceiveBuffer + 4096, char(0x7F));
    flooder.write(flood);
    flooder.waitForBytesWritten(kWaitMs);
    EXPECT_TRUE(flooder.waitForDisconnected(kWaitMs));

    other.write(Bytes({0x9B, 0x08, 0x7F}));
    ASSERT_TRUE(other.waitForBytesWritten(kWaitMs));
    EXPECT_GE(TickUntil([this] { return HasCall("InputMute 8 1"); }), 0);
}

TEST_F(TCPMidiServerTest, StoppingWithClientsConnectedEndsWithinItsLimit)
{
    Connect();
    Connect();
    ASSERT_TRUE(WaitForLinkedClients(2));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(mThread.Stop());
    EXPECT_LT(timer.elapsed(), qint64(cTCPMidiServerThread::kStopTimeoutMs));
    mSystem.DeliverAll();
    EXPECT_EQ(mManager->GetNumberOfInformListItems(cMIDIManager::kOffNodeMIDIParameter), 0)
        << "the connections' MIDI objects went with the server";
    EXPECT_TRUE(mThread.Stop()) << "stopping again is harmless";
}

} // namespace
