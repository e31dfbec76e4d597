#include "QRVCommon/TouchScreen/MeteringRepeater/TouchScreenMeteringRepeater.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using cRepeater = cTouchScreenMeteringRepeater;

constexpr UWORD kMeter1 = cRepeater::kSelectedChannelMeter1Param;
constexpr UWORD kMeter2 = cRepeater::kSelectedChannelMeter2Param;

// The repeater with a listener on both selected-channel meters, over a rack whose input pairs
// 0/1 and 126/127 are stereo.
class SelectedChannelMetersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        sInputConfigurationSettings inputs;
        inputs.mIsStereo[0] = 1;
        inputs.mIsStereo[63] = 1;
        cKVNetMessage message(sInputConfigurationSettings::GetKVNetMessageLength());
        inputs.PackKVNetMessage(message, 0);
        Rack().StoreInputStereoConfiguration(message);
        AddListener(mSystem, mRepeater, kMeter1, mListener, PARAMETER_BASE, false);
        AddListener(mSystem, mRepeater, kMeter2, mListener, PARAMETER_BASE + 1, false);
    }
    void TearDown() override { cDiscovery::DeleteInstance(); }

    static cStageBoxDiscoveryObject& Rack() { return *cDiscovery::Instance()->GetStageBoxDiscoveryObject(); }
    // 64 mixes: mono auxes and the mains, or two stereo groups first and a stereo matrix last.
    void SetMixes(bool stereo)
    {
        sMixerConfigurationSettings mixer{};
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        const int mains = sMixerConfigurationSettings::GetNumberOfMainMixChannels(MAIN_MIX_MODE_LR);
        mixer.mNumberOfMonoAuxes = UBYTE(64 - mains - (stereo ? 6 : 0));
        if (stereo) {
            mixer.mNumberOfStereoGroups = 2;
            mixer.mNumberOfStereoMatrices = 1;
        }
        cKVNetMessage message(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
        mixer.PackKVNetMessage(message, 0);
        Rack().StoreMixerConfiguration(message);
        ASSERT_EQ(Rack().GetMixerConfiguration().IsMixChannelStereo(63), stereo);
    }
    void Select(ULONG type, UBYTE number)
    {
        PostToObject(mSystem, mRepeater, cRepeater::kChannelSelectParam, {UBYTE(type), 0, number});
        mListener.ClearReceived();
    }
    // A block of silence with the given values at the given byte offsets.
    void SendBlock(UWORD block, std::vector<std::pair<int, SWORD>> values)
    {
        std::vector<UBYTE> bytes(cRepeater::kBlockLengths[block - cRepeater::kInputBlock1], 0);
        for (size_t offset = 0; offset + 1 < bytes.size(); offset += 2)
            bytes[offset] = 0x80, bytes[offset + 1] = 0x01;
        for (const auto& [offset, value] : values) {
            bytes[size_t(offset)] = UBYTE(UWORD(value) >> 8);
            bytes[size_t(offset) + 1] = UBYTE(value);
        }
        PostToObject(mSystem, mRepeater, block, bytes);
    }
    // (value, first-message byte) of every selected-channel meter received on the parameter.
    std::vector<std::pair<SWORD, UBYTE>> Meters(UWORD listenerParam) const
    {
        std::vector<std::pair<SWORD, UBYTE>> meters;
        for (const cKVNetMessage& message : mListener.ReceivedWithMethod(listenerParam)) {
            EXPECT_EQ(message.GetLength(), cRepeater::kSelectedMeterLength);
            meters.emplace_back(message.GetDataBufferSWORD(0), message.GetDataBufferUBYTE(2));
        }
        return meters;
    }

    cKVNetTestSystem mSystem{false};
    cRepeater mRepeater{"Touch Screen Metering Repeater"};
    cRecordingNetObject mListener{"Selected Meters Listener"};
};

using tMeters = std::vector<std::pair<SWORD, UBYTE>>;

TEST_F(SelectedChannelMetersTest, InputMetersComeFromBothInputBlocksFirstOneMarked)
{
    Select(CST_INPUT, 5);
    SendBlock(cRepeater::kInputBlock2, {{8 * 5 + 2, -1200}});
    SendBlock(cRepeater::kInputBlock1, {{10 * 5 + 6, -600}});
    SendBlock(cRepeater::kInputBlock2, {{8 * 5 + 2, -1100}});
    EXPECT_EQ(Meters(PARAMETER_BASE), (tMeters{{-1200, 1}, {-1100, 0}}));
    EXPECT_EQ(Meters(PARAMETER_BASE + 1), (tMeters{{-600, 1}}));

    // A new selection marks the next ones again.
    Select(CST_INPUT, 6);
    SendBlock(cRepeater::kInputBlock1, {{10 * 6 + 6, -300}});
    EXPECT_EQ(Meters(PARAMETER_BASE + 1), (tMeters{{-300, 1}}));
}

TEST_F(SelectedChannelMetersTest, StereoInputTakesTheLargerLegAndTheLastInputItsOneLeg)
{
    Select(CST_INPUT, 0);
    SendBlock(cRepeater::kInputBlock1, {{6, -2000}, {16, -100}});
    SendBlock(cRepeater::kInputBlock1, {{6, 50}, {16, -100}});
    EXPECT_EQ(Meters(PARAMETER_BASE + 1), (tMeters{{-100, 1}, {50, 0}}));

    // Input 127 is the right leg of a stereo pair whose next input lies outside the block.
    Select(CST_INPUT, 127);
    SendBlock(cRepeater::kInputBlock1, {{10 * 127 + 6, -700}});
    SendBlock(cRepeater::kInputBlock2, {{8 * 127 + 2, -800}});
    EXPECT_EQ(Meters(PARAMETER_BASE + 1), (tMeters{{-700, 1}}));
    EXPECT_EQ(Meters(PARAMETER_BASE), (tMeters{{-800, 1}}));
}

TEST_F(SelectedChannelMetersTest, MixMetersSendBothFromTheMixBlockWhileTheMixFits)
{
    SetMixes(false);
    Select(CST_MONO_AUX, 63);
    SendBlock(cRepeater::kMixBlock, {{18 * 63 + 14, -900}, {18 * 63 + 8, -400}});
    EXPECT_EQ(Meters(PARAMETER_BASE), (tMeters{{-900, 1}}));
    EXPECT_EQ(Meters(PARAMETER_BASE + 1), (tMeters{{-400, 1}}));

    SetMixes(true);
    ASSERT_TRUE(Rack().GetMixerConfiguration().IsMixChannelStereo(2));
    Select(CST_STEREO_GROUP, 2);
    SendBlock(cRepeater::kMixBlock, {{18 * 2 + 14, -900}, {18 * 2 + 8, -400}, {18 * 3 + 8, -350}});
    EXPECT_EQ(Meters(PARAMETER_BASE + 1), (tMeters{{-350, 1}}));

    // A stereo mix 63 would need a mix 64.
    Select(CST_STEREO_MATRIX, 63);
    SendBlock(cRepeater::kMixBlock, {});
    EXPECT_TRUE(mListener.Received().empty());
}

TEST_F(SelectedChannelMetersTest, ChannelsWithoutExtraMetersSendNone)
{
    SetMixes(false);
    for (ULONG type : {CST_FX_RETURN, CST_STEREO_IEM, CST_MONO_WEDGE, CST_DCA}) {
        SCOPED_TRACE(type);
        Select(type, 1);
        SendBlock(cRepeater::kInputBlock1, {});
        SendBlock(cRepeater::kInputBlock2, {});
        SendBlock(cRepeater::kMixBlock, {});
        EXPECT_TRUE(mListener.Received().empty());
    }
    // An input's meters stop once a mix is selected, and the other way round.
    Select(CST_MONO_AUX, 1);
    SendBlock(cRepeater::kInputBlock1, {});
    EXPECT_TRUE(mListener.Received().empty());
}

TEST_F(SelectedChannelMetersTest, AShortSelectionIsRefusedAndALongQueueSkipsTheMeters)
{
    Select(CST_INPUT, 4);
    PostToObject(mSystem, mRepeater, cRepeater::kChannelSelectParam, {UBYTE(CST_FX_RETURN), 0});
    SendBlock(cRepeater::kInputBlock2, {});
    EXPECT_EQ(Meters(PARAMETER_BASE).size(), 1u);
    mListener.ClearReceived();

    cKVNetMessage filler(2);
    filler.mConnectionId = LOCAL_CONNECTION_ID;
    filler.mDestination = mListener.GetHandle();
    filler.mMethod = PARAMETER_BASE + 3;
    while (gRegistryRouter->QueuedMessageCount() <= cRepeater::kBlockSheddingQueue)
        SyscallSendMessage(filler);
    std::vector<UBYTE> bytes(cRepeater::kBlockLengths[1], 0);
    cKVNetMessage block(UWORD(bytes.size()));
    block.SetDataBufferBytes(bytes.data(), int(bytes.size()), 0);
    block.mMethod = cRepeater::kInputBlock2;
    mRepeater.EntrypointMessage(block);
    mSystem.DeliverAll();
    EXPECT_TRUE(Meters(PARAMETER_BASE).empty());
}

} // namespace
