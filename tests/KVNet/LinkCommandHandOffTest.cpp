#include "KVNet/Core/LinkCommandHandOff.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

namespace {

sParameterLinkingCommand Link()
{
    sParameterLinkingCommand command;
    command.SetSourcePath("Hand Off Source");
    command.SetDestinationPath("Hand Off Destination");
    return command;
}

TEST(LinkCommandHandOffTest, ARequestIsQueuedWithTheBuilderOrTracedWithoutOne)
{
    {
        cKVNetTestSystem system(false);
        auto* builder = new cSystemBuilder("Hand Off System Builder", 0, 40, CTB_GIVE_UP_UNIT_LINKS, nullptr);
        SetSystemBuilder(builder);
        cMessagesPollLocker lock;
        EXPECT_TRUE(HandLinkCommandToSystemBuilder(Link(), false));
        EXPECT_EQ(builder->GetLinksQueued(), 1u);
    }
    cRecordingEventLogger traces;
    ASSERT_EQ(gSystemBuilder, nullptr);
    EXPECT_FALSE(HandLinkCommandToSystemBuilder(Link(), true));
    EXPECT_TRUE(traces.HasError("No system builder for the link of \"Hand Off Source\" to \"Hand Off Destination\""));
}

} // namespace
