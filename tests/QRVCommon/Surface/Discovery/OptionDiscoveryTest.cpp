#include "QRVCommon/OptionCards/OptionCardDiscoveryNetObject.h"
#include "QRVCommon/SystemBuilderOrvex.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(OptionDiscoveryTest, OptionCardsArePublishedAndCannotBeSet)
{
    cKVNetTestSystem system;
    const UBYTE cards[] = {17, 25};
    cOptionCardDiscoveryNetObject none("No Slots", 0, 1, nullptr);
    cOptionCardDiscoveryNetObject two("Two Slots", 2, 4, cards);
    cRecordingNetObject client("Client", 2);
    AddListener(system, none, PARAMETER_BASE, client, PARAMETER_BASE, true);
    AddListener(system, two, PARAMETER_BASE, client, PARAMETER_BASE + 1, true);
    EXPECT_EQ(PayloadOf(client.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{0});
    EXPECT_EQ(PayloadOf(client.ReceivedWithMethod(PARAMETER_BASE + 1)[0]), (std::vector<UBYTE>{2, 4, 17, 5, 25}));
    PostToObject(system, two, PARAMETER_BASE, {1, 4, 0});
    EXPECT_EQ(two.GetCardID(0), 17);
    EXPECT_EQ(system.Log().CountErrors("Option Card ID cannot be set"), 1);
}

// Linked to this unit's busy manager, the builder sends its busy state and device at once.
TEST(OptionDiscoveryTest, TheSystemBuilderTellsTheBusyManagerAtOnce)
{
    sMessagingRunTimeSettings settings = cKVNetTestSystem::Settings();
    settings.mMakeSystemBuilder = [] { return new cSystemBuilderOrvex(SYSTEM_BUSY_DEVICE_EDITOR, nullptr); };
    cKVNetTestSystem system(settings);
    cRecordingNetObject busy("System Busy Status Manager", 1);
    auto* builder = static_cast<cSystemBuilderOrvex*>(gSystemBuilder.Load());
    EXPECT_STREQ(builder->GetName(), "Orvex System Builder");
    builder->CreateAssignments("", 0);
    system.DeliverAll();
    const std::vector<cKVNetMessage> received = busy.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(PayloadOf(received.front())[1], 6);
    EXPECT_EQ(PayloadOf(received.back()), (std::vector<UBYTE>{0, 6}));
    builder->CreateAssignments("", 255);
    system.DeliverAll();
    EXPECT_EQ(builder->GetNumberOfInformListItems(PARAMETER_BASE), 0);
}

} // namespace
