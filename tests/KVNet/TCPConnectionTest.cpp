#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/QT/TCPConnection.h"
#include "KVNet/QT/UtilityPayload.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// A TCP connection over a socket that never connects: driven by bytes alone, as a fuzzer drives it.
class TCPConnectionTest : public ::testing::Test
{
protected:
    TCPConnectionTest()
        : mConnection(mSocket, 5)
    {
        QObject::connect(&mConnection, &cTCPConnection::HelloReceived, [this](ushort port) { mHellos.push_back(port); });
        QObject::connect(&mConnection, &cTCPConnection::HelloAckReceived,
                         [this](ushort port) { mHelloAcks.push_back(port); });
        QObject::connect(&mConnection, &cTCPConnection::TCPConnectionDisconnected, [this] { ++mDisconnects; });
    }

    void Feed(const tBytes& bytes) { mConnection.MessageReceived(bytes.data(), ULONG(bytes.size())); }

    void FeedUtility(const tBytes& payload)
    {
        const sTransmitFrame frame = cConnectionBaseQt::PackageMessage(payload.data(), UWORD(payload.size()));
        mConnection.MessageReceived(frame.mBuffer.get(), frame.mLength);
    }

    void FeedMessage(const cKVNetMessage& message)
    {
        const sTransmitFrame frame = cConnectionBaseQt::PackageMessage(message);
        mConnection.MessageReceived(frame.mBuffer.get(), frame.mLength);
    }

    int QueuedFrames()
    {
        int count = 0;
        sTransmitFrame frame;
        while (mConnection.GetNextTransmitQueueItem(frame))
            ++count;
        return count;
    }

    cKVNetTestSystem mSystem;
    QTcpSocket mSocket;
    cTCPConnection mConnection;
    std::vector<ushort> mHellos;
    std::vector<ushort> mHelloAcks;
    int mDisconnects = 0;
};

TEST_F(TCPConnectionTest, HelloAndHelloAckAnnounceThePeersUDPPort)
{
    FeedUtility({UTILITY_HELLO, 3, 0xC8, 0x7D});
    FeedUtility({UTILITY_HELLO_ACK, 3, 0x12, 0x34});
    EXPECT_EQ(mHellos, std::vector<ushort>{51325});
    EXPECT_EQ(mHelloAcks, std::vector<ushort>{0x1234});
    EXPECT_EQ(mDisconnects, 0);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(TCPConnectionTest, APeerSpeakingAnotherProtocolVersionIsClosed)
{
    FeedUtility({UTILITY_HELLO, 2, 0xC8, 0x7D});
    EXPECT_TRUE(mHellos.empty());
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Connection attmepted from unit using protocol version 2, no UDP connection established"), 1);
    EXPECT_EQ(mDisconnects, 1);
    EXPECT_TRUE(mConnection.WasByeSent());

    // Closed once: what follows is neither read nor answered.
    FeedUtility({UTILITY_HELLO_ACK, 4, 0xC8, 0x7D});
    FeedUtility({'B', 'Y', 'E'});
    EXPECT_EQ(mDisconnects, 1);
}

TEST_F(TCPConnectionTest, AHelloAckOfAnotherVersionIsRefusedAndCloses)
{
    FeedUtility({UTILITY_HELLO_ACK, 4, 0xC8, 0x7D});
    EXPECT_TRUE(mHelloAcks.empty());
    EXPECT_EQ(mSystem.Log().CountRefusals("CONNECTION HELLO received with version: 4 should be 3"), 1);
    EXPECT_EQ(mDisconnects, 1);
}

TEST_F(TCPConnectionTest, ShortOrUnknownUtilityPayloadsChangeNothing)
{
    FeedUtility({UTILITY_HELLO, 3, 0xC8});
    FeedUtility({UTILITY_HELLO_ACK});
    FeedUtility({0x09, 1, 2, 3});
    FeedUtility({'B', 'Y', 'E', 'E'});
    EXPECT_TRUE(mHellos.empty());
    EXPECT_TRUE(mHelloAcks.empty());
    // A peer's refused frames are plain events: the unit has no fault to show.
    EXPECT_EQ(mSystem.Log().CountRefusals("CONNECTION HELLO of 3 bytes dropped, mConnectionId = 5"), 1);
    EXPECT_EQ(mSystem.Log().CountRefusals("CONNECTION HELLO of 1 bytes dropped"), 1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
    EXPECT_EQ(mDisconnects, 0);

    // The connection goes on: a proper HELLO still counts.
    FeedUtility({UTILITY_HELLO, 3, 0xC8, 0x7D});
    EXPECT_EQ(mHellos, std::vector<ushort>{51325});
}

TEST_F(TCPConnectionTest, ByeClosesOnceAndStopsFurtherSends)
{
    cKVNetMessage message(2);
    message.mConnectionId = 5;
    message.SetDataBufferUWORD(7, 0);
    mConnection.SendMessage(message);
    // The socket is not open: the frame stays queued.
    mConnection.Transmit();
    EXPECT_EQ(QueuedFrames(), 1);

    FeedUtility({'B', 'Y', 'E'});
    EXPECT_TRUE(mConnection.WasByeReceived());
    EXPECT_TRUE(mConnection.WasByeSent());
    EXPECT_EQ(mDisconnects, 1);
    FeedUtility({'B', 'Y', 'E'});
    mConnection.TCPDisconnect(false);
    EXPECT_EQ(mDisconnects, 1);

    mConnection.SendMessage(message);
    const UBYTE heartbeat = UTILITY_HEARTBEAT;
    mConnection.SendMessage(&heartbeat, 1);
    EXPECT_EQ(QueuedFrames(), 0);
}

TEST_F(TCPConnectionTest, ReceivedMessagesAreReachedBackOverThisConnection)
{
    cRecordingNetObject target("Target", 1);
    // The sender names itself by a connection id that means nothing here.
    sInformListEntry entry;
    entry.mConnectionId = 0x0909;
    entry.mHandle = 0x0077;
    entry.mDestinationMethod = PARAMETER_BASE;
    entry.mSourceMethod = PARAMETER_BASE;
    cKVNetMessage inform;
    MakeInformListRequest(inform, M_OBJECT_ADD_TO_INFORM_LIST, 0x0909, target.GetHandle(), 0x0077, entry);
    cKVNetMessage deleteList = inform;
    deleteList.mMethod = M_OBJECT_ADD_TO_DELETE_LIST;
    cKVNetMessage shortInform(1);
    shortInform.mDestination = target.GetHandle();
    shortInform.mMethod = M_OBJECT_REMOVE_FROM_INFORM_LIST;
    shortInform.SetDataBufferUBYTE(1, 0);

    FeedMessage(inform);
    FeedMessage(deleteList);
    FeedMessage(shortInform);
    mSystem.DeliverAll();

    const std::vector<cKVNetMessage> received = target.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mConnectionId, 5);
    EXPECT_EQ(received[0].mSource, 0x0077);
    EXPECT_EQ(received[0].GetDataBufferUWORD(0), 5);
    EXPECT_EQ(received[0].GetDataBufferUWORD(2), 0x0077);
    EXPECT_EQ(target.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(received[1].mConnectionId, 5);
    EXPECT_EQ(received[1].mMethod, M_OBJECT_ADD_TO_DELETE_LIST);
    EXPECT_EQ(received[1].GetDataBufferUWORD(0), 0x0909);
    EXPECT_EQ(mSystem.Log().CountRefusals("Inform list request without its connection word dropped, Length: 1"), 1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

} // namespace
