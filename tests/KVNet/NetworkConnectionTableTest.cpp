#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/NetworkConnection.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NetworkConnectionTableTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cNetworkConnection* mTable = cNetworkConnection::Instance();
};

TEST_F(NetworkConnectionTableTest, IdsAreTakenLowestFirstAndTheSeventyFirstIsRefused)
{
    ASSERT_NE(mTable, nullptr);
    std::vector<int> counts;
    QObject::connect(mTable, &cNetworkConnection::NumberOfConnectionsChanged,
                     [&counts](UBYTE count) { counts.push_back(count); });

    for (int id = 1; id <= 70; ++id)
        ASSERT_EQ(mTable->AcquireNextAvaiableConnectionID(), id);
    EXPECT_EQ(NetworkGetNumberOfConnections(), 70);
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), INVALID_CONNECTION_ID);
    EXPECT_EQ(mSystem.Log().CountErrors("All availible connections are in use"), 1);

    EXPECT_EQ(mTable->OutgoingRemoteConnection("Stage Rack"), INVALID_CONNECTION_ID);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Outgoing Remote Connection rejected: \"Stage Rack\""), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("All availible connections are in use"), 2);

    mTable->ReleaseConnectionID(2);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 69);
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), 2);
    ASSERT_EQ(counts.size(), 72u);
    EXPECT_EQ(counts[69], 70);
    EXPECT_EQ(counts[70], 69);
    EXPECT_EQ(counts[71], 70);

    for (UWORD id = 1; id <= 70; ++id)
        mTable->ReleaseConnectionID(id);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 0);
}

TEST_F(NetworkConnectionTableTest, MessagesForIdsWithoutAConnectionAreDropped)
{
    // Id 1 is taken but has no connection yet, as while an outgoing attempt runs.
    ASSERT_EQ(mTable->AcquireNextAvaiableConnectionID(), 1);
    const UBYTE heartbeat = 0x03;
    for (UWORD id : {UWORD(0), UWORD(1), UWORD(2), UWORD(71), UWORD(0xFFFF)}) {
        cKVNetMessage message(2);
        message.mConnectionId = id;
        message.mDestination = 1;
        message.SetDataBufferUWORD(0x1234, 0);
        mTable->SendNetworkMessage(message);
        mTable->SendNetworkDatagramMessage(message);
        mTable->SendNetworkDatagramMessage(&heartbeat, 1, id);
    }
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
    EXPECT_EQ(mTable->GetHostNameFromConnectionID(1), "");
    EXPECT_STREQ(NetworkGetHostNameFromConnId(1), "");
    EXPECT_EQ(mTable->GetConnectionThreadFromConnectionID(71), nullptr);
}

TEST_F(NetworkConnectionTableTest, AUnitNameThatDoesNotResolveLeavesNoConnection)
{
    EXPECT_EQ(NetworkFindConnection("Stage Rack"), INVALID_CONNECTION_ID);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Outgoing Remote Connection: 1 - \"Stage Rack\""), 1);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Unsuccessful Connection: 1, Code: -2, Resolved: False - \"Stage Rack\""), 1);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 0);
    mTable->DisconnectFromHost("Stage Rack");
    EXPECT_EQ(mSystem.Log().CountErrors("Cannot find connection for host: Stage Rack"), 1);
}

TEST_F(NetworkConnectionTableTest, OnlyTheHeartbeatIsAKnownUtilityPayloadOnTheDatagramChannel)
{
    const UBYTE unknown[] = {0x05};
    const UBYTE bye[] = {'B', 'Y', 'E'};
    const UBYTE heartbeat[] = {0x03};
    mTable->UtilityMessageReceived(unknown, 1, 1);
    mTable->UtilityMessageReceived(bye, 3, 1);
    mTable->UtilityMessageReceived(heartbeat, 1, 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown Util Message Received Byte[0] 5"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown Util Message Received Byte[0] 66"), 1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 2);
}

TEST(NetworkConnectionTable, AfterTheRunEndsNothingReachesTheNetwork)
{
    {
        cKVNetTestSystem system;
        ASSERT_NE(cNetworkConnection::Instance(), nullptr);
    }
    cRecordingEventLogger log;
    cNetworkConnection::AllowInstanceOf(false);
    EXPECT_EQ(cNetworkConnection::Instance(), nullptr);
    EXPECT_EQ(log.CountErrors("Network Connection access after destruction"), 1);
    EXPECT_EQ(NetworkGetNumberOfConnections(), 0);
    EXPECT_EQ(NetworkGetHostNameFromConnId(1), nullptr);
    EXPECT_EQ(NetworkFindConnection("127.0.0.1"), INVALID_CONNECTION_ID);
    cKVNetMessage message;
    message.mConnectionId = 1;
    SendNetworkMessage(message);
    SendNetworkDatagramMessage(message);
    cNetworkConnection::AllowInstanceOf(true);
}

} // namespace
