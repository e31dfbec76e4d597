#include "QRVCommon/MixerConfigurationSettings.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>

#include <cstring>
#include <string>
#include <vector>

namespace {

sMixerConfigurationSettings MixerConfig(UBYTE mg, UBYTE sg, UBYTE mfx, UBYTE sfx, UBYTE ma, UBYTE sa, eMainMixMode mode,
                                        bool mainStereo, UBYTE sm, UBYTE mm, UBYTE pafl)
{
    return sMixerConfigurationSettings{mg, sg, mfx, sfx, ma, sa, mode, mainStereo, sm, mm, pafl};
}

// The mixed example: every block present, one of each stereo kind.
sMixerConfigurationSettings MixedConfig()
{
    return MixerConfig(2, 1, 2, 1, 2, 1, MAIN_MIX_MODE_LR, false, 1, 2, 1);
}

sMixerConfigurationSettings MainsOnly(eMainMixMode mode, bool mainStereo)
{
    return MixerConfig(0, 0, 0, 0, 0, 0, mode, mainStereo, 0, 0, 0);
}

sChannelStripKey Key(eChannelStripType type, UBYTE number)
{
    sChannelStripKey key;
    key.mChannelStripType = type;
    key.mChannelStripTypeNumber = number;
    return key;
}

std::string Text(const char* text)
{
    return text != nullptr ? std::string(text) : std::string("<null>");
}

class MixerConfigurationSettingsTest : public ::testing::Test
{
protected:
    cRecordingEventLogger mLog;
};

struct sMixPlaceCase
{
    UBYTE mMix;
    eChannelStripType mType;
    UBYTE mNumber;
    const char* mName;
    const char* mSide;
    bool mStereo;
    bool mLeft;
};

TEST_F(MixerConfigurationSettingsTest, MixNumbersFollowTheBlockOrderNotTheMemoryOrder)
{
    const sMixerConfigurationSettings config = MixedConfig();
    const sMixPlaceCase cases[] = {
        {0, CST_MONO_GROUP, 0, "Mono Group", "", false, false},
        {1, CST_MONO_GROUP, 1, "Mono Group", "", false, false},
        {2, CST_STEREO_GROUP, 0, "Stereo Group", "Left", true, true},
        {3, CST_STEREO_GROUP, 0, "Stereo Group", "Right", true, false},
        {4, CST_MONO_FX_SEND, 0, "Mono FX", "", false, false},
        {5, CST_MONO_FX_SEND, 1, "Mono FX", "", false, false},
        {6, CST_MONO_AUX, 0, "Mono Aux", "", false, false},
        {7, CST_MONO_AUX, 1, "Mono Aux", "", false, false},
        {8, CST_STEREO_FX_SEND, 0, "Stereo FX", "Left", true, true},
        {9, CST_STEREO_FX_SEND, 0, "Stereo FX", "Right", true, false},
        {10, CST_STEREO_AUX, 0, "Stereo Aux", "Left", true, true},
        {11, CST_STEREO_AUX, 0, "Stereo Aux", "Right", true, false},
        {12, CST_MAIN, 0, "Main", "", false, false},
        {13, CST_MAIN, 1, "Main", "", false, false},
        {14, CST_NONE, 0, nullptr, nullptr, false, false}, // the PAFL pair
        {15, CST_NONE, 0, nullptr, nullptr, false, false},
        {16, CST_MONO_MATRIX, 0, "Mono Matrix", "", false, false},
        {17, CST_MONO_MATRIX, 1, "Mono Matrix", "", false, false},
        {18, CST_STEREO_MATRIX, 0, "Stereo Matrix", "Left", true, true},
        {19, CST_STEREO_MATRIX, 0, "Stereo Matrix", "Right", true, false},
        {20, CST_NONE, 0, nullptr, nullptr, false, false}, // past the end
        {255, CST_NONE, 0, nullptr, nullptr, false, false},
    };
    EXPECT_EQ(config.GetNumberOfMixes(), 20);
    for (const sMixPlaceCase& c : cases) {
        SCOPED_TRACE(int(c.mMix));
        EXPECT_EQ(config.GetChannelStripKeyFromMixNumber(c.mMix), Key(c.mType, c.mNumber));
        EXPECT_EQ(Text(config.GetChannelStripTypeNameFromMixNumber(c.mMix)), Text(c.mName));
        EXPECT_EQ(Text(config.GetChannelStripStereoSideNameFromMixNumber(c.mMix)), Text(c.mSide));
        EXPECT_EQ(config.IsMixChannelStereo(c.mMix), c.mStereo);
        EXPECT_EQ(config.IsMixChannelStereoLHS(c.mMix), c.mLeft);
        if (c.mType != CST_NONE) {
            EXPECT_EQ(config.GetNumberOfMixChannel(c.mType, c.mNumber), c.mMix - (c.mLeft || !c.mStereo ? 0 : 1));
            EXPECT_TRUE(config.DoesMixChannelExist(Key(c.mType, c.mNumber)));
        }
    }
    EXPECT_EQ(mLog.CountErrors("Not found!"), 4) << "the PAFL pair and the two numbers past the end";
    EXPECT_EQ(mLog.CountErrors("MixChannel = 14 Not found!"), 1);
}

TEST_F(MixerConfigurationSettingsTest, StripsBeyondTheirCountHaveNoMixNumber)
{
    const sMixerConfigurationSettings config = MixedConfig();
    EXPECT_EQ(config.GetNumberOfMixChannel(CST_STEREO_AUX, 1), 255);
    EXPECT_FALSE(config.DoesMixChannelExist(CST_STEREO_AUX, 1));
    EXPECT_EQ(config.GetBusNumberForMix(CST_STEREO_AUX, 1), 0);
    EXPECT_EQ(config.GetBusNumberForMix(Key(CST_STEREO_MATRIX, 0)), 18);
    EXPECT_EQ(mLog.CountErrors("Asking for the Bus for a channel that doesn't exist. ChannelStripType: 5 "
                               "ChannelStripTypeNumber: 1"),
              1);
    EXPECT_EQ(mLog.ErrorCount(), 1);
}

TEST_F(MixerConfigurationSettingsTest, FourChannelModeHasAFourthMainBusButNoFourthStrip)
{
    const sMixerConfigurationSettings config = MainsOnly(MAIN_MIX_MODE_LR_M, true);
    EXPECT_EQ(config.GetNumberOfMixes(), 4);
    EXPECT_EQ(config.GetNumberOfMainMixChannels(), 4);
    EXPECT_EQ(config.GetNumberOfChannels(CST_MAIN), 3);
    EXPECT_EQ(config.GetNumberOfMixChannel(CST_MAIN, 3), 3);
    EXPECT_EQ(config.GetBusNumberForMix(CST_MAIN, 3), 3) << "the bus exists";
    EXPECT_FALSE(config.DoesMixChannelExist(CST_MAIN, 3));
    EXPECT_FALSE(config.IsMainChannelStripNumberValid(3));
    EXPECT_EQ(config.GetNumberOfMixChannel(CST_MAIN, 4), 255);
    EXPECT_EQ(config.GetBusNumberForMix(CST_MAIN, 4), 0);
    EXPECT_EQ(mLog.CountErrors("Asking for the Bus for a channel that doesn't exist"), 1);
}

struct sMainCase
{
    UBYTE mMix;
    UBYTE mStrip;
    const char* mSide;
    bool mStereo;
    bool mLeft;
};

TEST_F(MixerConfigurationSettingsTest, SurroundMainsFoldTheirRightHalvesOntoTheLeftWhenPaired)
{
    const sMixerConfigurationSettings paired = MainsOnly(MAIN_MIX_MODE_5_1, true);
    const sMainCase pairedCases[] = {
        {0, 0, "Left", true, true},  {1, 0, "Right", true, false}, {2, 2, "", false, false},
        {3, 3, "", false, false},    {4, 4, "Left", true, true},   {5, 4, "Right", true, false},
    };
    for (const sMainCase& c : pairedCases) {
        SCOPED_TRACE(int(c.mMix));
        EXPECT_EQ(paired.GetChannelStripKeyFromMixNumber(c.mMix), Key(CST_MAIN, c.mStrip));
        EXPECT_EQ(Text(paired.GetChannelStripStereoSideNameFromMixNumber(c.mMix)), c.mSide);
        EXPECT_EQ(paired.IsMixChannelStereo(c.mMix), c.mStereo);
        EXPECT_EQ(paired.IsMixChannelStereoLHS(c.mMix), c.mLeft);
    }
    const bool validStrips[] = {true, false, true, true, true, false, false};
    for (UBYTE strip = 0; strip < 7; ++strip)
        EXPECT_EQ(paired.IsMainChannelStripNumberValid(strip), validStrips[strip]) << int(strip);

    const sMixerConfigurationSettings separate = MainsOnly(MAIN_MIX_MODE_5_1, false);
    for (UBYTE mix = 0; mix < 6; ++mix) {
        SCOPED_TRACE(int(mix));
        EXPECT_EQ(separate.GetChannelStripKeyFromMixNumber(mix), Key(CST_MAIN, mix));
        EXPECT_EQ(Text(separate.GetChannelStripStereoSideNameFromMixNumber(mix)), "");
        EXPECT_FALSE(separate.IsMixChannelStereo(mix));
        EXPECT_FALSE(separate.IsMixChannelStereoLHS(mix));
        EXPECT_TRUE(separate.IsMainChannelStripNumberValid(mix));
    }
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(MixerConfigurationSettingsTest, MainCountsOfEveryModeAndAnUnknownModeCountsNoMains)
{
    const UBYTE mixChannels[] = {0, 2, 4, 4, 4, 6};
    const UBYTE activeChannels[] = {0, 2, 3, 3, 3, 6};
    for (int mode = 0; mode <= 5; ++mode) {
        const sMixerConfigurationSettings config = MainsOnly(eMainMixMode(mode), false);
        EXPECT_EQ(sMixerConfigurationSettings::GetNumberOfMainMixChannels(eMainMixMode(mode)), mixChannels[mode]);
        EXPECT_EQ(config.GetNumberOfActiveMainMixChannels(), activeChannels[mode]);
    }
    EXPECT_EQ(mLog.ErrorCount(), 0);

    sMixerConfigurationSettings config = MixedConfig();
    config.mMainMixMode = eMainMixMode(6);
    EXPECT_EQ(config.GetNumberOfMainMixChannels(), 0);
    EXPECT_EQ(config.GetNumberOfActiveMainMixChannels(), 0);
    EXPECT_EQ(config.GetNumberOfMixes(), 18);
    EXPECT_EQ(config.GetChannelStripKeyFromMixNumber(12), Key(CST_NONE, 0)) << "the PAFL pair moves up";
    EXPECT_EQ(mLog.CountErrorsExactly("Unknown Main Mix Mode"), 5);
}

TEST_F(MixerConfigurationSettingsTest, ChannelCountsPerTypeAndTheTypesWithoutMixes)
{
    const sMixerConfigurationSettings config = MixerConfig(10, 3, 4, 5, 6, 7, MAIN_MIX_MODE_LCR, true, 8, 9, 2);
    const struct
    {
        eChannelStripType mType;
        UBYTE mCount;
    } cases[] = {
        {CST_MONO_GROUP, 10}, {CST_STEREO_GROUP, 3}, {CST_MONO_AUX, 6},    {CST_STEREO_AUX, 7}, {CST_MONO_FX_SEND, 4},
        {CST_STEREO_FX_SEND, 5}, {CST_MAIN, 3},     {CST_MONO_MATRIX, 9}, {CST_STEREO_MATRIX, 8},
        {CST_MONO_WEDGE, 255}, {CST_STEREO_IEM, 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.GetNumberOfChannels(c.mType), c.mCount) << int(c.mType);
    EXPECT_EQ(mLog.ErrorCount(), 0) << "wedge and IEM answer 255 silently";

    EXPECT_EQ(config.GetNumberOfChannels(CST_INPUT), 255);
    EXPECT_EQ(mLog.CountErrors("Not Valid Function for this type of channel: 1"), 1);

    EXPECT_EQ(config.GetNumberOfMixChannel(CST_STEREO_IEM, 0), 255);
    EXPECT_FALSE(config.DoesMixChannelExist(CST_MONO_WEDGE, 0));
    EXPECT_FALSE(config.DoesMixChannelExist(CST_NONE, 0));
    EXPECT_EQ(mLog.ErrorCount(), 1);

    EXPECT_EQ(config.GetNumberOfMixChannel(CST_DCA, 0), 255);
    EXPECT_EQ(mLog.CountErrors("Not Valid Function for this type of channel"), 2);
    EXPECT_FALSE(config.DoesMixChannelExist(CST_FX_RETURN, 0));
    EXPECT_EQ(mLog.CountErrors("Checking Mix exists for unhandled type 12"), 1);
    EXPECT_EQ(config.GetBusNumberForMix(CST_INPUT, 0), 0);
    EXPECT_EQ(mLog.CountErrors("Checking Mix exists for unhandled type 1\t"), 1);
    EXPECT_EQ(mLog.CountErrors("Asking for the Bus for a channel that doesn't exist. ChannelStripType: 1"), 1);
}

TEST_F(MixerConfigurationSettingsTest, StereoSideComesFromTheBusNotFromTheParityOfItsMixNumber)
{
    // One mono group puts the stereo groups on odd mix numbers.
    const sMixerConfigurationSettings config = MixerConfig(1, 2, 0, 0, 0, 0, MAIN_MIX_MODE_NONE, false, 0, 0, 0);
    const struct
    {
        UBYTE mMix;
        UBYTE mNumber;
        const char* mSide;
    } cases[] = {{1, 0, "Left"}, {2, 0, "Right"}, {3, 1, "Left"}, {4, 1, "Right"}};
    for (const auto& c : cases) {
        EXPECT_EQ(config.GetChannelStripKeyFromMixNumber(c.mMix), Key(CST_STEREO_GROUP, c.mNumber));
        EXPECT_EQ(Text(config.GetChannelStripStereoSideNameFromMixNumber(c.mMix)), c.mSide) << int(c.mMix);
        EXPECT_EQ(config.IsMixChannelStereoLHS(c.mMix), std::string(c.mSide) == "Left") << int(c.mMix);
    }
}

TEST_F(MixerConfigurationSettingsTest, NumbersBeyondAByteAreRefusedRatherThanWrapped)
{
    const sMixerConfigurationSettings config = MixerConfig(200, 0, 0, 0, 100, 0, MAIN_MIX_MODE_NONE, false, 0, 0, 0);
    EXPECT_EQ(config.GetNumberOfMixes(), 300);
    EXPECT_FALSE(config.IsValid());
    EXPECT_EQ(config.GetNumberOfMixChannel(CST_MONO_AUX, 54), 254);
    EXPECT_EQ(config.GetNumberOfMixChannel(CST_MONO_AUX, 60), 255);
    EXPECT_EQ(mLog.CountErrors("Mix number 260"), 1);
    EXPECT_EQ(config.GetChannelStripKeyFromMixNumber(250), Key(CST_MONO_AUX, 50));
}

TEST_F(MixerConfigurationSettingsTest, ValidityLimitsFXSendsAndTotalMixes)
{
    const struct
    {
        sMixerConfigurationSettings mConfig;
        bool mValid;
    } cases[] = {
        {MixerConfig(0, 0, 10, 7, 0, 0, MAIN_MIX_MODE_NONE, false, 0, 0, 0), false}, // 17 sends, 24 mixes
        {MixerConfig(0, 0, 10, 6, 0, 0, MAIN_MIX_MODE_NONE, false, 0, 0, 0), true},
        {MixerConfig(16, 8, 0, 0, 16, 0, MAIN_MIX_MODE_5_1, true, 0, 0, 5), true},   // exactly 64
        {MixerConfig(16, 8, 0, 0, 16, 0, MAIN_MIX_MODE_5_1, true, 0, 0, 6), false},  // 66
        {MixerConfig(16, 8, 0, 0, 16, 0, MAIN_MIX_MODE_LR, true, 0, 12, 1), true},   // exactly 64
        {MixerConfig(16, 8, 0, 0, 16, 0, MAIN_MIX_MODE_LR, true, 0, 13, 1), false},  // 65
        {MixerConfig(10, 0, 0, 0, 10, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1), true},   // the factory setting
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        EXPECT_EQ(cases[i].mConfig.IsValid(), cases[i].mValid) << "case " << i << ", mixes " << cases[i].mConfig.GetNumberOfMixes();
}

TEST_F(MixerConfigurationSettingsTest, FXNumbersCountMonoSendsFirst)
{
    const sMixerConfigurationSettings config = MixerConfig(0, 0, 4, 3, 0, 0, MAIN_MIX_MODE_LR, false, 0, 0, 0);
    EXPECT_EQ(config.GetFXNumberFromChannelStripKey(Key(CST_MONO_FX_SEND, 3)), 3);
    EXPECT_EQ(config.GetFXNumberFromChannelStripKey(Key(CST_STEREO_FX_SEND, 1)), 5);
    EXPECT_EQ(config.GetChannelStripKeyFromFXNumber(3), Key(CST_MONO_FX_SEND, 3));
    EXPECT_EQ(config.GetChannelStripKeyFromFXNumber(4), Key(CST_STEREO_FX_SEND, 0));
    EXPECT_EQ(config.GetChannelStripKeyFromFXNumber(6), Key(CST_STEREO_FX_SEND, 2));
    EXPECT_EQ(config.GetChannelStripKeyFromFXNumber(7), Key(CST_NONE, 0));
    EXPECT_EQ(mLog.ErrorCount(), 0);
    EXPECT_EQ(config.GetFXNumberFromChannelStripKey(Key(CST_MONO_AUX, 1)), 0);
    EXPECT_EQ(mLog.CountErrors("Asking for FX Number for a channel that isn't FX Send"), 1);
}

TEST_F(MixerConfigurationSettingsTest, EveryFieldTakesPartInEquality)
{
    const sMixerConfigurationSettings base = MixedConfig();
    EXPECT_TRUE(base == MixedConfig());
    for (size_t byte = 0; byte < sizeof(sMixerConfigurationSettings); ++byte) {
        sMixerConfigurationSettings changed = base;
        UBYTE image[sizeof(changed)];
        std::memcpy(image, &changed, sizeof(image));
        image[byte] = byte == 7 ? UBYTE(1 - image[byte]) : UBYTE(image[byte] + 1);
        std::memcpy(&changed, image, sizeof(image));
        EXPECT_TRUE(changed != base) << "byte " << byte;
        EXPECT_FALSE(changed == base) << "byte " << byte;
    }
}

// Distinct counts in every field show where each one lands.
sMixerConfigurationSettings DistinctConfig()
{
    return MixerConfig(11, 12, 13, 14, 15, 16, MAIN_MIX_MODE_LCR, true, 17, 18, 19);
}

TEST_F(MixerConfigurationSettingsTest, MessageFormHasItsOwnByteOrder)
{
    cKVNetMessage message(20);
    for (int i = 0; i < 20; ++i)
        message.SetDataBufferUBYTE(0xEE, i);
    EXPECT_EQ(DistinctConfig().PackKVNetMessage(message, 5), 16);
    const std::vector<UBYTE> expected = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 11, 12, 13, 14, 15,
                                         16,   18,   17,   4,    1,    19, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(std::vector<UBYTE>(message.GetDataBufferPointer(), message.GetDataBufferPointer() + 20), expected);

    sMixerConfigurationSettings read = MixedConfig();
    EXPECT_EQ(read.UnpackKVNetMessage(message, 5), 16);
    EXPECT_TRUE(read == DistinctConfig());
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(MixerConfigurationSettingsTest, MessageFlagReadsAnyNonZeroByteAsTrue)
{
    cKVNetMessage message(11);
    MainsOnly(MAIN_MIX_MODE_LR, false).PackKVNetMessage(message, 0);
    message.SetDataBufferUBYTE(2, 9);
    sMixerConfigurationSettings read = MixedConfig();
    read.UnpackKVNetMessage(message, 0);
    EXPECT_TRUE(read.mMainLRStereo);
    EXPECT_EQ(mLog.CountErrors("Bad conversion to boolean for UBYTE with value 0x2"), 1);
}

TEST_F(MixerConfigurationSettingsTest, MessageTooShortForTheRecordIsNeitherWrittenNorRead)
{
    cKVNetMessage message(15);
    for (int i = 0; i < 15; ++i)
        message.SetDataBufferUBYTE(7, i);
    EXPECT_EQ(DistinctConfig().PackKVNetMessage(message, 5), 5);
    EXPECT_EQ(std::vector<UBYTE>(message.GetDataBufferPointer(), message.GetDataBufferPointer() + 15),
              std::vector<UBYTE>(15, 7));

    sMixerConfigurationSettings read = MixedConfig();
    EXPECT_EQ(read.UnpackKVNetMessage(message, 5), 5);
    EXPECT_EQ(read.UnpackKVNetMessage(message, 0xFFFF), 0xFFFF);
    EXPECT_TRUE(read == MixedConfig());
    EXPECT_EQ(mLog.CountErrors("Mixer configuration does not fit at offset 5 of a 15-byte message"), 1);
    EXPECT_EQ(mLog.CountErrors("Mixer configuration refused"), 2);
    EXPECT_EQ(mLog.ErrorCount(), 3);
}

QByteArray WriteToFile(const sMixerConfigurationSettings& config)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    buffer << config;
    return bytes;
}

sMixerConfigurationSettings ReadFromFile(const QByteArray& bytes, const sMixerConfigurationSettings& start)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    sMixerConfigurationSettings config = start;
    buffer >> config;
    return config;
}

TEST_F(MixerConfigurationSettingsTest, FileFormIsVersionFieldsAndSentinel)
{
    const QByteArray bytes = WriteToFile(DistinctConfig());
    EXPECT_EQ(bytes, QByteArray::fromHex("010b0c0d0e0f10010411121317"));
    EXPECT_TRUE(ReadFromFile(bytes, MixedConfig()) == DistinctConfig());
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(MixerConfigurationSettingsTest, DamagedFilesAreTracedAndOnlyACompleteOneIsLoaded)
{
    const QByteArray good = WriteToFile(DistinctConfig());
    const struct
    {
        QByteArray mBytes;
        bool mLoads;
        const char* mTrace;
    } cases[] = {
        {QByteArray(good).replace(12, 1, "\x18"), true, "Unexpected Mixer Configuration Data sentinel: 24"},
        {QByteArray(good).replace(0, 1, "\x02"), false, "Invalid Mixer Configuration Settings Version: 2"},
        {QByteArray(), false, "Invalid Mixer Configuration Settings Version: 0"},
        {good.left(12), false, "Mixer Configuration Data too short: 11 of 12 bytes"},
        {good.left(1), false, "Mixer Configuration Data too short: 0 of 12 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mTrace);
        mLog.Clear();
        const sMixerConfigurationSettings read = ReadFromFile(c.mBytes, MixedConfig());
        EXPECT_TRUE(read == (c.mLoads ? DistinctConfig() : MixedConfig()));
        EXPECT_EQ(mLog.CountErrors(c.mTrace), 1);
        EXPECT_EQ(mLog.ErrorCount(), 1);
    }
}

} // namespace
