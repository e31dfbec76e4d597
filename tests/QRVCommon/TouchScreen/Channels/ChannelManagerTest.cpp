#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"

#include <gtest/gtest.h>

namespace {

sChannelStripKey Key(eChannelStripType type, int number)
{
    return sChannelStripKey{type, static_cast<UBYTE>(number)};
}

TEST(ChannelManagerTest, ChannelsExistAsTheConfigurationHasThem)
{
    cChannelManager manager;
    sInputConfigurationSettings inputs;
    inputs.mIsStereo[1] = 1;
    manager.SetConfiguration(sMixerConfigurationSettings{2, 1, 1, 1, 2, 1, MAIN_MIX_MODE_LR_M, true, 1, 1, 1}, inputs);

    const cChannel* input = manager.GetChannel(Key(CST_INPUT, 3));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->InternalType(), cChannel::INTERNAL_INPUT);
    EXPECT_TRUE(input->IsStereo());
    EXPECT_TRUE(input->HasComp());
    EXPECT_FALSE(manager.GetChannel(Key(CST_INPUT, 1))->IsStereo());
    EXPECT_EQ(manager.GetChannel(Key(CST_INPUT, 3)), input); // one channel per strip

    const cChannel* main = manager.GetChannel(Key(CST_MAIN, 0));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsMain());
    EXPECT_TRUE(main->IsStereo());
    EXPECT_EQ(manager.GetChannel(Key(CST_MAIN, 1)), nullptr); // the right of the paired LR
    EXPECT_FALSE(manager.GetChannel(Key(CST_MAIN, 2))->IsStereo());

    EXPECT_TRUE(manager.GetChannel(Key(CST_STEREO_FX_SEND, 0))->IsFXSend());
    EXPECT_EQ(manager.GetChannel(Key(CST_STEREO_FX_SEND, 1)), nullptr);
    EXPECT_FALSE(manager.GetChannel(Key(CST_DCA, 23))->HasComp());
    EXPECT_EQ(manager.GetChannel(Key(CST_DCA, 24)), nullptr);
    EXPECT_EQ(manager.GetChannel(Key(CST_NONE, 0)), nullptr);
    EXPECT_EQ(manager.GetChannel(Key(static_cast<eChannelStripType>(40), 0)), nullptr);
}

} // namespace
