#include "KVNet/Core/ContinuousController.h"
#include "Surface/Core/Hardware/RotaryDriver.h"
#include "Surface/Core/Hardware/RotaryUSBDriver.h"
#include "tests/Surface/Core/Hardware/SurfaceBoard.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RotaryTest : public ::testing::Test
{
protected:
    explicit RotaryTest(eUnitType type = UNIT_TYPE_VARO_A)
        : mSurface(type)
        , mRotaries(mSurface.mLayout, mSurface.mUSB, *mSurface.mBoard)
    {
        mSurface.mSystem.DeliverAll();
    }

    UWORD Value(const char* name) const
    {
        return static_cast<cContinuousController*>(mSurface.Object(name))->GetValue();
    }
    void Set(const char* name, UWORD value)
    {
        PostToObject(mSurface.mSystem, *mSurface.Object(name), PARAMETER_BASE, {UBYTE(value >> 8), UBYTE(value)});
    }
    void Turn(UBYTE encoder, int detents)
    {
        mRotaries.AddRotaryDetents(encoder, detents);
        mSurface.mSystem.Tick();
    }

    cSurfaceBoard mSurface;
    cRotaryUSBDriver mRotaries;
};

TEST(RotaryStepTest, TheStepScalesWithTheRange)
{
    EXPECT_EQ(RotaryStep(0xFFFF), 256);
    EXPECT_EQ(RotaryStep(74), 1);
    EXPECT_EQ(RotaryStep(0x8A00 - 0x5800), 150);
    EXPECT_EQ(RotaryStep(21803), 256);
    EXPECT_EQ(RotaryStep(21802), 255);
    EXPECT_EQ(RotaryStep(0), 1);
}

// Detents move the value by the range's step, clamped at both ends; the touch-screen rotaries
// also pass the detents on.
TEST_F(RotaryTest, DetentsMoveValuesWithinTheirRanges)
{
    mSurface.mSystem.Tick();
    // The channel rotary of strip 1 (encoder 42), function 1 (index 0): -24 to +24 dB.
    Turn(42, 3);
    EXPECT_EQ(Value("Control Surface Channel Rotary 01 - Child 01"), 0x6800 + 3 * RotaryStep(0x3000));
    Turn(42, -128);
    Turn(42, -128);
    EXPECT_EQ(Value("Control Surface Channel Rotary 01 - Child 01"), 0x6800);
    // Function 3 reads 0 at its minimum.
    PostToObject(mSurface.mSystem, *mSurface.Object("Control Surface Encoder Function Switch Manager"), PARAMETER_BASE,
                 {2});
    Turn(42, -5);
    EXPECT_EQ(Value("Control Surface Channel Rotary 01 - Child 03"), 0);
    Turn(42, 1);
    EXPECT_EQ(Value("Control Surface Channel Rotary 01 - Child 03"), 0x5800 + 150);

    // A soft rotary: full range, step 256, and the detents as 0x1004.
    cRecordingNetObject deltas("Delta Listener", 1);
    AddListener(mSurface.mSystem, *mSurface.Object("Control Surface Settings Soft Upper 1 Rotary"), PARAMETER_BASE + 4,
                deltas, PARAMETER_BASE, false);
    Turn(3, 2);
    EXPECT_EQ(Value("Control Surface Settings Soft Upper 1 Rotary"), 512);
    ASSERT_EQ(deltas.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(deltas.ReceivedWithMethod(PARAMETER_BASE)[0]), (std::vector<UBYTE>{0, 2}));
    Set("Control Surface Settings Soft Upper 1 Rotary", 0xFFF0);
    Turn(3, 1);
    EXPECT_EQ(Value("Control Surface Settings Soft Upper 1 Rotary"), 0xFFFF);
}

TEST_F(RotaryTest, DetentsTurnedWhileDisabledAreDropped)
{
    mSurface.mSystem.Tick();
    const char* gain = "Control Surface Preamp Gain Rotary";
    EXPECT_EQ(Value(gain), 0x8500) << "the processing rotaries start disabled at their minimum";
    Turn(26, 4);
    EXPECT_EQ(Value(gain), 0x8500);
    mRotaries.EnablePreAmpGainControl(true);
    mRotaries.AddRotaryDetents(26, 4);
    mRotaries.EnablePreAmpGainControl(false);
    mRotaries.EnablePreAmpGainControl(true);
    mSurface.mSystem.Tick();
    EXPECT_EQ(Value(gain), 0x8500);
    Turn(26, 1);
    EXPECT_EQ(Value(gain), 0x8500 + RotaryStep(0xBC00 - 0x8500));

    // Enabling the PEQ leaves the LF and HF gains to their own enables.
    mRotaries.EnablePEQControls(true);
    Turn(23, 1);
    Turn(18, 1);
    EXPECT_EQ(Value("Control Surface PEQ LF Gain Rotary"), 0x7100);
    EXPECT_EQ(Value("Control Surface PEQ LM Gain Rotary"), 0x7100 + RotaryStep(0x1E00));
}

// A disabled soft rotary still reports its turns (the screen asks for them) and clears them as
// read; only its value stays put until it is enabled.
TEST_F(RotaryTest, ADisabledDeltaRotaryReportsItsTurnsButKeepsItsValue)
{
    cRotaryWithDeltaDriver rotary("Disabled Soft Rotary", 0, 0xFFFF, mRotaries, 3, false);
    const UWORD start = rotary.ReadControllerValue();
    mRotaries.AddRotaryDetents(3, 2);
    EXPECT_EQ(rotary.ReadControllerDelta(), 2);
    EXPECT_EQ(rotary.ReadControllerValue(), start);
    EXPECT_EQ(rotary.ReadControllerDelta(), 0);
    rotary.SetEnabled(true);
    mRotaries.AddRotaryDetents(3, 1);
    EXPECT_EQ(rotary.ReadControllerDelta(), 1);
    EXPECT_EQ(rotary.ReadControllerValue(), UWORD(start + 256));
}

// The rotaries rest between turns: detents arriving wake the controller that reads the encoder,
// and the turn still moves its value on the next tick. A channel rotary's children rest until
// theirs is selected.
TEST_F(RotaryTest, RotariesRestUntilDetentsArrive)
{
    auto resting = [this](const char* name) { return mSurface.Object(name)->IsRestingFromTicks(); };
    mRotaries.EnablePreAmpGainControl(true);
    mSurface.mSystem.Tick(2);
    const struct
    {
        const char* mName;
        UBYTE mEncoder;
        UWORD mMoved;
    } cases[] = {
        {"Control Surface Preamp Gain Rotary", 26, UWORD(0x8500 + RotaryStep(0xBC00 - 0x8500))},
        {"Control Surface Settings Soft Upper 1 Rotary", 3, 256},
        {"Control Surface Channel Rotary 01 - Child 01", 42, UWORD(0x6800 + 16 * RotaryStep(0x3000) + RotaryStep(0x3000))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        EXPECT_TRUE(resting(c.mName));
        if (c.mEncoder == 42)
            Set(c.mName, UWORD(0x6800 + 16 * RotaryStep(0x3000)));
        mSurface.mSystem.Tick();
        EXPECT_TRUE(resting(c.mName));
        Turn(c.mEncoder, 1);
        EXPECT_EQ(Value(c.mName), c.mMoved);
        mSurface.mSystem.Tick();
        EXPECT_TRUE(resting(c.mName));
    }

    // Function 3 rests while function 1 is selected, and takes the rotary once it is chosen.
    const char* third = "Control Surface Channel Rotary 01 - Child 03";
    EXPECT_TRUE(resting(third));
    PostToObject(mSurface.mSystem, *mSurface.Object("Control Surface Encoder Function Switch Manager"), PARAMETER_BASE,
                 {2});
    Turn(42, 1);
    EXPECT_EQ(Value(third), 0x5800 + 150);
    mSurface.mSystem.Tick();
    EXPECT_TRUE(resting(third));
}

// The touch screen learns whether anything listens to its rotary.
TEST_F(RotaryTest, ATouchScreenRotaryTellsWhetherItIsWatched)
{
    cNetObject* rotary = mSurface.Object("Control Surface Processing TFT Rotary");
    cRecordingNetObject led("Watch Listener", 1);
    cRecordingNetObject page("Page", 2);
    AddListener(mSurface.mSystem, *rotary, PARAMETER_BASE + 5, led, PARAMETER_BASE, false);
    mSurface.mSystem.Tick(2);
    EXPECT_TRUE(led.ReceivedWithMethod(PARAMETER_BASE).empty());
    AddListener(mSurface.mSystem, *rotary, PARAMETER_BASE, page, PARAMETER_BASE, false);
    AddListener(mSurface.mSystem, *rotary, PARAMETER_BASE + 4, page, PARAMETER_BASE + 1, false);
    mSurface.mSystem.Tick();
    for (UWORD method : {PARAMETER_BASE, UWORD(PARAMETER_BASE + 4)}) {
        cKVNetMessage remove(INFORM_LIST_PAYLOAD_LENGTH);
        remove.mConnectionId = LOCAL_CONNECTION_ID;
        remove.mDestination = rotary->GetHandle();
        remove.mSource = page.GetHandle();
        remove.mMethod = M_OBJECT_REMOVE_FROM_INFORM_LIST;
        remove.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
        remove.SetDataBufferUWORD(page.GetHandle(), 2);
        remove.SetDataBufferUWORD(method == PARAMETER_BASE ? PARAMETER_BASE : UWORD(PARAMETER_BASE + 1), 4);
        remove.SetDataBufferUWORD(method, 6);
        SyscallSendMessage(remove);
    }
    mSurface.mSystem.Tick();
    std::vector<std::vector<UBYTE>> watched;
    for (const cKVNetMessage& message : led.ReceivedWithMethod(PARAMETER_BASE))
        watched.push_back(PayloadOf(message));
    EXPECT_EQ(watched, (std::vector<std::vector<UBYTE>>{{1}, {0}}));
}

} // namespace

namespace {

// A touch-screen rotary rests between turns and link changes: a turn still reaches its links on
// the tick after (its deltas are held one tick), and a link made is counted on the next tick and
// told as the rotary being watched.
TEST_F(RotaryTest, TheScreenRotariesRestUntilTurnedOrLinked)
{
    cKVNetTestSystem& system = mSurface.mSystem;
    const cNetObject& rotary = *mSurface.Object("Control Surface Processing TFT Rotary");
    cRecordingNetObject watch("Watch Listener", 1);
    AddListener(system, rotary, cContinuousControllerWithDeltaAndInformWatch::kWatchedParameter, watch, PARAMETER_BASE,
                false);
    system.Tick(2);
    EXPECT_TRUE(rotary.IsRestingFromTicks());
    EXPECT_TRUE(watch.ReceivedWithMethod(PARAMETER_BASE).empty());

    cRecordingNetObject deltas("Delta Listener", 1);
    AddListener(system, rotary, PARAMETER_BASE + 4, deltas, PARAMETER_BASE, false);
    system.Tick();
    ASSERT_EQ(watch.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(watch.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{1});
    system.Tick();
    EXPECT_TRUE(rotary.IsRestingFromTicks());

    Turn(9, 1);
    system.Tick();
    ASSERT_EQ(deltas.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(deltas.ReceivedWithMethod(PARAMETER_BASE)[0]), (std::vector<UBYTE>{0, 1}));
    system.Tick();
    EXPECT_TRUE(rotary.IsRestingFromTicks());
}

} // namespace
