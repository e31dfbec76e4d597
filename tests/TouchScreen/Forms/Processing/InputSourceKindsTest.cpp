#include "TouchScreen/Forms/Processing/InputSourceKinds.h"

#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace InputSourceKinds;

namespace {

sSourceFacts Facts(eAudioPointParent parent, eAudioSourceType type, UWORD number, bool stereo)
{
    sSourceFacts facts;
    facts.mParentType = parent;
    facts.mSourceType = type;
    facts.mSourceNumber = number;
    facts.mStereoChannel = stereo;
    return facts;
}

sSourceFacts SocketFacts(int location, UWORD position)
{
    sSourceFacts facts = Facts(AUDIO_POINT_PARENT_SOCKET, SOURCE_LOCAL_INPUT, 0, false);
    facts.mSocketLocation = location;
    facts.mSocketPosition = position;
    return facts;
}

} // namespace

// What the lists show for a patch: stereo bus tables carry pair numbers on a stereo channel, the
// main carries legs; the signal generator shows only as itself at its own number.
TEST(InputSourceKinds, PatchShowsAsKindAndValue)
{
    const struct
    {
        const char* mWhat;
        sSourceFacts mFacts;
        sSourceSettings mShown;
    } cases[] = {
        {"stereo group to stereo channel", Facts(AUDIO_POINT_PARENT_CHANNEL, SOURCE_STEREO_GROUP, 6, true), {16, 3}},
        {"stereo group leg to mono channel", Facts(AUDIO_POINT_PARENT_CHANNEL, SOURCE_STEREO_GROUP, 7, false), {16, 7}},
        {"stereo matrix to stereo channel", Facts(AUDIO_POINT_PARENT_CHANNEL, SOURCE_STEREO_MATRIX, 5, true), {21, 2}},
        {"mono aux to stereo channel", Facts(AUDIO_POINT_PARENT_CHANNEL, SOURCE_MONO_AUX, 5, true), {17, 5}},
        {"main leg to stereo channel", Facts(AUDIO_POINT_PARENT_CHANNEL, SOURCE_MAIN, 3, true), {19, 3}},
        {"signal generator", Facts(AUDIO_POINT_PARENT_NONE, SOURCE_MONITOR_DSP, 9, false), {13, 0}},
        {"other monitor DSP point", Facts(AUDIO_POINT_PARENT_NONE, SOURCE_MONITOR_DSP, 4, false), {0, 0}},
        {"unassigned", Facts(AUDIO_POINT_PARENT_NONE, SOURCE_LOCAL_INPUT, 0, false), {0, 0}},
        {"FX output", Facts(AUDIO_POINT_PARENT_FX_UNIT, SOURCE_FX_RETURN, 4, true), {12, 4}},
        {"PAFL leg to mono channel", Facts(AUDIO_POINT_PARENT_PAFL_OBJECT, SOURCE_PAFL, 7, false), {22, 7}},
        {"PAFL pair to stereo channel", Facts(AUDIO_POINT_PARENT_PAFL_OBJECT, SOURCE_PAFL, 7, true), {22, 3}},
        {"Korvo socket", SocketFacts(cSocket::LOC_KORVO_LOCAL, 6), {1, 6}},
        {"surface socket", SocketFacts(cSocket::LOC_SURFACE_LOCAL, 2), {2, 2}},
        {"USB", SocketFacts(cSocket::LOC_SURFACE_USB, 1), {6, 1}},
        {"Korvo I/O port 3", SocketFacts(cSocket::LOC_KORVO_IO_PORT_C, 0), {11, 0}},
        {"main Velox", SocketFacts(cSocket::LOC_KORVO_VLX_MAIN, 3), {14, 3}},
        {"socket not in its list", SocketFacts(cSocket::LOC_KORVO_LOCAL, 0xFFFF), {1, 0xFFFF}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsForSource(c.mFacts), c.mShown) << c.mWhat;
}

// Locations the lists do not offer, and owners that carry no input source, are traced and shown
// as nothing, so the view stays dirty rather than showing a wrong patch.
TEST(InputSourceKinds, UnshowablePatchesAreTracedAndShowNothing)
{
    cRecordingEventLogger log;
    const struct
    {
        sSourceFacts mFacts;
        sSourceSettings mShown;
        const char* mTrace;
    } cases[] = {
        {SocketFacts(cSocket::LOC_SURFACE_HEADPHONES, 0), {KIND_NOT_SHOWN, 0xFFFF}, "Unhandled Socket Type"},
        {SocketFacts(cSocket::LOC_KORVO_AUVO, 0), {KIND_NOT_SHOWN, 0xFFFF}, "Unhandled Socket Type"},
        {SocketFacts(cSocket::LOC_VIRTUAL_SOUND_CHECK, 0), {KIND_NOT_SHOWN, 0xFFFF}, "Unhandled Socket Type"},
        {SocketFacts(15, 0), {KIND_NOT_SHOWN, 0xFFFF}, "Unhandled Socket Type"},
        {SocketFacts(kNoLocation, 0), {KIND_NOT_SHOWN, 0xFFFF}, "Unhandled Socket Type"},
        {Facts(AUDIO_POINT_PARENT_DYNAMICS_UNIT, SOURCE_LOCAL_INPUT, 0, false), {KIND_NOT_SHOWN, 0},
         "I don't think we should get this far."},
    };
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_EQ(SettingsForSource(c.mFacts), c.mShown) << c.mTrace;
        EXPECT_EQ(log.CountErrors(c.mTrace), 1) << c.mTrace;
    }
}

// A stereo channel takes a pair of a stereo bus or of PAFL, two legs of the main, and a mono bus
// on both sides; a mono channel takes the one point named.
TEST(InputSourceKinds, BusChoicePatchesTheseSendPoints)
{
    const struct
    {
        UBYTE mKind;
        UWORD mValue;
        bool mStereo;
        sPointName mLeft;
        sPointName mRight;
    } cases[] = {
        {KIND_MONO_GROUP, 2, true, {SOURCE_MONO_GROUP, 2}, {SOURCE_MONO_GROUP, 2}},
        {KIND_STEREO_GROUP, 3, true, {SOURCE_STEREO_GROUP, 6}, {SOURCE_STEREO_GROUP, 7}},
        {KIND_MONO_AUX, 9, true, {SOURCE_MONO_AUX, 9}, {SOURCE_MONO_AUX, 9}},
        {KIND_STEREO_AUX, 1, true, {SOURCE_STEREO_AUX, 2}, {SOURCE_STEREO_AUX, 3}},
        {KIND_MAIN, 4, true, {SOURCE_MAIN, 4}, {SOURCE_MAIN, 5}},
        {KIND_MONO_MATRIX, 0, true, {SOURCE_MONO_MATRIX, 0}, {SOURCE_MONO_MATRIX, 0}},
        {KIND_STEREO_MATRIX, 2, true, {SOURCE_STEREO_MATRIX, 4}, {SOURCE_STEREO_MATRIX, 5}},
        {KIND_PAFL, 9, true, {SOURCE_PAFL, 18}, {SOURCE_PAFL, 19}},
        {KIND_STEREO_GROUP, 63, false, {SOURCE_STEREO_GROUP, 63}, {SOURCE_STEREO_GROUP, 63}},
        {KIND_PAFL, 19, false, {SOURCE_PAFL, 19}, {SOURCE_PAFL, 19}},
        {KIND_MAIN, 1, false, {SOURCE_MAIN, 1}, {SOURCE_MAIN, 1}},
    };
    for (const auto& c : cases) {
        sPointName left, right;
        ASSERT_TRUE(BusPointNames(c.mKind, c.mValue, c.mStereo, &left, &right)) << int(c.mKind);
        EXPECT_EQ(left, c.mLeft) << int(c.mKind) << " stereo " << c.mStereo;
        EXPECT_EQ(right, c.mRight) << int(c.mKind) << " stereo " << c.mStereo;
    }

    cRecordingEventLogger log;
    sPointName left, right;
    EXPECT_FALSE(BusPointNames(KIND_RACK_FX, 0, false, &left, &right));
    EXPECT_FALSE(BusPointNames(NUMBER_OF_KINDS, 0, true, &left, &right));
    EXPECT_EQ(log.CountErrors("Unhandled selection, "), 2);
}

TEST(InputSourceKinds, TopologyGreysTheKindsItsLinkTakes)
{
    const struct
    {
        eVeloxConnection mTopology;
        QList<UBYTE> mDisabled;
    } cases[] = {
        {VELOX_CONNECTION_NONE, {KIND_MAIN_VELOX}},
        {VELOX_CONNECTION_KORVO_MAIN, {KIND_MAIN_VELOX}},
        {VELOX_CONNECTION_KORVO_IO_PORT_A, {9, 4, 5, 6, 14}},
        {VELOX_CONNECTION_KORVO_IO_PORT_B, {10, 4, 5, 6, 14}},
        {VELOX_CONNECTION_KORVO_IO_PORT_C, {11, 4, 5, 6, 14}},
        {VELOX_CONNECTION_SURFACE_CHAIN_1, {}},
        {eVeloxConnection(200), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisabledKinds(c.mTopology), c.mDisabled) << int(c.mTopology);
    // The kinds under topology 3 are the ones a surface behind Korvo I/O port 2 cannot reach.
    QStringList texts;
    for (UBYTE kind : DisabledKinds(VELOX_CONNECTION_KORVO_IO_PORT_B))
        texts << KindText(kind, false);
    EXPECT_EQ(texts, QStringList({"Korvo I/O Port 2", "Surface I/O Port 4", "Surface I/O Port 5", "USB", "Main Velox"}));
}

// The bus whose name a choice follows: a mono channel's leg of a stereo bus names its pair, a
// mono channel on the right leg of a stereo main names the main by its left leg.
TEST(InputSourceKinds, ChoiceFollowsTheNameOfThisStrip)
{
    const auto rightLegOfMain = [](UWORD leg) { return leg == 3; };
    const struct
    {
        UBYTE mKind;
        UWORD mValue;
        bool mStereo;
        sChannelStripKey mKey;
    } cases[] = {
        {KIND_MONO_GROUP, 4, false, {CST_MONO_GROUP, 4}},
        {KIND_STEREO_GROUP, 7, false, {CST_STEREO_GROUP, 3}},
        {KIND_STEREO_GROUP, 7, true, {CST_STEREO_GROUP, 7}},
        {KIND_STEREO_AUX, 5, false, {CST_STEREO_AUX, 2}},
        {KIND_STEREO_MATRIX, 1, false, {CST_STEREO_MATRIX, 0}},
        {KIND_MONO_MATRIX, 1, true, {CST_MONO_MATRIX, 1}},
        {KIND_MAIN, 3, false, {CST_MAIN, 2}},
        {KIND_MAIN, 2, false, {CST_MAIN, 2}},
        {KIND_MAIN, 3, true, {CST_MAIN, 3}},
        {KIND_PAFL, 3, false, {}},
        {KIND_KORVO_SOCKETS, 3, false, {}},
        {KIND_SIGNAL_GENERATOR, 0, false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameKey(c.mKind, c.mValue, c.mStereo, rightLegOfMain), c.mKey)
            << int(c.mKind) << " " << c.mValue << " stereo " << c.mStereo;
}

TEST(InputSourceKinds, ListTextsAndNumberLabels)
{
    EXPECT_STREQ(KindText(KIND_MAIN, false), "Main");
    EXPECT_STREQ(KindText(KIND_MAIN, true), "Stereo Main");
    EXPECT_STREQ(KindText(KIND_KORVO_LINX_34, true), "Korvo Linx 3/4");
    EXPECT_EQ(NumberLabelText(KIND_UNASSIGNED), nullptr);
    EXPECT_EQ(NumberLabelText(KIND_SIGNAL_GENERATOR), nullptr);
    EXPECT_STREQ(NumberLabelText(KIND_USB), "Socket");
    EXPECT_STREQ(NumberLabelText(KIND_RACK_FX), "FX Output");
    EXPECT_STREQ(NumberLabelText(KIND_STEREO_AUX), "Channel Number");
    EXPECT_STREQ(NumberLabelText(KIND_PAFL), "PAFL Number");
    // A stereo channel's last pair starts two before the end of the socket list.
    EXPECT_EQ(HighestSocketValue(32, true), 30);
    EXPECT_EQ(HighestSocketValue(32, false), 31);
    // An empty list, or one socket for a pair, offers no more than the first number.
    EXPECT_EQ(HighestSocketValue(0, false), 0);
    EXPECT_EQ(HighestSocketValue(1, true), 0);
}
