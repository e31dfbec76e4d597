#include "QRVCommon/OptionCards/FPGARouterUSBDriver.h"
#include "QRVCommon/USBManager.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tTransactions = std::vector<cFPGARouterUSBDriver::sTransaction>;

TEST(FPGARouterUSBDriverTest, TheSequenceRAMGoesInTransactionsOfAtMost512BytesAfterTheHeader)
{
    cKVNetTestSystem system(false);
    cUSBManager manager;
    struct sCase
    {
        UWORD mChannels;
        bool mLongHeader;
        tTransactions mExpected;
    };
    const sCase cases[] = {
        {1024, false, {{0, 508, 4, false}, {508, 512, 0, false}, {1020, 512, 0, false}, {1532, 512, 0, false},
                       {2044, 4, 0, false}}},
        // The fifth header byte leaves an odd room: every later transaction starts inside an entry.
        {1024, true, {{0, 507, 5, true}, {507, 512, 0, true}, {1019, 512, 0, true}, {1531, 512, 0, true},
                      {2043, 5, 0, false}}},
        {254, false, {{0, 508, 4, false}}},
        {255, false, {{0, 508, 4, false}, {508, 2, 0, false}}},
        {10, true, {{0, 20, 5, false}}},
    };
    for (const sCase& test : cases) {
        cFPGARouterUSBDriver router(manager, test.mChannels, 0x30, 0, 7168, test.mLongHeader, 0);
        router.UpdateSequenceRAM(std::vector<UWORD>(test.mChannels, 0x1234));
        EXPECT_EQ(router.GetTransactions(), test.mExpected) << test.mChannels << (test.mLongHeader ? " long" : "");
    }
    EXPECT_EQ(manager.GetNumberOfDrivers(), 0) << "each router left the driver table";
}

TEST(FPGARouterUSBDriverTest, MapWritesAndTablesOutsideTheRouterAreRefused)
{
    cKVNetTestSystem system(false);
    cUSBManager manager;
    cFPGARouterUSBDriver router(manager, 64, 0x30, 0, 7168, false, 0);
    EXPECT_EQ(manager.GetNumberOfDrivers(), 1);
    router.WriteChannelMap(63, 7);
    router.WriteChannelMap(64, 7);
    EXPECT_EQ(router.GetWrites().size(), 1u);
    EXPECT_TRUE(system.Log().HasError("WriteChannelMap Index 64 out of range."));
    router.UpdateSequenceRAM(std::vector<UWORD>(63, 0));
    EXPECT_TRUE(router.GetTransactions().empty());
    EXPECT_EQ(system.Log().CountErrors("Sequence RAM table"), 1);
}

} // namespace
