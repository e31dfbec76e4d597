#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMessagePool.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<UBYTE> PayloadBytes(const cKVNetMessage& message)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    return std::vector<UBYTE>(bytes, bytes + message.GetLength());
}

TEST(KVNetMessage, NewMessageHasDefaultHeaderAndNoBuffer)
{
    cKVNetMessage message;
    EXPECT_EQ(message.mConnectionId, 0xFFFF);
    EXPECT_EQ(message.mDestination, 0xFFFF);
    EXPECT_EQ(message.mSource, 0);
    EXPECT_EQ(message.mMethod, 0);
    EXPECT_EQ(message.GetLength(), 0);
    EXPECT_EQ(message.GetDataBufferPointer(), nullptr);
}

TEST(KVNetMessage, ValuesAreBigEndianAtAnyOffset)
{
    cKVNetMessage message(8);
    std::memset(const_cast<UBYTE*>(message.GetDataBufferPointer()), 0, 8);
    message.SetDataBufferUWORD(0x1234, 3);
    EXPECT_EQ(PayloadBytes(message)[3], 0x12);
    EXPECT_EQ(PayloadBytes(message)[4], 0x34);

    message.SetDataBufferULONG(0x01020304, 0);
    EXPECT_EQ(PayloadBytes(message), (std::vector<UBYTE>{1, 2, 3, 4, 0x34, 0, 0, 0}));

    message.SetDataBufferUBYTE(0xFF, 6);
    message.SetDataBufferUBYTE(0xFE, 7);
    EXPECT_EQ(message.GetDataBufferSWORD(6), -2);
    message.SetDataBufferSLONG(-5, 4);
    EXPECT_EQ(message.GetDataBufferSLONG(4), -5);
    EXPECT_EQ(message.GetDataBufferULONG(0), 0x01020304u);
    message.SetDataBufferSBYTE(-3, 1);
    EXPECT_EQ(message.GetDataBufferSBYTE(1), -3);
}

TEST(KVNetMessage, StringsCarryTheirNulAndAreReadInPlace)
{
    cKVNetMessage message(8);
    message.SetDataBufferString("Mixer", 1);
    EXPECT_STREQ(message.GetDataBufferString(1), "Mixer");
    EXPECT_EQ(message.GetDataBufferString(1), reinterpret_cast<const char*>(message.GetDataBufferPointer()) + 1);
    EXPECT_EQ(PayloadBytes(message)[6], 0);
}

TEST(KVNetMessage, SetLengthGrowingLosesPayloadShrinkingKeepsBuffer)
{
    cKVNetMessage message(4);
    message.SetDataBufferULONG(0xAABBCCDD, 0);
    message.SetLength(2);
    EXPECT_EQ(message.GetBufferSize(), 4);
    EXPECT_EQ(message.GetDataBufferUWORD(0), 0xAABB);
    message.SetLength(4);
    EXPECT_EQ(message.GetDataBufferULONG(0), 0xAABBCCDDu) << "within the buffer nothing is lost";
    message.SetLength(16);
    EXPECT_EQ(message.GetBufferSize(), 16);
}

TEST(KVNetMessage, CopiesTakeExactlyThePayloadAndAssignmentReusesABigEnoughBuffer)
{
    cKVNetMessage empty;
    empty.mMethod = 0x1001;
    cKVNetMessage copy(empty);
    EXPECT_EQ(copy.GetDataBufferPointer(), nullptr);
    EXPECT_EQ(copy.mMethod, 0x1001);

    cKVNetMessage big(32);
    const UBYTE* buffer = big.GetDataBufferPointer();
    big = empty;
    EXPECT_EQ(big.GetLength(), 0);
    EXPECT_EQ(big.GetDataBufferPointer(), buffer);
    EXPECT_EQ(big.GetBufferSize(), 32);

    cKVNetMessage source(6);
    source.mConnectionId = 3;
    source.mDestination = 4;
    source.mSource = 5;
    source.mMethod = 6;
    source.SetDataBufferString("abcde", 0);
    cKVNetMessage copied(source);
    EXPECT_EQ(copied.GetBufferSize(), 6);
    EXPECT_STREQ(copied.GetDataBufferString(0), "abcde");
    big = source;
    EXPECT_EQ(big.GetDataBufferPointer(), buffer);
    EXPECT_STREQ(big.GetDataBufferString(0), "abcde");
    EXPECT_EQ(big.mConnectionId, 3);
    EXPECT_EQ(big.mDestination, 4);
    EXPECT_EQ(big.mSource, 5);
    EXPECT_EQ(big.mMethod, 6);
}

// A message can come from another unit: no offset may reach outside the payload.
TEST(KVNetMessage, AccessOutsideThePayloadIsRefusedWithATrace)
{
    cRecordingEventLogger log;
    cKVNetMessage message(4);
    message.SetDataBufferULONG(0x11223344, 0);

    struct sCase
    {
        int offset;
        int width;
    };
    const sCase cases[] = {{-1, 1}, {4, 1}, {3, 2}, {1, 4}, {1 << 30, 4}, {-2147483647 - 1, 2}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.offset);
        switch (c.width) {
        case 1:
            EXPECT_EQ(message.GetDataBufferUBYTE(c.offset), 0);
            message.SetDataBufferUBYTE(0xEE, c.offset);
            break;
        case 2:
            EXPECT_EQ(message.GetDataBufferUWORD(c.offset), 0);
            message.SetDataBufferUWORD(0xEEEE, c.offset);
            break;
        default:
            EXPECT_EQ(message.GetDataBufferULONG(c.offset), 0u);
            message.SetDataBufferULONG(0xEEEEEEEE, c.offset);
            break;
        }
    }
    EXPECT_EQ(message.GetDataBufferULONG(0), 0x11223344u);
    EXPECT_EQ(log.CountErrors("outside the payload"), 12);

    message.SetDataBufferString("long", 1);
    EXPECT_EQ(message.GetDataBufferULONG(0), 0x11223344u);
    EXPECT_STREQ(message.GetDataBufferString(0), "") << "no NUL inside the payload";
    EXPECT_STREQ(message.GetDataBufferString(7), "");

    cKVNetMessage empty;
    EXPECT_EQ(empty.GetDataBufferUBYTE(0), 0);
    EXPECT_STREQ(empty.GetDataBufferString(0), "");
}

TEST(KVNetMessagePool, SplitsAt1280BytesByRequestAndByLengthOnReturn)
{
    cKVNetMessagePool pool;
    const size_t freeAtStart = pool.StaticPool().GetFreeCount();
    EXPECT_EQ(freeAtStart, 25000u);

    cKVNetMessage* exact = pool.GetKVNetMessage(1280);
    EXPECT_EQ(pool.StaticPool().GetFreeCount(), freeAtStart - 1);
    cKVNetMessage* large = pool.GetKVNetMessage(1281);
    EXPECT_EQ(pool.StaticPool().GetFreeCount(), freeAtStart - 1);
    EXPECT_EQ(pool.DynamicPool().GetHeapInUse(), 1281u);

    // A static message that grew while it was out goes to the heap pool and is deleted.
    exact->SetLength(1300);
    pool.ReturnKVNetMessage(exact);
    EXPECT_EQ(pool.StaticPool().GetFreeCount(), freeAtStart - 1);

    // A heap message that shrank stays in the static pool with its larger buffer.
    large->SetLength(100);
    pool.ReturnKVNetMessage(large);
    EXPECT_EQ(pool.StaticPool().GetFreeCount(), freeAtStart);
    cKVNetMessage* reused = pool.GetKVNetMessage(10);
    EXPECT_EQ(reused, large);
    EXPECT_EQ(reused->GetBufferSize(), 1281);
    pool.ReturnKVNetMessage(reused);
}

TEST(KVNetMessagePool, StaticPoolGrowsInBatchesUpToItsCap)
{
    cRecordingEventLogger log;
    cStaticKVNetMessPool pool(100, 10, 30, 2);
    EXPECT_EQ(pool.GetGrowthCount(), 10u);
    std::vector<cKVNetMessage*> taken;
    for (int i = 0; i < 10; ++i)
        taken.push_back(pool.GetKVNetMessage());
    EXPECT_EQ(pool.GetCreatedCount(), 10u);
    taken.push_back(pool.GetKVNetMessage());
    EXPECT_EQ(pool.GetCreatedCount(), 20u);
    for (int i = 11; i < 30; ++i)
        taken.push_back(pool.GetKVNetMessage());
    EXPECT_EQ(pool.GetKVNetMessage(), nullptr);
    EXPECT_EQ(log.CountErrors("Mess Pools Full"), 1);
    EXPECT_EQ(taken.back()->GetBufferSize(), 100);
    for (cKVNetMessage* message : taken)
        pool.ReturnKVNetMessage(message);
    EXPECT_EQ(pool.GetFreeCount(), 30u);
}

TEST(KVNetMessagePool, DynamicPoolRefusesOverItsCap)
{
    cRecordingEventLogger log;
    cDynamicKVNetMessPool pool(3000);
    cKVNetMessage* first = pool.GetKVNetMessage(2000);
    cKVNetMessage* second = pool.GetKVNetMessage(2000);
    ASSERT_NE(second, nullptr) << "the new request is not counted in the test";
    EXPECT_EQ(pool.GetKVNetMessage(2000), nullptr);
    EXPECT_EQ(log.CountErrors("Heap Memory Cap Reached"), 1);
    pool.ReturnKVNetMessage(first);
    pool.ReturnKVNetMessage(second);
    EXPECT_EQ(pool.GetHeapInUse(), 0u);
}

} // namespace
