#include "KVNet/Core/MultiContinuousControllerDriverBase.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SwitchObject.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The rotary of a channel strip shared by three controls, all enabled but the last.
class cFakeRotary : public cMultiContinuousControllerDriverBase
{
public:
    cFakeRotary(const char* name, const char* selectorPath)
        : cMultiContinuousControllerDriverBase(name, 3, selectorPath)
    {
        for (UBYTE child = 0; child < 3; ++child) {
            static const char* const controls[] = {" Gain", " Pan", " Width"};
            CreateChild(child, (std::string(name) + controls[child]).c_str());
        }
        SetEnabled(0, true);
        SetEnabled(1, true);
    }
    ~cFakeRotary() override { Unregister(); }

    SBYTE GetRotaryDelta() override
    {
        ++mDeltaReads;
        const SBYTE detents = mDetents;
        mDetents = 0;
        return detents;
    }

    using cMultiContinuousControllerDriverBase::CreateChild;

    cContinuousController& ChildObject(UBYTE child) { return *GetChild(child)->GetController(); }

    SBYTE mDetents = 0;
    int mDeltaReads = 0;
};

// The selector: a switch whose state says which control the rotary moves.
class cFakeSelectorDriver : public cSwitchBaseDriver
{
public:
    cFakeSelectorDriver()
        : cSwitchBaseDriver("Rotary Selector")
    {
    }
    UBYTE ReadSwitch() override { return mState; }
    void WriteSwitch(UBYTE state) override { mState = state; }
    UBYTE mState = 0;
};

class MultiContinuousControllerTest : public ::testing::Test
{
protected:
    MultiContinuousControllerTest()
    {
        for (UBYTE child = 0; child < 3; ++child)
            AddListener(mSystem, mRotary.ChildObject(child), 0x1000, mListener, UWORD(0x1000 + child), false);
        mRotary.SetRange(1, 0, 10, false);
        mRotary.SetRange(2, 0, 255, false);
        mSystem.Tick();
    }

    void Select(UBYTE child) { SendParameterBytes(mSystem, mRotary, 0x1000, {child}); }
    // What each child's links last heard, -1 where they heard nothing.
    std::vector<int> LastHeard() const
    {
        std::vector<int> heard;
        for (UWORD method = 0x1000; method < 0x1003; ++method) {
            const std::vector<cKVNetMessage> messages = mListener.ReceivedWithMethod(method);
            heard.push_back(messages.empty() ? -1 : messages.back().GetDataBufferUWORD(0));
        }
        return heard;
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mListener{"Rotary Listener", 4};
    cFakeRotary mRotary{"Test Rotary", nullptr};
};

TEST_F(MultiContinuousControllerTest, OnlyTheSelectedChildTakesTheRotaryScaledToItsRange)
{
    const int readsBefore = mRotary.mDeltaReads;
    mRotary.mDetents = 2;
    mSystem.Tick();
    EXPECT_EQ(LastHeard(), (std::vector<int>{512, -1, -1})) << "a full range moves 256 per detent";
    EXPECT_EQ(mRotary.mDeltaReads, readsBefore + 1) << "one read per tick, by the selected child";

    Select(1);
    mRotary.mDetents = 3;
    mSystem.Tick();
    EXPECT_EQ(LastHeard(), (std::vector<int>{512, 3, -1}));
    mRotary.mDetents = 100;
    mSystem.Tick();
    EXPECT_EQ(LastHeard(), (std::vector<int>{512, 10, -1})) << "held at the top of the range";
    mRotary.mDetents = -128;
    mSystem.Tick();
    EXPECT_EQ(LastHeard(), (std::vector<int>{512, 0, -1}));
    EXPECT_EQ(mRotary.mDeltaReads, readsBefore + 4);
}

TEST_F(MultiContinuousControllerTest, SelectedButDisabledChildDropsTheMovement)
{
    Select(2);
    mRotary.mDetents = 4;
    mSystem.Tick();
    EXPECT_EQ(LastHeard(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(mRotary.mDetents, 0) << "read and dropped";

    mRotary.SetEnabled(2, true);
    mSystem.Tick();
    EXPECT_EQ(LastHeard(), (std::vector<int>{-1, -1, -1}));
    mRotary.mDetents = 1;
    mSystem.Tick();
    EXPECT_EQ(LastHeard(), (std::vector<int>{-1, -1, 3})) << "a range of 255 moves 3 per detent";
}

TEST_F(MultiContinuousControllerTest, ScaleFactorFollowsTheSpan)
{
    struct sCase
    {
        UWORD mMinimum, mMaximum;
        UWORD mFactor;
    };
    for (const sCase& c : {sCase{0, 0xFFFF, 256}, sCase{0, 21845, 256}, sCase{0, 21800, 255}, sCase{0, 255, 3},
                           sCase{1000, 1255, 3}, sCase{0, 42, 1}, sCase{0, 10, 1}, sCase{500, 400, 1}}) {
        mRotary.SetRange(0, c.mMinimum, c.mMaximum, false);
        EXPECT_EQ(mRotary.GetChild(0)->GetRotaryScaleFactor(), c.mFactor) << c.mMinimum << " to " << c.mMaximum;
    }
    SendParameterBytes(mSystem, mRotary.ChildObject(0), 0x1002, {0, 0, 0, 10, 0});
    EXPECT_EQ(mRotary.GetChild(0)->GetRotaryScaleFactor(), 1) << "a range message recomputes it too";
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(MultiContinuousControllerTest, LevelTypeChildSendsItsMinimumAsZero)
{
    mRotary.SetRange(0, 100, 1000, true);
    SendParameterBytes(mSystem, mRotary.ChildObject(0), 0x1000, {0x00, 0x00});
    EXPECT_EQ(mRotary.GetChild(0)->GetValue(), 100);
    EXPECT_EQ(mRotary.ChildObject(0).GetValue(), 0);

    mRotary.mDetents = 1;
    mSystem.Tick();
    EXPECT_EQ(LastHeard()[0], 111) << "span 900 moves 11 per detent";
    mRotary.mDetents = -1;
    mSystem.Tick();
    EXPECT_EQ(LastHeard()[0], 0);
}

TEST_F(MultiContinuousControllerTest, ValueMessageLeavesPendingRotaryMovementForTheTick)
{
    mRotary.SetRange(0, 0, 1000, false);
    mRotary.mDetents = 2;
    const int readsBefore = mRotary.mDeltaReads;
    SendParameterBytes(mSystem, mRotary.ChildObject(0), 0x1000, {0x01, 0xF4});
    EXPECT_EQ(mRotary.ChildObject(0).GetValue(), 500);
    EXPECT_EQ(mRotary.mDeltaReads, readsBefore);

    mSystem.Tick();
    EXPECT_EQ(LastHeard()[0], 524) << "the turn is applied to the new value and reported";
}

TEST_F(MultiContinuousControllerTest, SelectorLinkChoosesTheChild)
{
    cFakeSelectorDriver selector;
    selector.mState = 1;
    mRotary.CreateAssignments("Rotary Selector");
    mSystem.DeliverAll();
    EXPECT_EQ(mRotary.GetSelectedChild(), 1) << "synchronised from the selector";

    selector.mState = 0;
    mSystem.Tick();
    EXPECT_EQ(mRotary.GetSelectedChild(), 0);
    mRotary.mDetents = 1;
    mSystem.Tick();
    EXPECT_EQ(LastHeard(), (std::vector<int>{256, -1, -1}));

    selector.mState = 2;
    mSystem.Tick();
    EXPECT_EQ(mRotary.GetSelectedChild(), 2);
    cFakeRotary linkedAtBirth("Other Rotary", "Rotary Selector");
    mSystem.DeliverAll();
    EXPECT_EQ(linkedAtBirth.GetSelectedChild(), 2);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(MultiContinuousControllerTest, SelectionPastTheChildrenIsKeptAndMovesNoChild)
{
    Select(1);
    Select(3);
    EXPECT_EQ(mRotary.GetSelectedChild(), 3);
    const int readsBefore = mRotary.mDeltaReads;
    mRotary.mDetents = 2;
    mSystem.Tick(2);
    EXPECT_EQ(LastHeard(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(mRotary.mDeltaReads, readsBefore) << "no child reads the rotary";

    Select(1);
    mSystem.Tick();
    EXPECT_EQ(LastHeard(), (std::vector<int>{-1, 2, -1})) << "the child selected again takes the turn";
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(MultiContinuousControllerTest, BadPayloadsAndIndicesAreRefused)
{
    Select(1);
    SendParameterBytes(mSystem, mRotary, 0x1000, {});
    EXPECT_EQ(mRotary.GetSelectedChild(), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Method 0x1000 of \"Test Rotary\" refused: payload length 0, expected 1"), 1);

    mRotary.SetRange(3, 0, 10, false);
    mRotary.SetEnabled(3, true);
    EXPECT_EQ(mRotary.CreateChild(1, "Second Pan"), nullptr);
    EXPECT_EQ(mRotary.CreateChild(3, "Fourth Control"), nullptr);
    EXPECT_EQ(mRotary.ReadControllerValue(3), 0);
    EXPECT_FALSE(mRotary.IsEnabled(3));
    EXPECT_EQ(mSystem.Log().ErrorCount(), 6);

    AddListener(mSystem, mRotary, 0x1000, mListener, 0x1003, true);
    EXPECT_EQ(mSystem.Log().CountErrors("UpdateNewObject needs overloading to enable sync-up"), 1);
}

TEST(MultiContinuousController, DeletingTheRotaryTakesEveryChildOutOfTheSystem)
{
    cKVNetTestSystem system;
    auto rotary = std::make_unique<cFakeRotary>("Test Rotary", nullptr);
    ASSERT_NE(gRegistryRouter->FindObjectByName("Test Rotary Width"), nullptr);
    rotary.reset();
    for (const char* name : {"Test Rotary", "Test Rotary Gain", "Test Rotary Pan", "Test Rotary Width"})
        EXPECT_EQ(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    system.Tick(2);
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

} // namespace
