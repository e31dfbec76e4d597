#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/QRVQtGUIComponents/MixerConfigurationFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QStringList>

#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

TEST(ProjectUIUtilityNamesTest, StripTypesHaveTheirWordsCountsAndColours)
{
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(CST_STEREO_AUX, true), "Stereo Aux");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(CST_STEREO_AUX, false), "Aux");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(CST_STEREO_GROUP, true), "StGrp");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(CST_MONO_GROUP, true), "Grp");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(CST_MONO_WEDGE, true), "PAFL");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(CST_STEREO_IEM, true), "PAFL");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(static_cast<eChannelStripType>(40), true), "Unused");
    EXPECT_TRUE(cProjectUIUtility::GetChannelTypeShortName(static_cast<eChannelStripType>(40), true).isEmpty());
    EXPECT_EQ(cProjectUIUtility::GetStereoSideSuffix(true, false), "Right");
    EXPECT_TRUE(cProjectUIUtility::GetStereoSideShortSuffix(false, true).isEmpty());

    EXPECT_EQ(cProjectUIUtility::GetQColour(8), QColor(45, 45, 45));
    EXPECT_EQ(cProjectUIUtility::GetQColour(-1), QColor(45, 45, 45));
    EXPECT_EQ(cProjectUIUtility::GetQColour(6), QColor(73, 200, 206));
    EXPECT_EQ(cProjectUIUtility::GetChannelStripDefaultColour(CST_MIDI_STRIP), LCD_BACKLIGHT_WHITE);
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(CST_DCA), 24);
    cRecordingEventLogger logger;
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(CST_UNUSED), 0);
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(static_cast<eChannelStripType>(17)), 0);
    EXPECT_EQ(logger.ErrorCount(), 2);
}

TEST(ProjectUIUtilityNamesTest, PatchPointsBelongToTheirStrips)
{
    const auto source = [](eAudioSourceType type, int number, const sMixerConfigurationSettings& mixer) {
        const sChannelStripKey key = cProjectUIUtility::GetChannelStripKeyForAudioSource(
            sAudioSource{type, static_cast<UWORD>(number)}, mixer);
        return std::make_pair(static_cast<int>(key.mChannelStripType), static_cast<int>(key.mChannelStripTypeNumber));
    };
    const sMixerConfigurationSettings paired = TestMixerConfiguration(MAIN_MIX_MODE_5_1, true);
    const sMixerConfigurationSettings unpaired = TestMixerConfiguration(MAIN_MIX_MODE_5_1, false);
    EXPECT_EQ(source(SOURCE_STEREO_GROUP, 7, paired), std::make_pair(int(CST_STEREO_GROUP), 3));
    EXPECT_EQ(source(SOURCE_MAIN, 0, paired), std::make_pair(int(CST_MAIN), 0));
    EXPECT_EQ(source(SOURCE_MAIN, 1, paired), std::make_pair(int(CST_MAIN), 0));
    EXPECT_EQ(source(SOURCE_MAIN, 3, paired), std::make_pair(int(CST_MAIN), 3));
    EXPECT_EQ(source(SOURCE_MAIN, 5, paired), std::make_pair(int(CST_MAIN), 4));
    EXPECT_EQ(source(SOURCE_MAIN, 5, unpaired), std::make_pair(int(CST_MAIN), 5));
    EXPECT_EQ(source(SOURCE_FX_SEND, 3, paired), std::make_pair(int(CST_MONO_FX_SEND), 3));
    EXPECT_EQ(source(SOURCE_FX_SEND, 5, paired), std::make_pair(int(CST_STEREO_FX_SEND), 1));
    EXPECT_EQ(source(SOURCE_FX_SEND, 6, paired), std::make_pair(int(CST_NONE), 0));
    EXPECT_EQ(source(SOURCE_DIRECT_OUT, 0x1FF, paired), std::make_pair(int(CST_INPUT), 0xFF));
    EXPECT_EQ(source(SOURCE_PAFL, 0, paired), std::make_pair(int(CST_NONE), 0));

    const sChannelStripKey target =
        cProjectUIUtility::GetChannelStripKeyForAudioTarget(sAudioTarget{STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET, 3}, paired);
    EXPECT_EQ(target.mChannelStripType, CST_STEREO_GROUP);
    EXPECT_EQ(target.mChannelStripTypeNumber, 3);
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioTarget(sAudioTarget{FX_RETURN_CHANNEL_TARGET, 9}, paired)
                  .mChannelStripTypeNumber,
              4);

    const auto exists = [&](eChannelStripType type, int number) {
        return cProjectUIUtility::IsChannelStripKeyInConfig(sChannelStripKey{type, static_cast<UBYTE>(number)}, paired);
    };
    EXPECT_TRUE(exists(CST_INPUT, 127));
    EXPECT_FALSE(exists(CST_INPUT, 128));
    EXPECT_TRUE(exists(CST_DCA, 23));
    EXPECT_FALSE(exists(CST_NONE, 0));
    EXPECT_FALSE(exists(CST_MAIN, 1)); // the right of a paired LR
    EXPECT_TRUE(exists(CST_MAIN, 2));
    EXPECT_TRUE(exists(CST_STEREO_AUX, 3));
    EXPECT_FALSE(exists(CST_STEREO_AUX, 4));
}

TEST(ProjectUIUtilityNamesTest, PermissionsHaveANameAndOneLinePerItemTheyCover)
{
    EXPECT_EQ(cProjectUIUtility::GetUserPermissionName(eUserPermissions(40)), "Remote Setup");
    EXPECT_EQ(cProjectUIUtility::GetUserPermissionDescription(eUserPermissions(40)), "Push settings from Vantor");
    EXPECT_EQ(cProjectUIUtility::GetUserPermissionName(eUserPermissions(5)), "Utility");
    EXPECT_EQ(cProjectUIUtility::GetUserPermissionDescription(eUserPermissions(5)).split('\n'),
              QStringList({"Date and Time setup", "Firmware update"}));
    EXPECT_EQ(cProjectUIUtility::GetUserPermissionDescription(eUserPermissions(1)).split('\n').size(), 11);
    EXPECT_EQ(cProjectUIUtility::GetUserPermissionDescription(eUserPermissions(33)).split('\n').size(), 8);
    EXPECT_EQ(cProjectUIUtility::GetUserPermissionName(eUserPermissions(48)), "Roles");
    // Only the number tells these two apart.
    EXPECT_EQ(cProjectUIUtility::GetUserPermissionName(eUserPermissions(9)),
              cProjectUIUtility::GetUserPermissionName(eUserPermissions(16)));

    for (int number : {49, -1, 50}) {
        cRecordingEventLogger logger;
        EXPECT_TRUE(cProjectUIUtility::GetUserPermissionName(eUserPermissions(number)).isEmpty()) << number;
        EXPECT_TRUE(cProjectUIUtility::GetUserPermissionDescription(eUserPermissions(number)).isEmpty()) << number;
        EXPECT_EQ(logger.CountErrors("Unknown user permission " + std::to_string(number)), 2) << number;
    }
}

TEST(ProjectUIUtilityNamesTest, SoftKeyFunctionsAreNamedFromTheSoftSettingsTable)
{
    for (ULONG scene : {13u, 16u, 17u})
        EXPECT_EQ(cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunction(scene)), "Scene Controls") << scene;
    EXPECT_EQ(cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunction(0)), "Unused");
    EXPECT_EQ(cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunction(27)), "Static Output");
    for (int number : {18, 28, -1}) {
        cRecordingEventLogger logger;
        EXPECT_TRUE(cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunction(number)).isEmpty()) << number;
        EXPECT_EQ(logger.CountErrors("Unknown Softkey Function " + std::to_string(number)), 1) << number;
    }
}

} // namespace
