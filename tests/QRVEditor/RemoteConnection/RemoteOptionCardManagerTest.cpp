#include "QRVEditor/RemoteConnection/RemoteOptionCardManager.h"

#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct sReportCounter
{
    explicit sReportCounter(cRemoteOptionCardManager& manager)
    {
        QObject::connect(&manager, &cRemoteOptionCardManager::OptionCardsReceived, [this] { ++mCount; });
    }
    int mCount = 0;
};

void Report(cKVNetTestSystem& system, const cRemoteOptionCardManager& manager, const std::vector<UBYTE>& payload)
{
    PostToObject(system, manager, cRemoteOptionCardManager::kOptionCardsParameter, payload);
}

const std::vector<UBYTE> kRackReport = {3, 0, 28, 1, 4, 2, 63};
const std::vector<UBYTE> kSurfaceReport = {2, 3, 17, 4, 24};

TEST(RemoteOptionCardManager, ARackAloneCompletesOnItsFirstReport)
{
    cKVNetTestSystem system;
    cRemoteOptionCardManager manager(true);
    sReportCounter reports(manager);
    Report(system, manager, kRackReport);
    EXPECT_EQ(reports.mCount, 1);
    EXPECT_EQ(manager.OptionCardId(0), 28);
    EXPECT_EQ(manager.OptionCardId(1), 4);
    EXPECT_EQ(manager.OptionCardId(2), 63);
    EXPECT_EQ(manager.OptionCardId(3), 0) << "never reported";
    EXPECT_EQ(manager.OptionCardId(4), 0);

    Report(system, manager, {0});
    EXPECT_EQ(reports.mCount, 2) << "an empty report changes nothing but still completes";
    EXPECT_EQ(manager.OptionCardId(0), 28);
}

TEST(RemoteOptionCardManager, ASurfaceConnectionWaitsForAllFiveSlotsInEitherOrder)
{
    for (bool surfaceFirst : {true, false}) {
        SCOPED_TRACE(surfaceFirst ? "surface first" : "rack first");
        cKVNetTestSystem system;
        cRemoteOptionCardManager manager(false);
        sReportCounter reports(manager);
        Report(system, manager, surfaceFirst ? kSurfaceReport : kRackReport);
        EXPECT_EQ(reports.mCount, 0);
        Report(system, manager, surfaceFirst ? kRackReport : kSurfaceReport);
        EXPECT_EQ(reports.mCount, 1);
        EXPECT_EQ(manager.OptionCardId(3), 17);
        EXPECT_EQ(manager.OptionCardId(4), 24);

        // A card changed later overwrites its slot and the table is complete again.
        Report(system, manager, {1, 4, 26});
        EXPECT_EQ(reports.mCount, 2);
        EXPECT_EQ(manager.OptionCardId(4), 26);
    }
}

TEST(RemoteOptionCardManager, AMalformedReportIsRefusedWhole)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<UBYTE> mPayload;
    };
    const sCase cases[] = {
        {"empty", {}},
        {"cut short", {3, 0, 28, 1, 4}},
        {"trailing bytes", {2, 0, 28, 1, 4, 9}},
        {"more slots than the system has", {6, 0, 1, 1, 1, 2, 1, 3, 1, 4, 1, 0, 1}},
        {"a slot outside the system", {2, 0, 28, 5, 4}},
    };
    for (const sCase& badCase : cases) {
        SCOPED_TRACE(badCase.mWhat);
        cKVNetTestSystem system;
        cRemoteOptionCardManager manager(true);
        sReportCounter reports(manager);
        Report(system, manager, badCase.mPayload);
        EXPECT_EQ(reports.mCount, 0);
        EXPECT_EQ(manager.OptionCardId(0), 0) << "nothing of a refused report is kept";
        EXPECT_TRUE(system.Log().HasError("Option card report refused"));
    }
}

TEST(RemoteOptionCardManager, TheLinkAsksTheUnitsDiscoveryObjectForItsReport)
{
    cKVNetTestSystem system;
    cRemoteOptionCardManager manager(false);
    manager.CreateConnection("rack-a/", cRemoteOptionCardManager::kRackDiscoveryName, 0);
    system.DeliverAll(50);
    ASSERT_EQ(gSystemBuilder->GetLinksRequested(), 1u);
    const sParameterLinkingCommand head = gSystemBuilder->GetHead();
    EXPECT_STREQ(head.mSourcePath, "rack-a/Stagebox Option Card Discovery");
    EXPECT_STREQ(head.mDestinationPath, "Editor Option Card Manager");
    EXPECT_EQ(head.mSourceParam, 0x1000);
    EXPECT_EQ(head.mDestParam, 0x1000);
    EXPECT_NE(head.mSync, 0);
    EXPECT_EQ(head.mRemove, 0);
    EXPECT_EQ(head.mBidirect, 0);
}

// A path that does not fit a request whole would name another object: it is refused, not cut.
TEST(RemoteOptionCardManager, APathTooLongForARequestIsRefused)
{
    const std::string name = cRemoteOptionCardManager::kSurfaceDiscoveryName;
    for (size_t length : {size_t(126), size_t(127)}) {
        SCOPED_TRACE(length);
        cKVNetTestSystem system;
        cRemoteOptionCardManager manager(false);
        const std::string prefix = std::string(length - name.size() - 1, 'h') + "/";
        manager.CreateConnection(prefix, name, 0);
        system.DeliverAll(50);
        if (length == 126) {
            EXPECT_EQ(gSystemBuilder->GetLinksRequested(), 1u);
            EXPECT_EQ(std::string(gSystemBuilder->GetHead().mSourcePath), prefix + name);
            EXPECT_FALSE(system.Log().HasError("refused"));
        } else {
            EXPECT_EQ(gSystemBuilder->GetLinksRequested(), 0u);
            EXPECT_TRUE(system.Log().HasError("Source path of 127 characters refused"));
        }
    }
}

} // namespace
