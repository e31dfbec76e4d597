#include "tests/StageBox/FXSendMixerTestSystem.h"

#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Sd23 coefficients of the gains the driver writes: the send level 9246 and the listen feeds
// 6164 below the gain.
constexpr ULONG kFXSendTestZerodBWord = 131464;      // level 0 dB, and any level with no short send
constexpr ULONG kFXSendTestMinus9dBWord = 46645;     // level -9 dB
constexpr ULONG kFXSendTestMinus4dBWord = 82948;     // level -4 dB
constexpr ULONG kFXSendTestFeedZerodBWord = 529285;  // feed at 0 dB
constexpr ULONG kFXSendTestFeedMinus10dBWord = 167374; // feed at -10 dB
constexpr ULONG kFXSendTestHighestWord = 0x7FFFFF;

constexpr UWORD kFXSendTestZerodB = 0x8000;
constexpr UWORD kFXSendTestMinus10dB = 0x7600;

std::vector<UBYTE> FXSendTestUWORD(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

class FXSendMixerTest : public ::testing::Test
{
protected:
    cFXSendMixerTestSystem mSystem;
    cFXSendMixer& mMixer = mSystem.Mixer();
};

struct sFXSendParameterCase
{
    const char* mName;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
    std::function<void(std::vector<sFXSendAttributes>&)> mApply;
};

TEST(FXSendMixerParameters, EveryParameterFamilyReachesItsSendGroupAndBus)
{
    auto gain = [](UBYTE send) {
        return [send](std::vector<sFXSendAttributes>& a) { a[send].mGain.current = a[send].mGain.target = 0; };
    };
    auto mute = [](UBYTE send) { return [send](std::vector<sFXSendAttributes>& a) { a[send].mMute = true; }; };
    auto listen = [](UBYTE send, UBYTE bus) {
        return [send, bus](std::vector<sFXSendAttributes>& a) { a[send].mPAFLOn[bus] = true; };
    };
    auto member = [](UBYTE dca, UBYTE send) {
        return [dca, send](std::vector<sFXSendAttributes>& a) { a[send].mInDCAGroup[dca] = true; };
    };
    auto wedge = [](UBYTE send) { return [send](std::vector<sFXSendAttributes>& a) { a[send].mWedgeOn = true; }; };
    auto iem = [](UBYTE send) { return [send](std::vector<sFXSendAttributes>& a) { a[send].mIEMOn = true; }; };

    const std::vector<sFXSendParameterCase> cases = {
        {"gain first", 0x1000, {0x80, 0x00}, gain(0)},
        {"gain middle", 0x1007, {0x80, 0x00}, gain(7)},
        {"gain last", 0x100F, {0x80, 0x00}, gain(15)},
        {"mute first", 0x1010, {1}, mute(0)},
        {"mute middle", 0x1017, {1}, mute(7)},
        {"mute last", 0x101F, {1}, mute(15)},
        {"listen first", 0x1020, {1}, listen(0, 0)},
        {"listen middle", 0x106B, {1}, listen(7, 5)},
        {"listen last", 0x10BF, {1}, listen(15, 9)},
        {"DCA first", 0x10C0, {1}, member(0, 0)},
        {"DCA middle", 0x11B7, {1}, member(15, 7)},
        {"DCA last", 0x12BF, {1}, member(31, 15)},
        {"wedge first", 0x12D0, {1}, wedge(0)},
        {"wedge middle", 0x12D7, {2}, wedge(7)},
        {"wedge last", 0x12DF, {1}, wedge(15)},
        {"IEM first", 0x12E0, {1}, iem(0)},
        {"IEM middle", 0x12E7, {0xFF}, iem(7)},
        {"IEM last", 0x12EF, {1}, iem(15)},
    };
    // Every case sets a field of its own, and the expectation is the state just before it, so
    // one rack serves them all: what a case changes beyond its field still shows.
    cFXSendMixerTestSystem system;
    for (const sFXSendParameterCase& parameterCase : cases) {
        SCOPED_TRACE(parameterCase.mName);
        std::vector<sFXSendAttributes> expected;
        for (UBYTE send = 0; send < cFXSendMixer::kNumberOfFXSends; ++send)
            expected.push_back(system.Mixer().GetFXSendAttributes(send));
        parameterCase.mApply(expected);
        system.Listen(parameterCase.mMethod);
        system.ClearSent();

        system.Send(parameterCase.mMethod, parameterCase.mPayload);

        std::vector<std::vector<UBYTE>> expectedImages;
        for (const sFXSendAttributes& attributes : expected) {
            const auto* bytes = reinterpret_cast<const UBYTE*>(&attributes);
            expectedImages.emplace_back(bytes, bytes + sizeof(sFXSendAttributes));
        }
        EXPECT_EQ(system.Images(), expectedImages);
        const std::vector<cKVNetMessage> passedOn = system.Sent(parameterCase.mMethod);
        ASSERT_EQ(passedOn.size(), 1u);
        EXPECT_EQ(PayloadOf(passedOn[0]), parameterCase.mPayload);
    }
}

TEST_F(FXSendMixerTest, TotalGainAddsTheGroupLevelsAndIsOffThroughAMutedOrSilentGroup)
{
    mSystem.Listen(0x12C3);
    mSystem.Send(0x1003, FXSendTestUWORD(kFXSendTestZerodB));
    mSystem.Send(0x10C0 + 16 * 2 + 3, {1});
    mSystem.Send(0x10C0 + 16 * 5 + 3, {1});
    mSystem.ClearSent();
    mMixer.SetDCAGroupGain(2, -768);
    mMixer.SetDCAGroupGain(5, -1536);

    EXPECT_EQ(mMixer.CalculateTotalMainGain(3), -2304);
    EXPECT_EQ(mSystem.GainWord(3), kFXSendTestMinus9dBWord);

    mMixer.SetDCAGroupMute(5, true);
    EXPECT_EQ(mSystem.GainWord(3), 0u);
    EXPECT_TRUE(mMixer.IsChannelMutedByDCA(3));
    ASSERT_EQ(mSystem.Sent(0x12C3).size(), 1u);
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x12C3)[0]), (std::vector<UBYTE>{1}));

    mMixer.SetDCAGroupMute(5, false);
    EXPECT_EQ(mSystem.GainWord(3), kFXSendTestMinus9dBWord);
    mSystem.ClearSent();
    mMixer.SetDCAGroupGain(5, GAIN_OFF);
    EXPECT_EQ(mSystem.GainWord(3), 0u);
    EXPECT_FALSE(mMixer.IsChannelMutedByDCA(3));
    EXPECT_TRUE(mSystem.Sent(0x12C3).empty());

    // The send's own mute silences it but is not part of the total main gain.
    mMixer.SetDCAGroupGain(5, 768);
    EXPECT_EQ(mSystem.GainWord(3), kFXSendTestZerodBWord);
    mSystem.Send(0x1013, {1});
    EXPECT_EQ(mSystem.GainWord(3), 0u);
    EXPECT_EQ(mMixer.CalculateTotalMainGain(3), 0);
    EXPECT_EQ(mMixer.CalculateTotalGain(3), GAIN_OFF);
    EXPECT_TRUE(mMixer.AreAnyFXSendsInDCAGroup(5));
    EXPECT_FALSE(mMixer.AreAnyFXSendsInDCAGroup(6));
}

TEST_F(FXSendMixerTest, TotalGainOfTheHighestLevelsStaysAtTheTopInsteadOfWrapping)
{
    mSystem.Send(0x1004, FXSendTestUWORD(0xFFFF));
    mMixer.SetDCAGroupGain(0, 32767);
    mSystem.Send(0x10C0 + 4, {1});

    EXPECT_EQ(mMixer.CalculateTotalMainGain(4), 32767);
    EXPECT_EQ(mSystem.GainWord(4), kFXSendTestHighestWord);
}

TEST_F(FXSendMixerTest, ListenFeedsFollowTheAFLModeTheBusMuteAndTheGroupListens)
{
    mSystem.Send(0x1001, FXSendTestUWORD(kFXSendTestMinus10dB));
    mSystem.Send(0x1020 + 10 * 1 + 0, {1});
    EXPECT_EQ(mSystem.PAFLWord(1, 0), kFXSendTestFeedMinus10dBWord);
    EXPECT_EQ(mSystem.PAFLWord(1, 1), 0u);

    mSystem.Send(0x1011, {1});
    EXPECT_EQ(mSystem.PAFLWord(1, 0), 0u);

    // Pre-fade listening hears a muted send at 0 dB.
    mMixer.SetAFLMode(false, 0);
    EXPECT_EQ(mSystem.PAFLWord(1, 0), kFXSendTestFeedZerodBWord);
    mMixer.MutePAFLBuss(true, 0);
    EXPECT_EQ(mSystem.PAFLWord(1, 0), 0u);
    mMixer.MutePAFLBuss(false, 0);
    EXPECT_EQ(mSystem.PAFLWord(1, 0), kFXSendTestFeedZerodBWord);

    // A group listen feeds every member.
    mSystem.Send(0x1002, FXSendTestUWORD(kFXSendTestZerodB));
    mSystem.Send(0x10C0 + 16 * 4 + 2, {1});
    mMixer.SetDCAGroupGain(4, 0);
    EXPECT_FALSE(mMixer.GetGlobalPAFLActive(1));
    mMixer.SetDCAGroupPAFLState(4, 1, true);
    EXPECT_TRUE(mMixer.IsPAFLActive(2, 1));
    EXPECT_TRUE(mMixer.GetGlobalPAFLActive(1));
    EXPECT_EQ(mSystem.PAFLWord(2, 1), kFXSendTestFeedZerodBWord);
    EXPECT_EQ(mSystem.PAFLWord(3, 1), 0u);
}

TEST_F(FXSendMixerTest, ListensBeyondTheDrivenBusesAreKeptAndThoseBeyondTheConfigurationIgnored)
{
    const size_t writes = mSystem.NumberOfDSPWrites();
    mSystem.Send(0x1020 + 10 * 6 + 3, {1});
    EXPECT_TRUE(mMixer.GetFXSendAttributes(6).mPAFLOn[3]);
    EXPECT_TRUE(mMixer.GetGlobalPAFLActive(3));
    EXPECT_FALSE(mMixer.GetGlobalPAFLActive(2));
    EXPECT_EQ(mSystem.NumberOfDSPWrites(), writes);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);

    sMixerConfigurationSettings twoBuses = cFXSendMixerTestSystem::StandardConfiguration();
    twoBuses.mNumberOfPAFLs = 2;
    mSystem.ChangeConfiguration(twoBuses);
    mSystem.Listen(0x1020 + 10 * 6 + 2);
    mSystem.Send(0x1020 + 10 * 6 + 2, {1});
    EXPECT_FALSE(mMixer.GetFXSendAttributes(6).mPAFLOn[2]);
    EXPECT_FALSE(mMixer.GetGlobalPAFLActive(2));
    EXPECT_EQ(mSystem.Sent(0x1020 + 10 * 6 + 2).size(), 1u);
}

TEST_F(FXSendMixerTest, CancelledListensAreReportedAndForceReportsEverySend)
{
    mSystem.DCA().SetPAFLAddMode(1, true);
    for (UBYTE send : {0, 5})
        mSystem.Send(0x1020 + 10 * send + 1, {1});
    for (UBYTE send = 0; send < 16; ++send)
        mSystem.Listen(0x1020 + 10 * send + 1);
    mSystem.Send(0x1005, FXSendTestUWORD(kFXSendTestZerodB));
    mSystem.Send(0x10C0 + 16 * 9 + 7, {1});
    mMixer.SetDCAGroupPAFLState(9, 1, true);
    mMixer.SetDCAGroupGain(9, 0);
    mSystem.Send(0x1007, FXSendTestUWORD(kFXSendTestZerodB));
    EXPECT_EQ(mSystem.PAFLWord(7, 1), kFXSendTestFeedZerodBWord);
    mSystem.ClearSent();

    mMixer.CancelPAFLs(1, false);
    EXPECT_FALSE(mMixer.GetGlobalPAFLActive(1));
    EXPECT_EQ(mSystem.PAFLWord(5, 1), 0u);
    EXPECT_EQ(mSystem.PAFLWord(7, 1), 0u);
    std::vector<UWORD> methods;
    for (const cKVNetMessage& message : mSystem.AllSent()) {
        methods.push_back(message.mMethod);
        EXPECT_EQ(PayloadOf(message), (std::vector<UBYTE>{0}));
    }
    EXPECT_EQ(methods, (std::vector<UWORD>{0x1021, 0x1020 + 51}));

    mSystem.ClearSent();
    mMixer.CancelPAFLs(1, true);
    EXPECT_EQ(mSystem.AllSent().size(), 16u);
}

TEST_F(FXSendMixerTest, StashedListensComeBackAndAListenThatWasNotStashedGoes)
{
    mSystem.DCA().SetPAFLAddMode(0, true);
    mSystem.Send(0x1000, FXSendTestUWORD(kFXSendTestZerodB));
    mSystem.Send(0x1020 + 0, {1});
    mSystem.Send(0x1020 + 10 * 5 + 0, {1});
    mSystem.Listen(0x1020);
    mSystem.Listen(0x1020 + 50);
    mSystem.Listen(0x1020 + 90);

    mMixer.StashAndClearMixPAFLS(0);
    EXPECT_FALSE(mMixer.GetGlobalPAFLActive(0));
    EXPECT_EQ(mSystem.PAFLWord(0, 0), 0u);
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1020).at(0)), (std::vector<UBYTE>{0}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1020 + 50).at(0)), (std::vector<UBYTE>{0}));

    mSystem.Send(0x1020 + 10 * 9 + 0, {1});
    mSystem.ClearSent();
    mMixer.RestoreMixPAFLS(0);

    EXPECT_TRUE(mMixer.GetFXSendAttributes(0).mPAFLOn[0]);
    EXPECT_TRUE(mMixer.GetFXSendAttributes(5).mPAFLOn[0]);
    EXPECT_FALSE(mMixer.GetFXSendAttributes(9).mPAFLOn[0]);
    EXPECT_EQ(mSystem.PAFLWord(0, 0), kFXSendTestFeedZerodBWord);
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1020).at(0)), (std::vector<UBYTE>{1}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1020 + 50).at(0)), (std::vector<UBYTE>{1}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1020 + 90).at(0)), (std::vector<UBYTE>{0}));
}

TEST_F(FXSendMixerTest, ChangesFromMessagesGoToMIDIAndChangesFromMIDIGoOnlyToTheLinks)
{
    mSystem.Send(0x1002, FXSendTestUWORD(kFXSendTestMinus10dB));
    mSystem.Send(0x1012, {1});
    mSystem.Send(0x10C0 + 16 * 30 + 2, {1});
    mSystem.Send(0x1022, {1});
    // FX send 2 is number 2 on channel 15; -10 dB is MIDI value 87.
    const std::vector<std::vector<UBYTE>> expected = {MIDINRPN(15, 2, 0x17, 87), MIDIMute(15, 2, true),
                                                      MIDINRPN(15, 2, 0x40, 64 + 30)};
    EXPECT_EQ(mSystem.MIDIOutput().Messages(), expected);

    mSystem.MIDIOutput().Clear();
    mSystem.Listen(0x1002);
    mSystem.Listen(0x1012);
    mSystem.Listen(0x10C0 + 16 * 30 + 2);
    mMixer.MIDISetMainGain(2, kFXSendTestZerodB);
    mMixer.MIDISetMainMute(2, false);
    mMixer.MIDISetDCAGroupAssign(30, 2, false);

    EXPECT_TRUE(mSystem.MIDIOutput().Messages().empty());
    EXPECT_EQ(mSystem.GainWord(2), kFXSendTestZerodBWord);
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1002).at(0)), FXSendTestUWORD(kFXSendTestZerodB));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1012).at(0)), (std::vector<UBYTE>{0}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x10C0 + 16 * 30 + 2).at(0)), (std::vector<UBYTE>{0}));

    // A level from MIDI is no change a scene update tracks.
    mSystem.Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mMixer.MIDISetMainGain(2, kFXSendTestMinus10dB);
    EXPECT_EQ(mSystem.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, sTestFXSendRecord().Bytes()).first, M_REPLY_FAIL);
}

TEST_F(FXSendMixerTest, TimedLevelKeepsTheOldLevelAndStepsOnEveryFourthTick)
{
    mSystem.Send(0x1006, FXSendTestUWORD(kFXSendTestZerodB));
    mSystem.Send(0x1006, {0x76, 0x00, 0x00, 10});

    EXPECT_EQ(mSystem.GainWord(6), kFXSendTestZerodBWord);
    EXPECT_TRUE(mMixer.IsCrossFadeActive());
    mSystem.System().Tick(3);
    EXPECT_EQ(mMixer.GetFXSendAttributes(6).mGain.current, 0);
    mSystem.System().Tick(1);
    EXPECT_EQ(mMixer.GetFXSendAttributes(6).mGain.current, -1024);
    EXPECT_EQ(mSystem.GainWord(6), kFXSendTestMinus4dBWord);

    // Not while the editor mirrors a live system.
    mSystem.Driver().SetSuppressEditorLocalDependencies(true);
    mSystem.System().Tick(8);
    EXPECT_EQ(mMixer.GetFXSendAttributes(6).mGain.current, -1024);
    mSystem.Driver().SetSuppressEditorLocalDependencies(false);

    mSystem.System().Tick(8);
    EXPECT_EQ(mMixer.GetFXSendAttributes(6).mGain.current, -2560);
    EXPECT_EQ(mSystem.GainWord(6), 41572u);
    mSystem.System().Tick(4);
    EXPECT_FALSE(mMixer.IsCrossFadeActive());
}

TEST_F(FXSendMixerTest, NewConfigurationResetsEverySendSilently)
{
    mSystem.Send(0x1008, FXSendTestUWORD(kFXSendTestZerodB));
    mSystem.Send(0x1020 + 10 * 8, {1});
    mSystem.Send(0x10C0 + 8, {1});
    mSystem.Send(0x12D8, {1});
    for (UWORD method : {0x1008, 0x1018, 0x1020 + 80, 0x10C0 + 8, 0x12C8, 0x12D8})
        mSystem.Listen(method);
    mSystem.ClearSent();

    sMixerConfigurationSettings moreGroups = cFXSendMixerTestSystem::StandardConfiguration();
    moreGroups.mNumberOfMonoGroups = UBYTE(moreGroups.mNumberOfMonoGroups + 1);
    mSystem.ChangeConfiguration(moreGroups);

    const sFXSendAttributes defaults;
    const auto* defaultBytes = reinterpret_cast<const UBYTE*>(&defaults);
    const std::vector<UBYTE> reset(defaultBytes, defaultBytes + sizeof(defaults));
    for (const std::vector<UBYTE>& image : mSystem.Images())
        EXPECT_EQ(image, reset);
    EXPECT_TRUE(mSystem.AllSent().empty());
    EXPECT_EQ(mSystem.GainWord(8), 0u);
    EXPECT_EQ(mSystem.PAFLWord(8, 0), 0u);
}

TEST_F(FXSendMixerTest, NewLinksGetTheCurrentValues)
{
    mSystem.Send(0x1004, FXSendTestUWORD(kFXSendTestMinus10dB));
    mSystem.Send(0x1014, {1});
    mSystem.Send(0x10C0 + 16 * 3 + 4, {1});
    mSystem.Send(0x12E4, {5});
    mMixer.SetDCAGroupMute(3, true);

    for (UWORD method : {0x1004, 0x1014, 0x1020 + 10 * 4, 0x10C0 + 16 * 3 + 4, 0x12D4, 0x12E4})
        mSystem.Listen(method, true);
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1004).at(0)), FXSendTestUWORD(kFXSendTestMinus10dB));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1014).at(0)), (std::vector<UBYTE>{1}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1020 + 10 * 4).at(0)), (std::vector<UBYTE>{0}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x10C0 + 16 * 3 + 4).at(0)), (std::vector<UBYTE>{1}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x12D4).at(0)), (std::vector<UBYTE>{0}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x12E4).at(0)), (std::vector<UBYTE>{1}));

    // Muted by DCA goes to every link of the parameter.
    mSystem.Listen(0x12C4);
    mSystem.ClearSent();
    mSystem.ListenAs(0x12C4, 0x1100, true);
    ASSERT_EQ(mSystem.Sent(0x12C4).size(), 1u);
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x12C4)[0]), (std::vector<UBYTE>{1}));
    ASSERT_EQ(mSystem.Sent(0x1100).size(), 1u);
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1100)[0]), (std::vector<UBYTE>{1}));
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(FXSendMixerTest, BadMessagesAndIndexesAreRefusedAndChangeNothing)
{
    mSystem.Send(0x1001, FXSendTestUWORD(kFXSendTestMinus10dB));
    for (UWORD method : {0x1001, 0x1011, 0x12C1})
        mSystem.Listen(method);
    mSystem.ClearSent();
    mSystem.MIDIOutput().Clear();
    const std::vector<std::vector<UBYTE>> before = mSystem.Images();
    const size_t writes = mSystem.NumberOfDSPWrites();

    mSystem.Send(0x1001, {0x80});
    mSystem.Send(0x1001, {0x80, 0x00, 0x00});
    mSystem.Send(0x1011, {});
    mSystem.Send(0x12C1, {1});
    mSystem.Send(0x12F0, {1});
    mSystem.Send(M_CURRENT_STORE_TRACKING_CHANGES, {});
    mMixer.SetFXSendGain(16, kFXSendTestZerodB, 0);
    mMixer.SetFXSendPAFL(0, 10, true);
    mMixer.SetDCAGroupAssign(32, 0, true);
    mMixer.SetDCAGroupGain(32, 0);
    mMixer.MIDISetMainMute(16, true);
    mMixer.MIDISetDCAGroupAssign(0, 16, true);
    mSystem.Driver().SetFXSendPAFL(0, 2, 0, 0);
    mSystem.Driver().SetFXSendGain(16, 0, 0);
    mSystem.Driver().TurnOnShortSend(16, false);

    EXPECT_EQ(mSystem.Images(), before);
    EXPECT_EQ(mSystem.NumberOfDSPWrites(), writes);
    EXPECT_TRUE(mSystem.AllSent().empty());
    EXPECT_TRUE(mSystem.MIDIOutput().Messages().empty());
    EXPECT_FALSE(mMixer.GetTrackingChanges());
    cRecordingEventLogger& log = mSystem.Log();
    EXPECT_EQ(log.CountErrors("payload length 1, expected 2"), 1);
    EXPECT_EQ(log.CountErrors("payload length 3, expected 4"), 1);
    EXPECT_EQ(log.CountErrors("Method 0x1011 of \"FX Send Mixer\" refused: payload length 0, expected 1"), 1);
    EXPECT_EQ(log.CountErrors("Method 0x12 of \"FX Send Mixer\" refused: payload length 0, expected 1"), 1);
    EXPECT_EQ(log.CountErrors("Unknown Method: 4848"), 1);
    EXPECT_EQ(log.CountErrors("FX send 16 out of range"), 5);
    EXPECT_EQ(log.CountErrors("PAFL bus 10 out of range for \"FX Send Mixer\""), 1);
    EXPECT_EQ(log.CountErrors("DCA 32 out of range for \"FX Send Mixer\""), 2);
    EXPECT_EQ(log.CountErrors("Invalid PAFLNumber(2) for FX sends"), 1);
}

} // namespace
