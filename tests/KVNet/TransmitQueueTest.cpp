#include "KVNet/QT/ConnectionBaseQt.h"
#include "KVNet/QT/UDPConnection.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

class cQueueOnly : public cConnectionBaseQt
{
public:
    void SendMessage(const cKVNetMessage& message) override { AddMessageToTransmitQueue(message); }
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

} // namespace
