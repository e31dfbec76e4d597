#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

namespace {

class FXGlobalTapTempoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddListener(mSystem, mRack.TapTempo(), cFXGlobalTapTempo::kTimeMethod, mScreen, 0x1000, false);
    }

    void SendTime(UWORD ms)
    {
        mScreen.ClearReceived();
        PostToObject(mSystem, mRack.TapTempo(), cFXGlobalTapTempo::kTimeMethod, FXWord(ms), mScreen.GetHandle());
    }

    std::vector<UWORD> Echoes()
    {
        std::vector<UWORD> values;
        for (const cKVNetMessage& message : mScreen.ReceivedWithMethod(0x1000))
            values.push_back(message.GetDataBufferUWORD(0));
        return values;
    }

    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
    cRecordingNetObject mScreen{"Tap Screen", 4};
};

TEST_F(FXGlobalTapTempoTest, FreshStorageStartsAtFiveHundredMilliseconds)
{
    EXPECT_EQ(mRack.TapTempo().GetGlobalMs(), 500);
    EXPECT_EQ(mRack.MonitorCore().GetLastYMemWord(0x1200), 48000u);
    EXPECT_EQ(mRack.MonitorCore().GetLastYMemWord(0x1201), 48000u);
}

TEST_F(FXGlobalTapTempoTest, TimesAreHeldToTheirLimitsAndEchoedToTheSender)
{
    struct sCase
    {
        UWORD mSent;
        UWORD mStored;
        std::vector<UWORD> mEchoed;
    };
    const sCase cases[] = {
        {1, 5, {5}}, {3000, 2700, {2700}}, {2700, 2700, {}}, {250, 250, {}}, {0, 5, {5}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mSent);
        SendTime(c.mSent);
        EXPECT_EQ(mRack.TapTempo().GetGlobalMs(), c.mStored);
        EXPECT_EQ(mRack.MonitorCore().GetLastYMemWord(0x1200), 96u * c.mStored);
        EXPECT_EQ(Echoes(), c.mEchoed);
    }
}

TEST_F(FXGlobalTapTempoTest, RecordsAreHeldToTheSameLimits)
{
    for (UWORD sent : {UWORD(1), UWORD(65535)}) {
        PostToObject(mSystem, mRack.TapTempo(), M_ALL_SET_CURRENT_STORE, {UBYTE(sent >> 8), UBYTE(sent), 1});
        const UWORD expected = sent < 5 ? 5 : 2700;
        EXPECT_EQ(mRack.TapTempo().GetGlobalMs(), expected);
        EXPECT_EQ(mRack.MonitorCore().GetLastYMemWord(0x1201), 96u * expected);
    }
    EXPECT_TRUE(mRack.TapTempo().GetFlag());
    const auto reply = LastReplyOf(RequestFromObject(mSystem, mRack.TapTempo(), M_ALL_GET_CURRENT_STORE, {}, mScreen));
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{0x0A, 0x8C, 1}));
    // A short record changes nothing.
    PostToObject(mSystem, mRack.TapTempo(), M_ALL_SET_CURRENT_STORE, {0, 100});
    EXPECT_EQ(mRack.TapTempo().GetGlobalMs(), 2700);
}

TEST_F(FXGlobalTapTempoTest, TrackingAnswersTheRecordAfterAnyChange)
{
    PostToObject(mSystem, mRack.TapTempo(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(LastReplyOf(RequestFromObject(mSystem, mRack.TapTempo(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mScreen))
                  .first,
              M_REPLY_FAIL);
    PostToObject(mSystem, mRack.TapTempo(), cFXGlobalTapTempo::kFlagMethod, {1});
    EXPECT_EQ(LastReplyOf(RequestFromObject(mSystem, mRack.TapTempo(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mScreen))
                  .first,
              M_REPLY_OK);
}

TEST_F(FXGlobalTapTempoTest, TheTimeSurvivesARestart)
{
    SendTime(1234);
    mRack.Rebuild();
    EXPECT_EQ(mRack.TapTempo().GetGlobalMs(), 1234);
    EXPECT_EQ(mRack.MonitorCore().GetLastYMemWord(0x1200), 96u * 1234);
}

} // namespace
