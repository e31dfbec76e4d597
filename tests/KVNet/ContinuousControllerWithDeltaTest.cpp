#include "KVNet/Core/ContinuousControllerWithDelta.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace {

// An endless encoder that turns by a scripted amount each tick and counts an absolute value
// along with it.
class cFakeEncoderDriver : public cContinuousControllerWithDeltaDriver
{
public:
    explicit cFakeEncoderDriver(const char* name, bool createObject = true)
        : cContinuousControllerWithDeltaDriver(name, 0, 1000, false, createObject)
    {
    }

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return mPosition; }
    void WriteControllerValue(UWORD value) override { mPosition = ClampValue(value); }
    SWORD ReadControllerDelta() override
    {
        if (mTurns.empty())
            return 0;
        const SWORD delta = mTurns.front();
        mTurns.pop_front();
        mPosition = ClampValue(mPosition + delta);
        return delta;
    }
    void WriteControllerDelta(SWORD delta) override { mReceivedDeltas.push_back(delta); }

    cContinuousControllerWithDelta& Object() { return *static_cast<cContinuousControllerWithDelta*>(GetController()); }

    UWORD mPosition = 500;
    std::deque<SWORD> mTurns;
    std::vector<SWORD> mReceivedDeltas;
};

class ContinuousControllerWithDeltaTest : public ::testing::Test
{
protected:
    // The deltas the links heard, with the tick (from 1) on which each went out.
    std::vector<std::pair<int, SWORD>> TurnAndCollect(std::initializer_list<SWORD> turns)
    {
        mDriver.mTurns.assign(turns);
        std::vector<std::pair<int, SWORD>> heard;
        for (int tick = 1; tick <= int(turns.size()); ++tick) {
            mListener.ClearReceived();
            mSystem.Tick();
            for (const cKVNetMessage& message : mListener.ReceivedWithMethod(0x1004))
                heard.emplace_back(tick, message.GetDataBufferSWORD(0));
        }
        return heard;
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mListener{"Encoder Listener", 6};
    cFakeEncoderDriver mDriver{"Test Encoder"};
};

TEST_F(ContinuousControllerWithDeltaTest, EveryTickWithMovementReportsItsDeltaBeforeTheValue)
{
    AddListener(mSystem, mDriver.Object(), 0x1004, mListener, 0x1004, false);
    AddListener(mSystem, mDriver.Object(), 0x1000, mListener, 0x1000, false);
    using tHeard = std::vector<std::pair<int, SWORD>>;
    EXPECT_EQ(TurnAndCollect({0, 1, 0, -3}), (tHeard{{2, 1}, {4, -3}}));

    mDriver.mTurns.assign({7});
    mListener.ClearReceived();
    mSystem.Tick();
    const std::vector<cKVNetMessage> received = mListener.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mMethod, 0x1004);
    EXPECT_EQ(PayloadOf(received[0]), (std::vector<UBYTE>{0, 7}));
    EXPECT_EQ(received[1].mMethod, 0x1000);
    EXPECT_EQ(received[1].GetDataBufferUWORD(0), 505);
}

TEST_F(ContinuousControllerWithDeltaTest, SlowGenerationSumsPairsOfTicks)
{
    AddListener(mSystem, mDriver.Object(), 0x1004, mListener, 0x1004, false);
    mDriver.UseSlowDeltaGeneration();
    EXPECT_TRUE(mDriver.Object().GetSlowDeltaGeneration());

    using tHeard = std::vector<std::pair<int, SWORD>>;
    struct sCase
    {
        const char* mWhat;
        std::initializer_list<SWORD> mTurns;
        tHeard mHeard;
    };
    const sCase cases[] = {
        {"a lone tick's move goes out one tick late", {1, 0, 2, 3}, {{2, 1}, {4, 5}}},
        {"still ticks hold nothing", {0, 0, -4, 0}, {{4, -4}}},
        {"moves that cancel send nothing", {4, -4, 0, 0}, {}},
        {"a sum beyond 16 bits stops at the end", {30000, 30000, -30000, -30000}, {{2, 32767}, {4, -32768}}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        EXPECT_EQ(TurnAndCollect(c.mTurns), c.mHeard);
    }
}

TEST_F(ContinuousControllerWithDeltaTest, ReceivedDeltaGoesToTheDriverAndIsPassedOn)
{
    AddListener(mSystem, mDriver.Object(), 0x1004, mListener, 0x1004, false);
    SendParameterBytes(mSystem, mDriver.Object(), 0x1004, {0xFF, 0xFE});
    EXPECT_EQ(mDriver.mReceivedDeltas, std::vector<SWORD>{-2});
    ASSERT_EQ(mListener.ReceivedWithMethod(0x1004).size(), 1u);
    EXPECT_EQ(PayloadOf(mListener.ReceivedWithMethod(0x1004)[0]), (std::vector<UBYTE>{0xFF, 0xFE}));

    SendParameterBytes(mSystem, mDriver.Object(), 0x1004, {0x05});
    EXPECT_EQ(mSystem.Log().CountErrors("Method 0x1004 of \"Test Encoder\" refused: payload length 1, expected 2"), 1);
    EXPECT_EQ(mDriver.mReceivedDeltas.size(), 1u);
    EXPECT_EQ(mListener.ReceivedWithMethod(0x1004).size(), 1u);

    SendParameterBytes(mSystem, mDriver.Object(), 0x1000, {0x01, 0x00});
    EXPECT_EQ(mDriver.mPosition, 256) << "still a controller";
}

TEST_F(ContinuousControllerWithDeltaTest, SlowGenerationNeedsAnObject)
{
    cFakeEncoderDriver nameless("Never Created Encoder", false);
    nameless.UseSlowDeltaGeneration();
    EXPECT_EQ(mSystem.Log().CountErrors("Audio object not created!"), 1);
}

} // namespace
