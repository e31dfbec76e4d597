#include "tests/StageBox/MixMixerTestRack.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct sExpectedMix
{
    UBYTE mMix;
    eMixType mType;
    UBYTE mNumber;
    bool mStereo;
    bool mLeft;
};

void ExpectMixes(cMixMixerTestRack& rack, const std::vector<sExpectedMix>& expected)
{
    for (const sExpectedMix& mix : expected) {
        const sMixAttributes& a = rack.Mix(mix.mMix);
        EXPECT_EQ(a.mMixType, mix.mType) << "mix " << int(mix.mMix);
        EXPECT_EQ(a.mNumber, mix.mNumber) << "mix " << int(mix.mMix);
        EXPECT_EQ(a.mStereo, mix.mStereo) << "mix " << int(mix.mMix);
        EXPECT_EQ(a.mLeft, mix.mLeft) << "mix " << int(mix.mMix);
    }
}

TEST(MixMixerModel, NumbersTheMixesInConfigurationOrder)
{
    auto rack = std::make_unique<cMixMixerTestRack>();
    EXPECT_STREQ(rack->Mixer().GetName(), "Mix Mixer");
    EXPECT_EQ(rack->Mixer().GetNumberOfParameters(), 40824);
    ExpectMixes(*rack, {{0, MT_MONO_GROUP, 0, false, false},
                        {1, MT_MONO_GROUP, 1, false, false},
                        {2, MT_STEREO_GROUP_LEFT, 0, true, true},
                        {3, MT_STEREO_GROUP_RIGHT, 0, true, false},
                        {4, MT_MONO_FX_SEND, 0, false, false},
                        {5, MT_MONO_AUX, 0, false, false},
                        {6, MT_MONO_AUX, 1, false, false},
                        {7, MT_STEREO_FX_SEND_LEFT, 0, true, true},
                        {8, MT_STEREO_FX_SEND_RIGHT, 0, true, false},
                        {9, MT_STEREO_AUX_LEFT, 0, true, true},
                        {10, MT_STEREO_AUX_RIGHT, 0, true, false},
                        {11, MT_MAIN_LEFT, 0, true, true},
                        {12, MT_MAIN_RIGHT, 1, true, false},
                        {13, MT_PAFL_LEFT, 0, true, true},
                        {16, MT_PAFL_RIGHT, 1, true, false},
                        {17, MT_MONO_MATRIX, 0, false, false},
                        {18, MT_STEREO_MATRIX_LEFT, 0, true, true},
                        {19, MT_STEREO_MATRIX_RIGHT, 0, true, false},
                        {20, MT_UNUSED, 0, false, false},
                        {63, MT_UNUSED, 0, false, false}});
    const cMixMixer::sLayout& layout = rack->Mixer().GetLayout();
    EXPECT_EQ(layout.mFirstMonoFXSend, 4);
    EXPECT_EQ(layout.mFirstMonoAux, 5);
    EXPECT_EQ(layout.mFirstStereoFXSend, 7);
    EXPECT_EQ(layout.mFirstStereoAux, 9);
    EXPECT_EQ(layout.mFirstMain, 11);
    EXPECT_EQ(layout.mFirstPAFL, 13);
    EXPECT_EQ(layout.mFirstMonoMatrix, 17);
    EXPECT_EQ(layout.mPAFLBuses, 2);
    EXPECT_EQ(rack->Mix(13).mMixGain.current, 0) << "PAFL buses run at 0 dB";
    EXPECT_EQ(rack->Mix(0).mMixGain.current, GAIN_OFF);
    EXPECT_EQ(rack->mDriver->GetMixSourcePoint(3), MMSSI_GROUP);
    EXPECT_EQ(rack->mDriver->GetMixSourcePoint(4), MMSSI_MIX);
    EXPECT_EQ(rack->mSystem.Log().ErrorCount(), 0);
}

TEST(MixMixerModel, MainChannelsFollowTheMainMixMode)
{
    struct sCase
    {
        eMainMixMode mMode;
        bool mPaired;
        std::vector<sExpectedMix> mMains;
        UBYTE mActive;
    };
    const std::vector<sCase> cases = {
        {MAIN_MIX_MODE_NONE, true, {{1, MT_PAFL_LEFT, 0, true, true}}, 0},
        {MAIN_MIX_MODE_LR, false, {{1, MT_MAIN_LEFT, 0, false, true}, {2, MT_MAIN_RIGHT, 1, false, false}}, 2},
        {MAIN_MIX_MODE_LR_MSUM,
         true,
         {{1, MT_MAIN_LEFT, 0, true, true},
          {2, MT_MAIN_RIGHT, 1, true, false},
          {3, MT_MAIN_MONO_SUM, 2, false, false},
          {4, MT_UNUSED, 3, false, false}},
         3},
        {MAIN_MIX_MODE_LR_M, false, {{3, MT_MAIN_MONO, 2, false, false}, {4, MT_UNUSED, 3, false, false}}, 3},
        {MAIN_MIX_MODE_LCR, true, {{3, MT_MAIN_CENTRE, 2, false, false}, {5, MT_PAFL_LEFT, 0, true, true}}, 3},
        {MAIN_MIX_MODE_5_1,
         true,
         {{3, MT_MAIN_CENTRE, 2, false, false},
          {4, MT_MAIN_LFE, 3, false, true},
          {5, MT_MAIN_SURROUND_LEFT, 4, true, true},
          {6, MT_MAIN_SURROUND_RIGHT, 5, true, false},
          {7, MT_PAFL_LEFT, 0, true, true}},
         6},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mMode));
        auto rack = std::make_unique<cMixMixerTestRack>(
            sMixerConfigurationSettings{1, 0, 0, 0, 0, 0, c.mMode, c.mPaired, 0, 0, 1});
        ExpectMixes(*rack, c.mMains);
        EXPECT_EQ(rack->Mixer().GetLayout().mActiveMains, c.mActive);
    }

    auto unknown = std::make_unique<cMixMixerTestRack>(
        sMixerConfigurationSettings{1, 0, 0, 0, 0, 0, eMainMixMode(7), true, 0, 0, 1});
    EXPECT_GE(unknown->mSystem.Log().CountErrorsExactly("Unknown Main Mix Mode"), 1);
    ExpectMixes(*unknown, {{1, MT_PAFL_LEFT, 0, true, true}});
}

// One parameter of the table: its method for a mix and the check of the value it carries.
struct sParameterCase
{
    const char* mName;
    std::function<UWORD(UBYTE)> mMethod;
    std::vector<UBYTE> mPayload;
    std::function<bool(const sMixAttributes&)> mStored;
};

TEST(MixMixerModel, EveryParameterIsAnsweredForEveryBusType)
{
    auto rack = std::make_unique<cMixMixerTestRack>();
    constexpr UBYTE stereoAux = 9;
    constexpr UBYTE stereoMatrix = 18;
    const std::vector<sParameterCase> cases = {
        {"mix gain", [](UBYTE m) { return UWORD(0x2000 + m); }, {0x80, 0x00},
         [](const sMixAttributes& a) { return a.mMixGain.current == 0; }},
        {"mute", [](UBYTE m) { return UWORD(0x2040 + m); }, {1}, [](const sMixAttributes& a) { return a.mMute; }},
        {"main on", [](UBYTE m) { return UWORD(0x2080 + m); }, {1}, [](const sMixAttributes& a) { return a.mMainOn; }},
        {"main mono on", [](UBYTE m) { return UWORD(0x20C0 + m); }, {1},
         [](const sMixAttributes& a) { return a.mMainMonoOn; }},
        {"image control 1", [](UBYTE m) { return UWORD(0x2100 + m); }, {0, 10},
         [](const sMixAttributes& a) { return a.mImageControl1.current == 0x0A00; }},
        {"image control 2", [](UBYTE m) { return UWORD(0x2140 + m); }, {0, 20},
         [](const sMixAttributes& a) { return a.mImageControl2.current == 0x1400; }},
        {"LCR mode", [](UBYTE m) { return UWORD(0x2180 + m); }, {2},
         [](const sMixAttributes& a) { return a.mLCRMode == LCR_MODE_LCR_PLUS; }},
        {"divergence", [](UBYTE m) { return UWORD(0x21C0 + m); }, {0, 30},
         [](const sMixAttributes& a) { return a.mDivergence == 0x1E00; }},
        {"LFE send", [](UBYTE m) { return UWORD(0x2200 + m); }, {0x80, 0x00},
         [](const sMixAttributes& a) { return a.mLFESend == 0; }},
        {"non-LFE level", [](UBYTE m) { return UWORD(0x2240 + m); }, {0x7F, 0x00},
         [](const sMixAttributes& a) { return a.mNonLFELevel == -256; }},
        {"aux on", [](UBYTE m) { return UWORD(0x2280 + 64 * m + stereoAux); }, {0},
         [](const sMixAttributes& a) { return !a.mAuxOn[stereoAux]; }},
        {"aux pre", [](UBYTE m) { return UWORD(0x3280 + 64 * m + stereoAux); }, {1},
         [](const sMixAttributes& a) { return a.mAuxPre[stereoAux]; }},
        {"aux gain", [](UBYTE m) { return UWORD(0x4280 + 64 * m + stereoAux); }, {0x7E, 0x00},
         [](const sMixAttributes& a) { return a.mAuxGain[stereoAux].current == -512; }},
        {"aux pan", [](UBYTE m) { return UWORD(0x5280 + 64 * m + stereoAux); }, {0, 5},
         [](const sMixAttributes& a) { return a.mAuxPan[stereoAux].current == 0x0500; }},
        {"matrix on", [](UBYTE m) { return UWORD(0x6280 + 64 * m + stereoMatrix); }, {0},
         [](const sMixAttributes& a) { return !a.mMatrixOn[stereoMatrix]; }},
        {"matrix pre", [](UBYTE m) { return UWORD(0x7280 + 64 * m + stereoMatrix); }, {1},
         [](const sMixAttributes& a) { return a.mMatrixPre[stereoMatrix]; }},
        {"matrix gain", [](UBYTE m) { return UWORD(0x8280 + 64 * m + stereoMatrix); }, {0x7D, 0x00},
         [](const sMixAttributes& a) { return a.mMatrixGain[stereoMatrix].current == -768; }},
        {"matrix pan", [](UBYTE m) { return UWORD(0x9280 + 64 * m + stereoMatrix); }, {0, 70},
         [](const sMixAttributes& a) { return a.mMatrixPan[stereoMatrix].current == 0x4600; }},
        {"listen on bus 1", [](UBYTE m) { return UWORD(0xA280 + 10 * m + 1); }, {1},
         [](const sMixAttributes& a) { return a.mPAFL[1]; }},
        {"control group 3", [](UBYTE m) { return UWORD(0xA500 + 64 * 3 + m); }, {1},
         [](const sMixAttributes& a) { return a.mDCAAssign[3]; }},
        {"wedge", [](UBYTE m) { return UWORD(0xADB8 + m); }, {2}, [](const sMixAttributes& a) { return a.mWedgeSwitch; }},
        {"IEM", [](UBYTE m) { return UWORD(0xADF8 + m); }, {1}, [](const sMixAttributes& a) { return a.mIEMSwitch; }},
        {"output balance", [](UBYTE m) { return UWORD(0xAF38 + m); }, {0, 60},
         [](const sMixAttributes& a) { return a.mOutputBalance == 60; }},
    };
    // One mix of every type: mono and stereo groups (both halves), FX sends, auxes, mains,
    // PAFL, matrices and an unused mix.
    const std::vector<UBYTE> mixes = {0, 2, 3, 4, 5, 7, 9, 11, 12, 13, 17, 18, 19, 40};
    for (const sParameterCase& c : cases) {
        for (UBYTE mix : mixes)
            rack->Watch(c.mMethod(mix));
    }
    for (const sParameterCase& c : cases) {
        for (UBYTE mix : mixes) {
            SCOPED_TRACE(std::string(c.mName) + " of mix " + std::to_string(mix));
            const UWORD method = c.mMethod(mix);
            rack->mListener.ClearReceived();
            cKVNetMessage message(UWORD(c.mPayload.size()));
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = rack->Mixer().GetHandle();
            message.mSource = INVALID_HANDLE;
            message.mMethod = method;
            message.SetDataBufferBytes(c.mPayload.data(), int(c.mPayload.size()), 0);
            SyscallSendMessage(message);
            rack->mSystem.DeliverAll();
            EXPECT_TRUE(c.mStored(rack->Mix(mix)));
            const auto sent = rack->Sent(method);
            ASSERT_FALSE(sent.empty()) << "the message is passed on to linked objects";
            EXPECT_EQ(sent.back(), c.mPayload);
        }
    }
    EXPECT_EQ(rack->mSystem.Log().ErrorCount(), 0) << "the wedge switch takes 2 as on without a trace";
}

TEST(MixMixerModel, NewLinksAreAnsweredInTheParameterForm)
{
    auto rack = std::make_unique<cMixMixerTestRack>();
    rack->SendGain(0x2000 + 0, -512);
    rack->Send(0x2080 + 0, {1});
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mAnswer;
    };
    const std::vector<sCase> cases = {
        {UWORD(0x1000 + 0 + 64 * 11), {0x7A, 0x00}}, // group 0 into main left: -2 dB - 4 dB
        {0x2000, {0x7E, 0x00}},
        {0x2040, {0}},
        {0x2080, {1}},
        {0x2100, {0, 37}},
        {0x2140, {0, 0}},
        {0x2180, {1}},
        {0x21C0, {0, 74}},
        {0x2200, {0, 0}},
        {0x2240, {0x80, 0x00}},
        {UWORD(0x2280 + 5), {1}},
        {UWORD(0x4280 + 5), {0, 0}},
        {UWORD(0x5280 + 9), {0, 37}},
        {UWORD(0x9280 + 18), {0, 37}},
        {UWORD(0xA280 + 10 * 13 + 0), {0}},
        {UWORD(0xA500 + 64 * 31 + 0), {0}},
        {0xAD00, {0, 0}},
        {0xAD78, {0}},
        {0xADB8, {0}},
        {UWORD(0xAF38 + 2), {0, 37}},
        {UWORD(0x2000 + 13), {0x80, 0x00}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mMethod);
        rack->mListener.ClearReceived();
        rack->Mixer().UpdateNewObject(LOCAL_CONNECTION_ID, rack->mListener.GetHandle(), c.mMethod, c.mMethod);
        rack->mSystem.DeliverAll();
        ASSERT_EQ(rack->Sent(c.mMethod).size(), 1u);
        EXPECT_EQ(rack->Sent(c.mMethod)[0], c.mAnswer);
    }
    rack->Mixer().UpdateNewObject(LOCAL_CONNECTION_ID, rack->mListener.GetHandle(), 0xAE38, 0xAE38);
    EXPECT_EQ(rack->mSystem.Log().CountErrors("UpdateNewObject needs overloading"), 1)
        << "the set-all commands have no value to answer";
}

TEST(MixMixerModel, RecordsSurviveARestartAndANewConfigurationResetsThem)
{
    auto rack = std::make_unique<cMixMixerTestRack>();
    rack->SendGain(0x2000 + 5, -1024);
    rack->Send(0xA500 + 64 * 2 + 5, {1});
    rack->Build();
    EXPECT_EQ(rack->Mix(5).mMixGain.current, -1024) << "the records stay in their storage block";
    EXPECT_TRUE(rack->Mix(5).mDCAAssign[2]);

    rack->Watch(0x2000 + 5);
    rack->Watch(0x2280 + 64 * 0 + 5);
    rack->Watch(0xA280 + 10 * 5 + 0);
    rack->SendGain(0x2000 + 0, 0);
    rack->Send(0x2080 + 0, {1});
    ASSERT_EQ(rack->Mixer().GetRawGain(0, 11), -1024);
    rack->mListener.ClearReceived();

    rack->NewConfiguration({1, 0, 0, 0, 4, 0, MAIN_MIX_MODE_LR, false, 0, 0, 1});
    EXPECT_EQ(rack->Mix(5).mMixGain.current, GAIN_OFF);
    EXPECT_FALSE(rack->Mix(5).mDCAAssign[2]);
    EXPECT_EQ(rack->Mix(5).mMixType, MT_MAIN_LEFT) << "renumbered: one group, four auxes, then the mains";
    for (UBYTE s = 0; s < 64; ++s) {
        for (UBYTE d = 0; d < 64; ++d)
            ASSERT_EQ(rack->Mixer().GetRawGain(s, d), GAIN_OFF) << int(s) << " into " << int(d);
    }
    EXPECT_EQ(rack->Sent(0x2000 + 5), (std::vector<std::vector<UBYTE>>{{0, 0}})) << "every setting is sent once";
    EXPECT_EQ(rack->Sent(0x2280 + 5), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(rack->Sent(0xA280 + 10 * 5), (std::vector<std::vector<UBYTE>>{{0}}));
}

TEST(MixMixerModel, BadInputIsRefusedAndChangesNothing)
{
    auto rack = std::make_unique<cMixMixerTestRack>();
    cRecordingEventLogger& log = rack->mSystem.Log();
    const std::vector<UWORD> watched = {0x2000, 0x2040, 0x2100, 0x2180, 0x21C0, 0x5280 + 9, 0xAF38 + 9, 0xAD78, 0xA280};
    for (UWORD method : watched)
        rack->Watch(method);

    rack->Send(0x2000, {0x80});
    rack->Send(0x2000, {0x80, 0x00, 0x00});
    rack->Send(0x2040, {});
    rack->Send(0x2100, {0, 10, 0, 20});
    rack->Send(0x2100, {0, 75});
    rack->SendPositionFade(0x5280 + 9, 200, 10);
    rack->Send(0x2180, {3});
    rack->Send(0x21C0, {0, 75});
    rack->Send(0xAF38 + 9, {0, 75});
    rack->Send(0xAD78, {1});
    rack->Send(0xA280, {});
    for (UWORD method : watched)
        EXPECT_TRUE(rack->Sent(method).empty()) << "refused message 0x" << std::hex << method << " was passed on";
    const sMixAttributes& a = rack->Mix(0);
    EXPECT_EQ(a.mMixGain.current, GAIN_OFF);
    EXPECT_FALSE(a.mMute);
    EXPECT_EQ(a.mImageControl1.target, 0x2500);
    EXPECT_EQ(a.mAuxPan[9].target, 0x2500);
    EXPECT_EQ(a.mLCRMode, LCR_MODE_LCR);
    EXPECT_EQ(a.mDivergence, 0x4AFF);
    EXPECT_EQ(rack->Mix(9).mOutputBalance, 37);
    EXPECT_EQ(log.CountErrors("payload length 1, expected 2"), 1);
    EXPECT_EQ(log.CountErrors("takes 4 bytes, not 3"), 1);
    EXPECT_EQ(log.CountErrors("payload length 0, expected 1"), 2);
    EXPECT_EQ(log.CountErrors("takes 6 bytes, not 4"), 1);
    EXPECT_EQ(log.CountErrors("position 75 is beyond 74"), 1);
    EXPECT_EQ(log.CountErrors("position 200 is beyond 74"), 1);
    EXPECT_EQ(log.CountErrors("Unknown LCR mode 3"), 1);
    EXPECT_EQ(log.CountErrors("Divergence position 75"), 1);
    EXPECT_EQ(log.CountErrors("Output balance 75"), 1);
    EXPECT_EQ(log.CountErrors("is sent only"), 1);

    log.Clear();
    rack->Send(0xAF78, {1});
    EXPECT_EQ(log.CountErrors("Unknown Method: 44920"), 1) << "one past the last parameter";

    cMixMixer& mixer = rack->Mixer();
    log.Clear();
    mixer.SetDCAGroupGain(32, 0);
    mixer.SetDCAGroupMute(40, true);
    mixer.SetDCAGroupPAFLState(32, 0, true);
    mixer.SetDCAGroupPAFLState(0, 10, true);
    mixer.CancelPAFLs(10, true);
    mixer.SetOutputAFLMode(false, 10);
    mixer.SetInputAFLMode(true, 255);
    mixer.MutePAFLBuss(true, 12);
    mixer.SetDefaultMainPAFL(10, true);
    mixer.StashAndClearMixPAFLS(10);
    mixer.RestoreMixPAFLS(10);
    mixer.SyncMainGain(64, 0);
    mixer.SyncAuxPans(0, 200);
    mixer.MIDISetMixGain(64, 0x8000);
    mixer.MIDISetAuxGain(0, 64, 0x8000);
    mixer.MIDISetDCAGroupAssign(32, 0, true);
    mixer.SetRawGain(64, 0, 0);
    mixer.SetThisMixsGains(64);
    mixer.SetMixGain(64);
    EXPECT_EQ(mixer.CalculateGain(0, 64, 0), GAIN_OFF);
    EXPECT_EQ(mixer.GetRawGain(0, 64), GAIN_OFF);
    EXPECT_FALSE(mixer.IsPAFLActive(64, 0));
    EXPECT_FALSE(mixer.AreAnyMixesInDCAGroup(32));
    EXPECT_EQ(log.ErrorCount(), 22) << "every refused call is reported";
    EXPECT_EQ(rack->mDriver->GetMixSourcePoint(64), MMSSI_MIX);
}

} // namespace
