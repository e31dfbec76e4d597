#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/QSnakeChannelInformation.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDeviceManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A patch with a few entries and named, coloured strips; everything else muted and unnamed.
class cTestChannelInformation : public cQSnakeChannelInformation
{
public:
    bool HasChannelMapper() const override { return mHasMapper; }
    sAudioSource GetInputChannelSource(UBYTE channel) const override
    {
        const auto found = mInputs.find(channel);
        return found != mInputs.end() ? found->second : sAudioSource();
    }
    sAudioSource GetExpanderOutputSource(UBYTE expanderPort, UBYTE output) const override
    {
        const auto found = mOutputs.find({expanderPort, output});
        return found != mOutputs.end() ? found->second : sAudioSource();
    }
    const char* GetChannelName(eChannelStripType type, UBYTE number) const override
    {
        const auto found = mNames.find({type, number});
        return found != mNames.end() ? found->second.c_str() : nullptr;
    }
    eLCDBacklightColours GetChannelColour(eChannelStripType type, UBYTE number) const override
    {
        const auto found = mColours.find({type, number});
        return found != mColours.end() ? found->second : LCD_BACKLIGHT_UNLIT;
    }

    bool mHasMapper = true;
    std::map<UBYTE, sAudioSource> mInputs;
    std::map<std::pair<UBYTE, UBYTE>, sAudioSource> mOutputs;
    std::map<std::pair<ULONG, UBYTE>, std::string> mNames;
    std::map<std::pair<ULONG, UBYTE>, eLCDBacklightColours> mColours;
};

std::string Text(const sQSnakeMessage& message, int first, int length)
{
    return std::string(reinterpret_cast<const char*>(&message.mBytes[first]), size_t(length));
}

class ExpanderDeviceManagerTest : public ::testing::Test
{
protected:
    ExpanderDeviceManagerTest()
    {
        gRKIdentification = &mIdentity;
        mConfiguration.mNumberOfMonoFXSends = 4;
        mConfiguration.mNumberOfStereoFXSends = 2;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x1000, false, true);
        mLink = std::make_unique<cQSnakeDriver>(mUSB, "Stagebox QSnake NetObject", *mStorage, 0x12345, 33, false, false);
        auto channels = std::make_unique<cTestChannelInformation>();
        mChannels = channels.get();
        mManager = std::make_unique<cStageBoxQSnakeDeviceManager>(*mLink, std::move(channels), mConfiguration);
        mLink->SetDeviceManager(mManager.get());
        mSystem.DeliverAll();
    }

    ~ExpanderDeviceManagerTest() override { gRKIdentification = nullptr; }

    std::vector<sQSnakeMessage> Pending(UBYTE command) const
    {
        std::vector<sQSnakeMessage> found;
        for (const sQSnakeMessage& message : mManager->GetPendingMessages()) {
            if (message.Command() == command)
                found.push_back(message);
        }
        return found;
    }

    // A LinxcLCD (16 inputs, 4 outputs) at the position.
    void PlaceDisplayDevice(UBYTE position)
    {
        sDiscoveredQSnakeDevice device;
        device.mState = 2;
        device.mModelCode = 36;
        device.mModelRow = 6;
        device.mPosition = position;
        mManager->SetDeviceDetails(position, device);
    }

    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
    sMixerConfigurationSettings mConfiguration{};
    cTemporaryStorageFile mFile;
    cUSBManager mUSB{"/dev/test-usb"};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cQSnakeDriver> mLink;
    cTestChannelInformation* mChannels = nullptr;
    std::unique_ptr<cStageBoxQSnakeDeviceManager> mManager;
};

// One channel name every fifth tick, round-robin over the first 40 input channels, to every
// device, with the stereo link and the personal mixers' source code.
TEST_F(ExpanderDeviceManagerTest, ChannelNamesGoRoundRobinEveryFifthTick)
{
    mChannels->mInputs[0] = {SOURCE_DIRECT_OUT, 2};
    mChannels->mNames[{CST_INPUT, 2}] = "Kick Drum";
    mChannels->mInputs[1] = {SOURCE_QSNAKE_2_INPUT, 3};
    SendParameterBytes(mSystem, mLink->GetNetObject(), 0x1000, {1});

    for (int tick = 0; tick < 4; ++tick)
        mManager->SendAuvoNames();
    EXPECT_TRUE(Pending(cQSnakeDeviceManager::CMD_CHANNEL_NAMES).empty());
    mManager->SendAuvoNames();
    for (int tick = 0; tick < 5; ++tick)
        mManager->SendAuvoNames();

    const std::vector<sQSnakeMessage> names = Pending(cQSnakeDeviceManager::CMD_CHANNEL_NAMES);
    ASSERT_EQ(names.size(), 2u);
    const sQSnakeMessage& first = names[0];
    EXPECT_EQ(first.mLength, 16);
    EXPECT_EQ(first.mBytes[0], 15);
    EXPECT_EQ(first.mBytes[1], 0xFF);
    EXPECT_EQ(first.mBytes[4], 0);
    EXPECT_EQ(Text(first, 5, 8), std::string("Kick Dr\0", 8));
    EXPECT_EQ(first.mBytes[13], 1) << "channels 1 and 2 are linked";
    EXPECT_EQ(first.mBytes[14], 3);
    EXPECT_EQ(first.mBytes[15], 2);
    EXPECT_EQ(first.mReplyExpected, 0);
    EXPECT_EQ(first.mRetryLimit, 0);
    const sQSnakeMessage& second = names[1];
    EXPECT_EQ(second.mBytes[4], 1);
    EXPECT_EQ(Text(second, 5, 7), std::string("Linx3-4"));
    EXPECT_EQ(second.mBytes[14], 1);
    EXPECT_EQ(second.mBytes[15], 35) << "the second link's inputs follow the first's 32";

    // Channel 39 is followed by channel 0; the queue is drained on the way.
    for (int name = 2; name <= 40; ++name) {
        while (mManager->SetupUSBMessageIfRequired(false)) {
        }
        for (int tick = 0; tick < 5; ++tick)
            mManager->SendAuvoNames();
    }
    const std::vector<sQSnakeMessage> last = Pending(cQSnakeDeviceManager::CMD_CHANNEL_NAMES);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().mBytes[4], 0);
}

TEST_F(ExpanderDeviceManagerTest, NoNamesWithoutAChannelMapper)
{
    mChannels->mHasMapper = false;
    for (int tick = 0; tick < 20; ++tick)
        mManager->SendAuvoNames();
    EXPECT_TRUE(Pending(cQSnakeDeviceManager::CMD_CHANNEL_NAMES).empty());
}

// A display line per input and output: the channel an input feeds, or what an output is patched
// from, with the side of a stereo pair in its last character.
TEST_F(ExpanderDeviceManagerTest, DisplayShowsWhatEachPortIsPatchedTo)
{
    sIPStereoConfigurationData stereo;
    stereo.mIsStereo[2] = 1;
    mIdentity.SetInputStereoConfiguration(stereo);
    mChannels->mInputs[4] = {SOURCE_QSNAKE_1_INPUT, 0};
    mChannels->mInputs[5] = {SOURCE_QSNAKE_1_INPUT, 1};
    mChannels->mInputs[9] = {SOURCE_QSNAKE_1_INPUT, 3};
    mChannels->mNames[{CST_INPUT, 4}] = "Piano";
    mChannels->mNames[{CST_INPUT, 5}] = "Unused";
    mChannels->mNames[{CST_INPUT, 9}] = "Lead Vocal";
    mChannels->mColours[{CST_INPUT, 4}] = LCD_BACKLIGHT_RED;
    mChannels->mColours[{CST_INPUT, 5}] = LCD_BACKLIGHT_GREEN;
    mChannels->mOutputs[{0, 0}] = {SOURCE_STEREO_GROUP, 3};
    mChannels->mOutputs[{0, 1}] = {SOURCE_DIRECT_OUT, 4};
    mChannels->mOutputs[{0, 3}] = {SOURCE_MONO_GROUP, 0};
    mChannels->mNames[{CST_STEREO_GROUP, 1}] = "Drums";
    mChannels->mNames[{CST_MONO_GROUP, 0}] = "Vox";
    mChannels->mColours[{CST_STEREO_GROUP, 1}] = LCD_BACKLIGHT_YELLOW;
    PlaceDisplayDevice(0);
    mManager->SendLCDData(0);

    const std::vector<sQSnakeMessage> lines = Pending(cQSnakeDeviceManager::CMD_LCD_DATA);
    ASSERT_EQ(lines.size(), 20u);
    struct sLine
    {
        size_t mIndex;
        UBYTE mIsInput;
        UBYTE mChannel;
        const char* mName;
        const char* mLabel;
        UBYTE mColour;
        UBYTE mMode;
    };
    const sLine expected[] = {
        {0, 1, 0, "Piano  L", "1\0\0\0\0\0\0\0", LCD_BACKLIGHT_RED, 2},
        {1, 1, 1, "Piano  R", "2\0\0\0\0\0\0\0", LCD_BACKLIGHT_GREEN, 2},
        {2, 1, 2, "N/C\0\0\0\0\0", "3\0\0\0\0\0\0\0", LCD_BACKLIGHT_UNLIT, 2},
        {3, 1, 3, "Lead Voc", "4\0\0\0\0\0\0\0", LCD_BACKLIGHT_UNLIT, 2},
        {16, 0, 0, "Drums  R", "1\0\0\0\0\0\0\0", LCD_BACKLIGHT_YELLOW, 4},
        {17, 0, 1, "Piano  L", "2\0\0\0\0\0\0\0", LCD_BACKLIGHT_RED, 4},
        {18, 0, 2, "N/C\0\0\0\0\0", "3\0\0\0\0\0\0\0", LCD_BACKLIGHT_UNLIT, 4},
        {19, 0, 3, "Vox\0\0\0\0\0", "4\0\0\0\0\0\0\0", LCD_BACKLIGHT_UNLIT, 4},
    };
    for (const sLine& line : expected) {
        SCOPED_TRACE(line.mIndex);
        const sQSnakeMessage& message = lines[line.mIndex];
        EXPECT_EQ(message.mLength, 24);
        EXPECT_EQ(message.mBytes[0], 23);
        EXPECT_EQ(message.Position(), 0);
        EXPECT_EQ(message.mBytes[4], line.mIsInput);
        EXPECT_EQ(message.mBytes[5], line.mChannel);
        EXPECT_EQ(Text(message, 6, 8), std::string(line.mName, 8));
        EXPECT_EQ(Text(message, 14, 8), std::string(line.mLabel, 8));
        EXPECT_EQ(message.mBytes[22], line.mColour);
        EXPECT_EQ(message.mBytes[23], line.mMode);
        EXPECT_EQ(message.mRetryLimit, 7);
    }
}

TEST_F(ExpanderDeviceManagerTest, DisplayReadsNotConnectedWithoutAChannelMapper)
{
    mChannels->mHasMapper = false;
    mChannels->mInputs[0] = {SOURCE_QSNAKE_2_INPUT, 16};
    mChannels->mOutputs[{1, 16}] = {SOURCE_MAIN, 0};
    PlaceDisplayDevice(3);
    mManager->SendLCDData(3);
    const std::vector<sQSnakeMessage> lines = Pending(cQSnakeDeviceManager::CMD_LCD_DATA);
    ASSERT_EQ(lines.size(), 20u);
    for (const sQSnakeMessage& line : lines)
        EXPECT_EQ(Text(line, 6, 4), std::string("N/C\0", 4));
}

// Where a source's name and colour come from, and the personal mixers' codes for it.
TEST_F(ExpanderDeviceManagerTest, SourcesMapToStripsAndPersonalMixerCodes)
{
    const struct
    {
        sAudioSource mSource;
        sChannelStripKey mStrip;
    } strips[] = {
        {{SOURCE_INSERT_B_SEND, 70}, {CST_INPUT, 70}},
        {{SOURCE_STEREO_AUX_INSERT_SEND, 5}, {CST_STEREO_AUX, 2}},
        {{SOURCE_STEREO_MATRIX, 7}, {CST_STEREO_MATRIX, 3}},
        {{SOURCE_FX_SEND, 3}, {CST_MONO_FX_SEND, 3}},
        {{SOURCE_FX_SEND, 5}, {CST_STEREO_FX_SEND, 1}},
        {{SOURCE_FX_SEND, 6}, {CST_NONE, 0}},
        {{SOURCE_MONO_WEDGE, 7}, {CST_MONO_WEDGE, 0}},
        {{SOURCE_STEREO_IEM, 1}, {CST_STEREO_IEM, 0}},
        {{SOURCE_IO_PORT_1_INPUT, 0}, {CST_NONE, 0}},
    };
    for (const auto& row : strips) {
        SCOPED_TRACE(int(row.mSource.mSourceType));
        EXPECT_EQ(mManager->GetChannelStripKeyForAudioSource(row.mSource), row.mStrip);
    }
    EXPECT_EQ(mManager->GetChannelNameForAudioSource({SOURCE_VLX_INPUT, 9}), "Surf");
    EXPECT_EQ(mManager->GetChannelNameForAudioSource({SOURCE_QSNAKE_1_INPUT, 0}), "Linx1-1");
    EXPECT_EQ(mManager->GetSocketNameForAudioSource({SOURCE_FX_RETURN, 5}), "FX-3");
    EXPECT_EQ(mManager->GetChannelNameForAudioSource({SOURCE_MAIN, 0}), "") << "a strip without a name";

    const std::pair<ULONG, UBYTE> types[] = {{0, 3}, {1, 2}, {5, 1}, {6, 1}, {7, 3}, {9, 4},
                                            {10, 6}, {29, 25}, {33, 29}, {34, 16}, {200, 16}};
    for (const auto& type : types)
        EXPECT_EQ(cStageBoxQSnakeDeviceManager::GetAuvoUnitAudioSourceType(type.first), type.second) << type.first;
    EXPECT_EQ(cStageBoxQSnakeDeviceManager::GetAuvoUnitAudioSourceNumber(SOURCE_QSNAKE_2_INPUT, 3), 35);
    EXPECT_EQ(cStageBoxQSnakeDeviceManager::GetAuvoUnitAudioSourceNumber(SOURCE_QSNAKE_1_INPUT, 3), 3);
}

} // namespace
