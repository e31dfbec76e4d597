#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/QRVCommon/TouchScreen/Patching/PointTextTestSource.h"
#include "tests/support/KVNetTestSystem.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

using tManager = cAudioSendReceivePointManager;

struct sTexts
{
    const char* mLong;
    const char* mShort;
    const char* mParentBased;
};

// A rack with groups and an input configuration the tests change, the project's words, a few
// strip names and the point manager.
class PointDescriptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        sMixerConfigurationSettings mixer{};
        mixer.mNumberOfMonoGroups = 4;
        mixer.mNumberOfStereoGroups = 4;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mMainLRStereo = true;
        mixer.mNumberOfPAFLs = 2;
        cKVNetMessage mixerMessage(12);
        mixer.PackKVNetMessage(mixerMessage, 0);
        Rack().StoreMixerConfiguration(mixerMessage);
        SetStereoPairs({});
        cProjectUIUtility::Init();
        mTexts.Rename({CST_INPUT, 0}, QStringLiteral("Kick"));
        mTexts.Rename({CST_INPUT, 4}, QStringLiteral("Kick"));
        mTexts.Rename({CST_INPUT, 5}, QStringLiteral("Kick"));
        mTexts.Rename({CST_STEREO_GROUP, 1}, QStringLiteral("Band"));
        mManager = std::make_unique<tManager>();
    }
    void TearDown() override
    {
        mManager.reset();
        cProjectUIUtility::CleanUp();
        cDiscovery::DeleteInstance();
    }

    static cStageBoxDiscoveryObject& Rack() { return *cDiscovery::Instance()->GetStageBoxDiscoveryObject(); }
    static void SetStereoPairs(std::initializer_list<int> pairs)
    {
        sInputConfigurationSettings inputs;
        for (int pair : pairs)
            inputs.mIsStereo[pair] = 1;
        cKVNetMessage message(sInputConfigurationSettings::GetKVNetMessageLength());
        inputs.PackKVNetMessage(message, 0);
        Rack().StoreInputStereoConfiguration(message);
    }
    cAudioReceivePoint* Target(eAudioTargetType type, unsigned short number) const
    {
        return mManager->GetReceivePoint(type, number);
    }
    cAudioSendPoint* Source(eAudioSourceType type, unsigned short number) const
    {
        return mManager->GetSendPoint(type, number);
    }
    template <typename tPoint>
    static void ExpectTexts(const tPoint* point, const sTexts& texts)
    {
        EXPECT_EQ(point->GetDescription(), QString::fromUtf8(texts.mLong));
        if (texts.mShort != nullptr) {
            EXPECT_EQ(point->GetShortDescription(), QString::fromUtf8(texts.mShort)) << texts.mLong;
        }
        if (texts.mParentBased != nullptr) {
            EXPECT_EQ(point->GetParentBasedName(), QString::fromUtf8(texts.mParentBased)) << texts.mLong;
        }
    }
    // Has every point of a type make its long and short texts again, as the socket proxies do
    // after a topology change.
    void UpdateDescriptions(eAudioTargetType type) const
    {
        for (unsigned short n = 0; n < tManager::GetNumberOfReceivePoints(type); ++n)
            Target(type, n)->UpdateDescription();
    }
    void UpdateDescriptions(eAudioSourceType type) const
    {
        for (unsigned short n = 0; n < tManager::GetNumberOfSendPoints(type); ++n)
            Source(type, n)->UpdateDescription();
    }

    cKVNetTestSystem mSystem{false};
    cPointTextTestSource mTexts;
    std::unique_ptr<tManager> mManager;
};

TEST_F(PointDescriptionsTest, TargetsAreNamedByTheirChannelOwnerOrNumber)
{
    struct sCase
    {
        eAudioTargetType mType;
        unsigned short mNumber;
        sTexts mTexts;
    };
    const sCase cases[] = {
        // A mono input's side word is empty; the blank before it stays.
        {INPUT_CHANNEL_TARGET, 4, {"Input Channel Source, Kick ", "Ip 5", "Kick - Ip"}},
        {INPUT_CHANNEL_VIRTUAL_TARGET, 4, {"Input Channel Virtual Source, Kick ", "Ip 5 Virtual", nullptr}},
        {INPUT_INSERT_RETURN_A_TARGET, 4, {"Input Insert Return A, Kick ", "Ip InsA 5", "Kick - Ip"}},
        {PAFL_INPUT_TARGET, 3, {"PAFL, 3", "PAFL", "PAFL, 3"}},
        {PAFL_INPUT_TARGET, 1, {"PAFL, Right", "PAFL R", "PAFL, Right"}},
        {FX_UNIT_INPUT_TARGET, 5, {"FX Unit 3, Input 2", "FX 3 Ip 2", "FX - 3"}},
        {KORVO_OUTPUT_TARGET, 0, {"Korvo Output, 1", "Korvo Output 1", "Korvo Output, 1"}},
        {LINX_34_OUTPUT_TARGET, 31, {"Korvo Linx 3/4 Output, 32", "Linx 3/4 32", nullptr}},
        {AUVO_OUTPUT_TARGET, 39, {"Korvo Auvo Output, 40", "Auvo 40", "Korvo Auvo Output, 40"}},
        {TESSA_INPUT_TARGET, 0, {"Tessa 1", "Tessa 1", "Dyn - 1"}},
        {TALKBACK_TARGET, 0, {"Talkback", "Talkback", "Talkback"}},
        {INVALID_TARGET, 0, {"Unassigned", "Unassigned", "Unassigned"}},
        // The buses' insert returns travel first, their external inputs after them.
        {STEREO_GROUP_INSERT_RETURN_LEFT_TARGET, 1, {"St Group Insert Return, Band Left", "St Grp Ins 2L", "Band - StGrp"}},
        {STEREO_GROUP_EXT_IN_RIGHT_TARGET, 1, {"St Group Ext In, Band Right", "St Grp 2R", "Band - StGrp"}},
        // Before the socket proxies exist every topology counts as met.
        {IO_PORT_1_OUTPUT_TARGET, 0, {"Surface Output, 1", "I/O Port 1 1", nullptr}},
        {VELOX_OUTPUT_TARGET, 14, {"Surface Headphone Output 1", "Headphone 1", nullptr}},
    };
    for (const sCase& c : cases)
        ExpectTexts(Target(c.mType, c.mNumber), c.mTexts);
}

TEST_F(PointDescriptionsTest, AnUnknownTargetTypeSaysSoInEveryText)
{
    const cAudioReceivePoint point(40, 0, mManager.get());
    ExpectTexts(&point, {"Unhandled Receive Point. TargetType: 40  Num: 0",
                         "Unhandled Receive Point. TargetType: 40  Num: 0",
                         "Unhandled Receive Point. TargetType: 40  Num: 0"});
}

TEST_F(PointDescriptionsTest, LinkOutputsAreNamedByTheSurfaceSocketTheyReach)
{
    mTexts.SetVeloxConnection(kMainVeloxLinkTopology);
    UpdateDescriptions(VELOX_OUTPUT_TARGET);
    UpdateDescriptions(IO_PORT_2_OUTPUT_TARGET);
    ExpectTexts(Target(VELOX_OUTPUT_TARGET, 13), {"AES Out 14", "AES Out 14", nullptr});
    ExpectTexts(Target(VELOX_OUTPUT_TARGET, 14), {"Surface Headphone Output 1", "Headphone 1", nullptr});
    ExpectTexts(Target(VELOX_OUTPUT_TARGET, 305), {"USB Record, Right", "USB Record, Right", nullptr});
    ExpectTexts(Target(VELOX_OUTPUT_TARGET, 306), {"Main Velox 307", "Main Velox 307", nullptr});
    ExpectTexts(Target(IO_PORT_2_OUTPUT_TARGET, 10), {"Korvo I/O Port 2, Output 11", "I/O Port 2 11", nullptr});

    mTexts.SetVeloxConnection(IOPortLinkTopology(2));
    UpdateDescriptions(VELOX_OUTPUT_TARGET);
    UpdateDescriptions(IO_PORT_2_OUTPUT_TARGET);
    ExpectTexts(Target(IO_PORT_2_OUTPUT_TARGET, 10), {"AES Out 11", "I/O Port 2 11", nullptr});
    ExpectTexts(Target(IO_PORT_2_OUTPUT_TARGET, 50), {"Korvo I/O Port 2, Output 51", nullptr, nullptr});
    // The short text of a link output is made again with its long one.
    ExpectTexts(Target(VELOX_OUTPUT_TARGET, 14), {"Main Velox 15", "Main Velox 15", nullptr});
}

TEST_F(PointDescriptionsTest, AnInputConfigurationChangeRemakesBothInputTexts)
{
    cAudioReceivePoint* input5 = Target(INPUT_CHANNEL_TARGET, 4);
    QSignalSpy changed(input5, &cAudioReceivePoint::DescriptionChanged);
    SetStereoPairs({2});
    mManager->NewInputConfiguration();
    ExpectTexts(input5, {"Input Channel Source, Kick Left", "St Ip 5 L", "Kick - Ip"});
    ExpectTexts(Target(INPUT_CHANNEL_TARGET, 5), {"Input Channel Source, Kick Right", "St Ip 6 R", nullptr});
    ExpectTexts(Source(SOURCE_INPUT_DIRECT_OUTPUT, 4), {"Ip Direct Output, Kick Left", "Dir Out 5", "Direct Out - Kick"});
    ExpectTexts(Target(INPUT_CHANNEL_VIRTUAL_TARGET, 5),
                {"Input Channel Virtual Source, Kick Right", "St Ip Virtual 6 R", nullptr});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Input Channel Source, Kick Left"));
}

TEST_F(PointDescriptionsTest, ARenameUpdatesOnlyTheTextsThatNameTheChannel)
{
    cAudioReceivePoint* input5 = Target(INPUT_CHANNEL_TARGET, 4);
    cAudioSendPoint* directOut5 = Source(SOURCE_INPUT_DIRECT_OUTPUT, 4);
    QSignalSpy input5Long(input5, &cAudioReceivePoint::DescriptionChanged);
    QSignalSpy input5Owner(input5, &cAudioReceivePoint::ParentBasedNameChanged);
    QSignalSpy directOutShort(directOut5, &cAudioSendPoint::ShortDescriptionChanged);
    QSignalSpy directOutOwner(directOut5, &cAudioSendPoint::ParentBasedNameChanged);
    QSignalSpy input7Long(Target(INPUT_CHANNEL_TARGET, 6), &cAudioReceivePoint::DescriptionChanged);

    mTexts.Rename({CST_INPUT, 4}, QStringLiteral("Snare"));
    EXPECT_EQ(input5->GetDescription(), QStringLiteral("Input Channel Source, Snare "));
    EXPECT_EQ(input5->GetParentBasedName(), QStringLiteral("Snare - Ip"));
    EXPECT_EQ(directOut5->GetParentBasedName(), QStringLiteral("Direct Out - Snare"));
    EXPECT_EQ(Target(INPUT_INSERT_RETURN_B_TARGET, 4)->GetDescription(), QStringLiteral("Input Insert Return B, Snare "));
    EXPECT_EQ(input5Long.count(), 1);
    EXPECT_EQ(input5Owner.count(), 1);
    EXPECT_EQ(directOutOwner.count(), 1);
    // The short texts name the number, not the channel.
    EXPECT_EQ(directOutShort.count(), 0);
    EXPECT_EQ(input7Long.count(), 0);

    // A name that leaves every text as it was tells nothing.
    mTexts.Rename({CST_INPUT, 4}, QStringLiteral("Snare"));
    EXPECT_EQ(input5Long.count(), 1);
    EXPECT_EQ(input5Owner.count(), 1);
}

TEST_F(PointDescriptionsTest, SourcesAreNamedByTheirChannelOwnerOrNumber)
{
    struct sCase
    {
        eAudioSourceType mType;
        unsigned short mNumber;
        sTexts mTexts;
    };
    const sCase cases[] = {
        {SOURCE_STEREO_GROUP_OUTPUT, 2, {"St Group Out, Band Left", "St Grp 2 L", "Band - StGrp"}},
        {SOURCE_STEREO_GROUP_OUTPUT, 3, {"St Group Out, Band Right", "St Grp 2 R", "Band - StGrp"}},
        // Insert sends count per leg.
        {SOURCE_STEREO_GROUP_INSERT_SEND, 2, {"St Group Insert Send, Band Left", "St Grp Ins 3", "Band - StGrp"}},
        {SOURCE_STEREO_GROUP_INSERT_SEND, 3, {"St Group Insert Send, Band Right", "St Grp Ins 4", "Band - StGrp"}},
        {SOURCE_INPUT_DIRECT_OUTPUT, 0, {"Ip Direct Output, Kick ", "Dir Out 1", "Direct Out - Kick"}},
        {SOURCE_INPUT_INSERT_SEND_A, 0, {"Input Insert A Send, Kick ", "Ip Ins A 1", "Kick - Ip A"}},
        {SOURCE_FX_UNIT_OUTPUT, 3, {"FX Unit 2, Output 2", "FX 2 Out 2", "FX - 2"}},
        {SOURCE_MONITOR_DSP_OUTPUT, 9, {"SigGen", "SigGen", "SigGen"}},
        {SOURCE_MONITOR_DSP_OUTPUT, 0, {"Unhandled Monitor DSP Send Point. SourceType: 37  Num: 0", nullptr, nullptr}},
        {SOURCE_IEM_OUTPUT, 1, {"IEM Right", "St IEM R", nullptr}},
        {SOURCE_PAFL_OUTPUT, 3, {"PAFL 2 - Right", "PAFL 2 - Right", "PAFL 2 - Right"}},
        {SOURCE_KORVO_INPUT, 11, {"Korvo Input, 12", "Korvo 12", "Korvo Input, 12"}},
        {SOURCE_TESSA_OUTPUT, 0, {"Tessa Output: 1", "Dyn Out: 1", "Tessa 1"}},
        {SOURCE_MUTED_CHANNEL, 0, {"Unassigned", "Unassigned", "Unassigned"}},
        {SOURCE_FPGA_SIGNAL_GENERATOR, 0,
         {"Unhandled Send Point. SourceType: 34  Num: 0", "Unhandled Send Point. SourceType: 34  Num: 0",
          "Unhandled Send Point. SourceType: 34  Num: 0"}},
        // FX sends past the configured ones have no strip.
        {SOURCE_FX_SEND_OUTPUT, 0, {"FX Send 1", "FX 1", "Bus Unavailable"}},
    };
    for (const sCase& c : cases)
        ExpectTexts(Source(c.mType, c.mNumber), c.mTexts);
}

TEST_F(PointDescriptionsTest, LinkInputsAreNamedByTheSurfaceSocketTheyComeFrom)
{
    mTexts.SetVeloxConnection(kMainVeloxLinkTopology);
    UpdateDescriptions(SOURCE_VELOX_INPUT);
    UpdateDescriptions(SOURCE_IO_PORT_1_INPUT);
    ExpectTexts(Source(SOURCE_VELOX_INPUT, 0), {"Surface Input 1", "Surface Input, 1", nullptr});
    ExpectTexts(Source(SOURCE_VELOX_INPUT, 9), {"AES In 10", "AES In 10", nullptr});
    ExpectTexts(Source(SOURCE_VELOX_INPUT, 300), {"USB Play, Left", "USB Play, Left", nullptr});
    ExpectTexts(Source(SOURCE_VELOX_INPUT, 302), {"Main Velox 303", "Main Velox 303", nullptr});
    ExpectTexts(Source(SOURCE_IO_PORT_1_INPUT, 5), {"Korvo I/O Port 1, Input 6", "I/O Port 1 6", nullptr});

    mTexts.SetVeloxConnection(IOPortLinkTopology(1));
    QSignalSpy shortChanged(Source(SOURCE_VELOX_INPUT, 0), &cAudioSendPoint::ShortDescriptionChanged);
    UpdateDescriptions(SOURCE_VELOX_INPUT);
    UpdateDescriptions(SOURCE_IO_PORT_1_INPUT);
    ExpectTexts(Source(SOURCE_IO_PORT_1_INPUT, 50), {"Korvo I/O Port 1, Input 51", "I/O Port 1 51", nullptr});
    ExpectTexts(Source(SOURCE_IO_PORT_1_INPUT, 5), {"Surface Input 6", "Surface Input, 6", nullptr});
    ExpectTexts(Source(SOURCE_VELOX_INPUT, 0), {"Main Velox, 1", "Main Velox, 1", nullptr});
    EXPECT_EQ(shortChanged.count(), 1);
}

TEST_F(PointDescriptionsTest, ASourceDescribesTheTargetsItFeeds)
{
    cAudioSendPoint* input1 = Source(SOURCE_KORVO_INPUT, 0);
    EXPECT_EQ(input1->GetConcatenatedReceivePointDescriptions(), QStringLiteral("Unassigned"));
    EXPECT_EQ(input1->GetReceivePointsParentBasedName(), QStringLiteral("Unassigned"));
    EXPECT_EQ(Target(KORVO_OUTPUT_TARGET, 0)->GetSendPointsParentBasedName(), QStringLiteral("Unassigned"));

    QSignalSpy joined(input1, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged);
    mManager->PerformTasks({mManager->CreateTaskSetTargetToHaveSource(KORVO_OUTPUT_TARGET, 1, SOURCE_KORVO_INPUT, 0),
                            mManager->CreateTaskSetTargetToHaveSource(KORVO_OUTPUT_TARGET, 0, SOURCE_KORVO_INPUT, 0)});
    EXPECT_EQ(input1->GetConcatenatedReceivePointDescriptions(), QStringLiteral("Korvo Output, 1;  Korvo Output, 2"));
    ASSERT_GE(joined.count(), 1);
    EXPECT_EQ(joined.last().at(0).toString(), QStringLiteral("Korvo Output, 1;  Korvo Output, 2"));
    EXPECT_EQ(input1->GetReceivePointsParentBasedName(), QStringLiteral("Korvo Output, 1"));
    EXPECT_EQ(Target(KORVO_OUTPUT_TARGET, 0)->GetSendPointsParentBasedName(), QStringLiteral("Korvo Input, 1"));

    EXPECT_EQ(mManager->GetDefaultSendPoint()->GetConcatenatedReceivePointDescriptions(), QStringLiteral("Muted"));
}

TEST_F(PointDescriptionsTest, APointStopsListeningWhenItGoes)
{
    const sChannelStripKey kick{CST_INPUT, 4};
    const size_t listening = mTexts.ListenerCount(kick);
    EXPECT_GE(listening, 7u);
    mManager.reset();
    EXPECT_EQ(mTexts.ListenerCount(kick), 0u);
}

} // namespace
