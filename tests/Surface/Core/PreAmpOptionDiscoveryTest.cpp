#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PreAmpOptionDiscoveryTest, PreampTrimsAreOnTheSurfaceUntilTheRackSaysOtherwise)
{
    cKVNetTestSystem system;
    cRecordingNetObject rack("PreAmp Option Manager", 128);
    cPreAmpOptionDiscovery options("", nullptr);
    cRecordingNetObject client("Client", 1);
    for (UBYTE input = 0; input < 128; ++input)
        EXPECT_TRUE(options.GetInputPreAmpTrimOnSurface(input));
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(128));
    system.DeliverAll();
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(17)) << "the rack's values arrive on the synchronised links";
    rack.SetParameter(17, 0x0100);
    system.DeliverAll();
    EXPECT_TRUE(options.GetInputPreAmpTrimOnSurface(17)) << "a change on the rack follows";
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(16));
    AddListener(system, options, PARAMETER_BASE + 18, client, PARAMETER_BASE, false);
    PostToObject(system, options, PARAMETER_BASE + 18, {2}, rack.GetHandle());
    EXPECT_TRUE(options.GetInputPreAmpTrimOnSurface(18)) << "any non-zero byte is true";
    PostToObject(system, options, PARAMETER_BASE + 18, {0}, rack.GetHandle());
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(18));
    const std::vector<cKVNetMessage> passedOn = client.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(passedOn.size(), 2u);
    EXPECT_EQ(PayloadOf(passedOn.back()), std::vector<UBYTE>{0});
    PostToObject(system, options, PARAMETER_BASE + 17, {}, rack.GetHandle());
    EXPECT_TRUE(options.GetInputPreAmpTrimOnSurface(17)) << "a message without its byte changes nothing";
}

} // namespace
