#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/SystemBuilderOrvex.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr eSystemBusyDevice kRackBusyDevice = eSystemBusyDevice(3);

sMessagingRunTimeSettings WithOrvexBuilder()
{
    sMessagingRunTimeSettings settings = cKVNetTestSystem::Settings();
    settings.mMakeSystemBuilder = [] {
        return new cSystemBuilderOrvex(kRackBusyDevice, nullptr);
    };
    return settings;
}

TEST(BusyBuildersTest, TheBuilderReportsItsLinkWorkToTheBusyStatus)
{
    cKVNetTestSystem system(WithOrvexBuilder());
    cSystemBusyStatusManager manager;
    cRecordingNetObject client("Busy Client", 4);
    cRecordingNetObject a("Linked A", 4);
    cRecordingNetObject b("Linked B", 4);
    system.DeliverAll();
    AddListener(system, manager, PARAMETER_BASE + 1, client, PARAMETER_BASE + 0, false);
    auto* builder = static_cast<cSystemBuilderOrvex*>(gSystemBuilder.Load());
    ASSERT_NE(builder, nullptr);

    builder->CreateAssignments("", 0);
    system.DeliverAll();
    EXPECT_FALSE(manager.IsSystemBusy());
    client.ClearReceived();

    builder->AddLinkCommandToList(CreateLinkingCommand("Linked A", PARAMETER_BASE, "Linked B", PARAMETER_BASE, false, 0, 0),
                                  false);
    system.DeliverAll();
    std::vector<std::vector<UBYTE>> statuses;
    for (const cKVNetMessage& message : client.ReceivedWithMethod(PARAMETER_BASE + 0))
        statuses.push_back(PayloadOf(message));
    EXPECT_EQ(statuses, (std::vector<std::vector<UBYTE>>{{1, 1, 0, 1, kRackBusyDevice}, {1, 0, 0, 0, kRackBusyDevice}}));
    EXPECT_EQ(builder->GetLinksMade(), 2u);
}

} // namespace
