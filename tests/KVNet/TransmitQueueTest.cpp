#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/QT/ConnectionBaseQt.h"
#include "KVNet/QT/LostCommsReceiver.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/TCPConnection.h"
#include "KVNet/QT/UDPConnection.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

class cQueueOnly : public cConnectionBaseQt
{
public:
    void SendMessage(const cKVNetMessage& message) override { AddMessageToTransmitQueue(message); }
    void SendReplaceable(const cKVNetMessage& message) { AddMessageToTransmitQueue(message, TRANSMIT_REPLACEABLE); }
    void SendMessage(const UBYTE* payload, UWORD length) override { AddMessageToTransmitQueue(payload, length); }
    void KVNetMessageReceived(cKVNetMessage&) override {}
    void UtilMessageReceived(UBYTE*, UWORD) override {}
    void CheckDisconnectMessage(UBYTE*, UWORD) override {}
    void Transmit() override {}
};

cKVNetMessage NumberedMessage(UWORD number)
{
    cKVNetMessage message(2);
    message.mConnectionId = 1;
    message.mDestination = 2;
    message.mSource = 3;
    message.mMethod = 4;
    message.SetDataBufferUWORD(number, 0);
    return message;
}

std::vector<tBytes> DrainQueue(cConnectionBaseQt& connection)
{
    std::vector<tBytes> frames;
    sTransmitFrame frame;
    while (connection.GetNextTransmitQueueItem(frame))
        frames.emplace_back(frame.mBuffer.get(), frame.mBuffer.get() + frame.mLength);
    return frames;
}

TEST(TransmitQueue, ABurstFromAnotherThreadWakesTheConnectionOnceAndKeepsItsOrder)
{
    cQueueOnly connection;
    std::atomic<int> sends{0};
    QObject::connect(&connection, &cConnectionBaseQt::Send, [&sends] { ++sends; });

    QThread* producer = QThread::create([&connection] {
        connection.SendMessage(NumberedMessage(1));
        connection.SendMessage(NumberedMessage(2));
        const UBYTE heartbeat = 0x03;
        connection.SendMessage(&heartbeat, 1);
    });
    producer->start();
    producer->wait();
    delete producer;

    EXPECT_EQ(sends.load(), 1);
    const std::vector<tBytes> expected = {
        {0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 2, 0, 1, 0xF7},
        {0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 2, 0, 2, 0xF7},
        {0xE0, 0, 1, 0x03, 0xE7},
    };
    EXPECT_EQ(DrainQueue(connection), expected);

    // Emptied: the next frame wakes the connection again.
    connection.SendMessage(NumberedMessage(3));
    EXPECT_EQ(sends.load(), 2);
}

// While the connection's own thread watches the queue, senders post no Send: the watcher takes
// what comes, and one that stops with frames still queued posts Send itself. Raced against a
// sender on another thread, no frame is ever left queued without a Send behind it.
TEST(TransmitQueue, AWatchingConnectionThreadIsNotWokenAndLeavesNoFrameBehind)
{
    cQueueOnly connection;
    std::atomic<int> sends{0};
    QObject::connect(&connection, &cConnectionBaseQt::Send, [&sends] { ++sends; });

    connection.StartWatchingTransmitQueue();
    connection.SendMessage(NumberedMessage(1));
    EXPECT_EQ(sends.load(), 0);
    EXPECT_TRUE(connection.HasQueuedFrames());
    connection.StopWatchingTransmitQueue();
    EXPECT_EQ(sends.load(), 1);
    EXPECT_EQ(DrainQueue(connection).size(), 1u);
    EXPECT_FALSE(connection.HasQueuedFrames());
    connection.StartWatchingTransmitQueue();
    connection.StopWatchingTransmitQueue();
    EXPECT_EQ(sends.load(), 1);

    constexpr int kFrames = 20000;
    std::atomic<bool> producing{true};
    QThread* producer = QThread::create([&] {
        for (int i = 0; i < kFrames; ++i)
            connection.SendMessage(NumberedMessage(UWORD(i)));
        producing.store(false);
    });
    producer->start();
    size_t taken = 0;
    while (producing.load()) {
        sends.store(0);
        connection.StartWatchingTransmitQueue();
        taken += DrainQueue(connection).size();
        connection.StopWatchingTransmitQueue();
    }
    producer->wait();
    delete producer;
    // Whatever the last watch left, or came after it, must have posted Send.
    const size_t left = DrainQueue(connection).size();
    EXPECT_TRUE(left == 0 || sends.load() > 0);
    EXPECT_EQ(taken + left, size_t(kFrames));
}

// A message to (destination, method) from a source, carrying a value of `length` bytes.
cKVNetMessage Change(UWORD destination, UWORD method, UWORD value, UWORD source = 3, UWORD length = 2)
{
    cKVNetMessage message(length);
    message.mConnectionId = 1;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    for (UWORD i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(0, i);
    message.SetDataBufferUWORD(value, 0);
    return message;
}

// What the queue holds, each frame as destination:method=value, the method in hex.
std::string Describe(const std::vector<tBytes>& frames)
{
    std::string text;
    for (const tBytes& frame : frames) {
        char described[32];
        std::snprintf(described, sizeof(described), "%s%d:%X=%d", text.empty() ? "" : " ", (frame[3] << 8) | frame[4],
                      (frame[7] << 8) | frame[8], (frame[11] << 8) | frame[12]);
        text += described;
    }
    return text;
}

constexpr UWORD kLevel = PARAMETER_BASE;
constexpr UWORD kPan = PARAMETER_BASE + 1;

// A newer whole value takes an older one's place while it waits; anything that keeps its place
// (an ordinary message, a command) stops replacement of what came before it.
TEST(TransmitQueue, ANewerWholeValueTakesTheWaitingOnesPlaceAndNothingElseMoves)
{
    struct sStep
    {
        bool mReplaceable;
        cKVNetMessage mMessage;
    };
    struct sCase
    {
        const char* mName;
        std::vector<sStep> mSteps;
        const char* mExpected;
    };
    const std::vector<sCase> cases = {
        {"latest value of each, in the order they first changed",
         {{true, Change(7, kLevel, 1)}, {true, Change(7, kPan, 1)}, {true, Change(7, kLevel, 2)}, {true, Change(8, kLevel, 1)},
          {true, Change(7, kLevel, 3)}, {true, Change(7, kPan, 2)}},
         "7:1000=3 7:1001=2 8:1000=1"},
        {"an ordinary message is a barrier",
         {{true, Change(7, kLevel, 1)}, {false, Change(9, kLevel, 5)}, {true, Change(7, kLevel, 2)}, {true, Change(7, kLevel, 3)}},
         "7:1000=1 9:1000=5 7:1000=3"},
        {"another source keeps its own value",
         {{true, Change(7, kLevel, 1, 3)}, {true, Change(7, kLevel, 2, 4)}, {true, Change(7, kLevel, 3, 3)}},
         "7:1000=3 7:1000=2"},
        {"another length is another frame",
         {{true, Change(7, kLevel, 1)}, {true, Change(7, kLevel, 2, 3, 4)}, {true, Change(7, kLevel, 3, 3, 4)}},
         "7:1000=1 7:1000=3"},
        {"commands and replies are never replaced",
         {{true, Change(7, NON_PARAMETER_BASE, 1)}, {true, Change(7, NON_PARAMETER_BASE, 2)}, {true, Change(7, M_REPLY_OK, 3)},
          {true, Change(7, M_REPLY_OK, 4)}},
         "7:100=1 7:100=2 7:2=3 7:2=4"},
    };
    for (const sCase& test : cases) {
        cQueueOnly connection;
        for (const sStep& step : test.mSteps) {
            if (step.mReplaceable)
                connection.SendReplaceable(step.mMessage);
            else
                connection.SendMessage(step.mMessage);
        }
        EXPECT_EQ(Describe(DrainQueue(connection)), test.mExpected) << test.mName;
    }

    // A frame taken for writing has left: the next value is queued behind it.
    cQueueOnly connection;
    connection.SendReplaceable(Change(7, kLevel, 1));
    cTransmitBatch batch;
    connection.TakeTransmitQueue(batch);
    EXPECT_EQ(batch.GetFrameCount(), 1u);
    connection.SendReplaceable(Change(7, kLevel, 2));
    connection.SendReplaceable(Change(7, kLevel, 3));
    EXPECT_EQ(Describe(DrainQueue(connection)), "7:1000=3");
    EXPECT_EQ(connection.GetTransmitCounts().mQueued, 2u);
    EXPECT_EQ(connection.GetTransmitCounts().mReplaced, 1u);
}

// Past its bound the queue takes nothing more, however small, and says so once.
TEST(TransmitQueue, AFrameBeyondTheBoundEndsQueueingForGood)
{
    cQueueOnly connection;
    int overflows = 0;
    QObject::connect(&connection, &cConnectionBaseQt::TransmitBacklogOverflow, [&overflows] { ++overflows; });
    connection.SetTransmitBacklogLimit(3 * 14);
    for (UWORD value = 1; value <= 3; ++value)
        EXPECT_TRUE(connection.AddMessageToTransmitQueue(Change(7, kLevel, value)));
    EXPECT_FALSE(connection.AddMessageToTransmitQueue(Change(7, kPan, 4)));
    // Room again, but a frame after the refused one would leave a gap.
    EXPECT_EQ(DrainQueue(connection).size(), 3u);
    EXPECT_FALSE(connection.AddMessageToTransmitQueue(Change(7, kPan, 5)));
    EXPECT_FALSE(connection.AddMessageToTransmitQueue(Change(7, kPan, 6), TRANSMIT_REPLACEABLE));
    const UBYTE heartbeat = 0x03;
    EXPECT_FALSE(connection.AddMessageToTransmitQueue(&heartbeat, 1));
    EXPECT_TRUE(connection.HasTransmitBacklogOverflowed());
    EXPECT_TRUE(DrainQueue(connection).empty());
    EXPECT_EQ(overflows, 1);
}

TEST(UDPConnection, SendsBeforeThePeersPortIsKnownAreDropped)
{
    cUDPConnection connection(1, QHostAddress::LocalHost, 0);
    EXPECT_NE(connection.GetLocalPortNumber(), 0);
    connection.SendMessage(NumberedMessage(1));
    EXPECT_TRUE(DrainQueue(connection).empty());

    connection.SetRemotePortNumber(51399, false);
    connection.SendMessage(NumberedMessage(2));
    EXPECT_EQ(DrainQueue(connection).size(), 1u);

    connection.UDPDisconnect(false);
    connection.SendMessage(NumberedMessage(3));
    EXPECT_TRUE(DrainQueue(connection).empty());
}

// Datagrams cannot be slowed down as the stream is: while the registry's queue is above its
// high-water mark their messages are dropped, counted and reported once; the heartbeat is no
// message and still reaches the heartbeat receiver.
TEST(UDPConnection, WhileTheQueueIsFullOnlyTheHeartbeatGetsThrough)
{
    sMessagingRunTimeSettings settings = cKVNetTestSystem::Settings();
    settings.mHeartbeat = true;
    cKVNetTestSystem system(settings);
    cRecordingNetObject target("Datagram Target", 1);
    std::atomic<int> heartbeats{0};
    QObject::connect(system.RunTime().ConnectionTable()->GetLostCommsReceiver(),
                     &cLostCommsReceiverController::ReceivedMessageSignal, [&heartbeats](UWORD) { ++heartbeats; });
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    cUDPConnection channel(1, QHostAddress::LocalHost, 0);
    channel.SetRemotePortNumber(peer.localPort(), false);
    auto sendDatagram = [&](const LoopbackPeer::tBytes& frame) {
        peer.writeDatagram(reinterpret_cast<const char*>(frame.data()), qint64(frame.size()), QHostAddress::LocalHost,
                           channel.GetLocalPortNumber());
    };
    auto valueFrame = [&](UWORD value) {
        return LoopbackPeer::MessageFrame(1, target.GetHandle(), 0x0055, PARAMETER_BASE, LoopbackPeer::Word(value));
    };

    // Nothing is delivered here: the queue stays above the mark.
    cKVNetMessage filler;
    filler.mConnectionId = LOCAL_CONNECTION_ID;
    filler.mDestination = INVALID_HANDLE;
    for (ULONG i = 0; i <= cTCPConnection::kReceivePauseQueuedMessages; ++i)
        gRegistryRouter->PostLocalMessage(filler);
    const ULONG queued = gRegistryRouter->QueuedMessageCount();
    for (UWORD value = 1; value <= 6; ++value)
        sendDatagram(valueFrame(value));
    sendDatagram(LoopbackPeer::UtilityFrame({0x03}));
    sendDatagram(valueFrame(7));
    EXPECT_TRUE(LoopbackPeer::WaitWithEvents([&] { return heartbeats.load() == 1; }));
    LoopbackPeer::WaitWithEvents([] { return false; }, 100);
    EXPECT_EQ(gRegistryRouter->QueuedMessageCount(), queued);
    EXPECT_EQ(system.Log().CountRefusals("Message queue above 20000 messages: datagram messages dropped, mConnectionId = 1"), 1);

    // Below the mark again: datagrams are delivered, and the run of drops is counted.
    system.DeliverAll();
    sendDatagram(valueFrame(8));
    EXPECT_TRUE(LoopbackPeer::WaitWithEvents([&] {
        system.DeliverAll();
        return target.Value(0) == 8;
    }));
    EXPECT_EQ(target.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(system.Log().CountEntries(cRecordingEventLogger::eLevel::Notification,
                                        "7 datagram messages were dropped while the message queue was full, mConnectionId = 1"),
              1);
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

} // namespace
