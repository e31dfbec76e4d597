#include "TouchScreen/Forms/LibraryRules.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <gtest/gtest.h>

namespace {

// The offline system's channels, and one FX send of its own (the offline mixer has none).
class LibraryRulesTest : public cOfflineSuiteTest
{
protected:
    enum eChannelKind { INPUT, GROUP, AUX, MAIN, FX_RETURN, DCA, FX_SEND, NO_CHANNEL };

    cChannel* Of(eChannelKind kind)
    {
        switch (kind) {
        case INPUT:
            return Channel(CST_INPUT, 0);
        case GROUP:
            return Channel(CST_MONO_GROUP, 0);
        case AUX:
            return Channel(CST_MONO_AUX, 0);
        case MAIN:
            return Channel(CST_MAIN, 0);
        case FX_RETURN:
            return Channel(CST_FX_RETURN, 0);
        case DCA:
            return Channel(CST_DCA, 0);
        case FX_SEND:
            return &mSend;
        default:
            return nullptr;
        }
    }

    cChannel mSend{sChannelStripKey{CST_MONO_FX_SEND, 0}, cChannel::CT_MIX, false, true, QStringLiteral("FX 1")};
};

TEST_F(LibraryRulesTest, EachTypeAppliesToItsChannelsOnly)
{
    struct sCase
    {
        eLibraryType mType;
        eChannelKind mChannel;
        bool mValid;
    };
    const sCase cases[] = {
        {LIBRARY_TYPE_GATE, INPUT, true},          {LIBRARY_TYPE_GATE, AUX, false},
        {LIBRARY_TYPE_COMP, AUX, true},            {LIBRARY_TYPE_COMP, FX_RETURN, false},
        {LIBRARY_TYPE_PEQ, INPUT, true},           {LIBRARY_TYPE_PEQ, FX_RETURN, false},
        {LIBRARY_TYPE_PEQ, NO_CHANNEL, false},     {LIBRARY_TYPE_FX_PEQ, FX_RETURN, true},
        {LIBRARY_TYPE_GEQ, INPUT, false},          {LIBRARY_TYPE_GEQ, AUX, true},
        {LIBRARY_TYPE_INPUT, INPUT, true},         {LIBRARY_TYPE_INPUT, AUX, false},
        {LIBRARY_TYPE_MIX, AUX, true},             {LIBRARY_TYPE_MIX, MAIN, true},
        {LIBRARY_TYPE_MIX, FX_SEND, false},        {LIBRARY_TYPE_MIX, INPUT, false},
        {LIBRARY_TYPE_PREAMP_MODEL, INPUT, true},  {LIBRARY_TYPE_PREAMP_MODEL, GROUP, false},
        {LIBRARY_TYPE_BALLISTICS, NO_CHANNEL, true}, {LIBRARY_TYPE_BALLISTICS, INPUT, false},
        {LIBRARY_TYPE_FX, INPUT, false},           {LIBRARY_TYPE_TESSA, INPUT, false},
    };
    for (const sCase& c : cases) {
        cChannel* channel = Of(c.mChannel);
        ASSERT_TRUE(channel != nullptr || c.mChannel == NO_CHANNEL);
        EXPECT_EQ(LibraryRules::IsChannelValid(c.mType, channel), c.mValid)
            << "type " << int(c.mType) << " channel " << int(c.mChannel);
    }
    EXPECT_EQ(LibraryRules::PanelTitle(LIBRARY_TYPE_TESSA), QStringLiteral("Unknown Libraries: Tessa"));
}

TEST_F(LibraryRulesTest, RecallIsGuardedByThePermissionOfTheTypeAndChannel)
{
    constexpr int kNone = -1;
    struct sCase
    {
        eLibraryType mType;
        eChannelKind mChannel;
        int mPermission;
    };
    const sCase cases[] = {
        {LIBRARY_TYPE_GATE, INPUT, 13},         {LIBRARY_TYPE_COMP, INPUT, 13},
        {LIBRARY_TYPE_COMP, GROUP, 13},         {LIBRARY_TYPE_COMP, AUX, 20},
        {LIBRARY_TYPE_COMP, FX_RETURN, kNone},  {LIBRARY_TYPE_PEQ, INPUT, 12},
        {LIBRARY_TYPE_PEQ, GROUP, 12},          {LIBRARY_TYPE_PEQ, FX_RETURN, 26},
        {LIBRARY_TYPE_PEQ, AUX, 18},            {LIBRARY_TYPE_PEQ, DCA, kNone},
        {LIBRARY_TYPE_GEQ, GROUP, 12},          {LIBRARY_TYPE_GEQ, AUX, 19},
        {LIBRARY_TYPE_FX_PEQ, FX_RETURN, 26},   {LIBRARY_TYPE_PREAMP_MODEL, INPUT, 10},
        {LIBRARY_TYPE_INPUT, INPUT, kNone},     {LIBRARY_TYPE_MIX, AUX, kNone},
        {LIBRARY_TYPE_BALLISTICS, INPUT, kNone}, {LIBRARY_TYPE_FX, INPUT, kNone},
    };
    for (const sCase& c : cases) {
        eUserPermissions permission = USER_PERMISSION_FIRST;
        const bool guarded = LibraryRules::RecallPermission(c.mType, *Of(c.mChannel), permission);
        EXPECT_EQ(guarded ? int(permission) : kNone, c.mPermission)
            << "type " << int(c.mType) << " channel " << int(c.mChannel);
    }
}

// Trim and preamp are recalled only while "Recall Preamp" is on; the stereo image only into a
// stereo channel. Storing always reads what the channel has.
TEST_F(LibraryRulesTest, ThePreampButtonAndTheChannelsWidthDecideWhatARecallReaches)
{
    cChannel* input = Of(INPUT);
    ASSERT_NE(input->GetPreampName(), nullptr) << "input 1 has a preamp on the offline rack";
    const QString trim = input->GetDigitalAttenuatorName();
    const QString preamp = QString::fromLatin1(input->GetPreampName());
    using LibraryRules::ObjectTargetNames;
    using tNames = QList<QString>;

    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_TRIM, input, false, false), tNames{QString()});
    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_TRIM, input, false, true), tNames{trim});
    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_TRIM, input, true, false), tNames{trim});
    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_PREAMP, input, false, false), tNames{QString()});
    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_PREAMP, input, false, true), tNames{preamp});
    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_PREAMP, input, true, false), tNames{preamp});
    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_PREAMP, Of(AUX), true, true), tNames{QString()})
        << "a channel without a preamp stores none";

    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_STEREO_IMAGE, input, false, true), tNames{QString()});
    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_STEREO_IMAGE, input, true, true),
              tNames{input->GetStereoImageAudioObjectName()});
    cChannel* main = Of(MAIN);
    ASSERT_TRUE(main->IsStereo());
    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_STEREO_IMAGE, main, false, true),
              tNames{main->GetStereoImageAudioObjectName()});

    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_CHANNEL_PEQ, input, false, false),
              tNames{input->GetPEQAudioObjectName()});
    EXPECT_EQ(ObjectTargetNames(LIBRARY_OBJECT_METERING_BALLISTICS, nullptr, false, false),
              tNames{cUIManagerHolder::GetSurfaceHostName() + QStringLiteral("Metering Repeater")});
    EXPECT_TRUE(ObjectTargetNames(LIBRARY_OBJECT_FX_UNIT, input, false, false).isEmpty());
}

} // namespace
