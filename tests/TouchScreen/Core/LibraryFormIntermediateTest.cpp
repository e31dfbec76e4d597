#include "KVNet/Core/SwitchObject.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The surface's latching Library key: a press changes its state, and a state from the system
// lights its lamp and becomes the state.
class cLibraryKey : public cSwitchBaseDriver
{
public:
    cLibraryKey() : cSwitchBaseDriver(cLibraryFormIntermediate::kSwitchName) {}
    UBYTE ReadSwitch() override { return mState; }
    void WriteSwitch(UBYTE state) override
    {
        mState = state;
        mLamp.push_back(state);
    }
    void Press(UBYTE state) { mState = state; }

    UBYTE mState = 0;
    // Every state the system wrote to the key.
    std::vector<UBYTE> mLamp;
};

class LibraryFormIntermediateTest : public ::testing::Test
{
protected:
    LibraryFormIntermediateTest()
    {
        // The key's first poll is its starting point, reported to nobody.
        mSystem.Tick();
        mIntermediate = std::make_unique<cLibraryFormIntermediate>(QString());
        mSystem.DeliverAll();
    }
    ~LibraryFormIntermediateTest() override { mIntermediate.reset(); }

    void PressKey(UBYTE state)
    {
        mKey.Press(state);
        mSystem.Tick();
    }
    void Enable(bool shown)
    {
        mIntermediate->SetLibrarySwitchDisabled(TOUCH_SCREEN_UNIFIED, false, shown);
        mSystem.DeliverAll();
    }
    static std::vector<bool> States(const QSignalSpy& spy)
    {
        std::vector<bool> states;
        for (const QList<QVariant>& arguments : spy)
            states.push_back(arguments.at(0).toBool());
        return states;
    }

    cKVNetTestSystem mSystem;
    cLibraryKey mKey;
    std::unique_ptr<cLibraryFormIntermediate> mIntermediate;
};

TEST_F(LibraryFormIntermediateTest, WhileDisabledAPressTurnsTheKeyOffAgainAndTellsOnlyOff)
{
    ASSERT_TRUE(mIntermediate->IsDisabled()) << "disabled until a library form enables it";
    QSignalSpy status(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
    QSignalSpy help(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchToCloseHelp);
    PressKey(1);
    EXPECT_EQ(mKey.mLamp, std::vector<UBYTE>{0});
    EXPECT_EQ(mKey.mState, 0);
    EXPECT_EQ(States(status), std::vector<bool>{false});
    EXPECT_EQ(help.count(), 0);
}

TEST_F(LibraryFormIntermediateTest, OnlyProcessingAndUnifiedScreensChangeTheKey)
{
    for (eTouchScreenType type : {TOUCH_SCREEN_SETTINGS, TOUCH_SCREEN_EXTERNAL}) {
        mIntermediate->SetLibrarySwitchDisabled(type, false, true);
        mSystem.DeliverAll();
        EXPECT_TRUE(mIntermediate->IsDisabled()) << type;
    }
    EXPECT_TRUE(mKey.mLamp.empty());

    mIntermediate->SetLibrarySwitchDisabled(TOUCH_SCREEN_PROCESSING, false, true);
    mSystem.DeliverAll();
    EXPECT_FALSE(mIntermediate->IsDisabled());
    EXPECT_EQ(mKey.mLamp, std::vector<UBYTE>{1});
}

// The popups' own requests set the key and are not told back to them as presses: two under way at
// once (the form's on being shown, then a touch opening it) would otherwise each close or open the
// popup again when they came back, and the popup ask again, without end.
TEST_F(LibraryFormIntermediateTest, EnablingSetsTheKeyToWhetherThePopupShowsWithoutAnEcho)
{
    QSignalSpy status(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
    QSignalSpy help(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchToCloseHelp);
    Enable(false);
    Enable(true);
    EXPECT_EQ(mKey.mLamp, (std::vector<UBYTE>{0, 1}));
    EXPECT_EQ(States(help), (std::vector<bool>{false, true}));

    mIntermediate->SetLibrarySwitchDisabled(TOUCH_SCREEN_UNIFIED, false, false);
    mIntermediate->SetLibrarySwitchOff(false);
    mSystem.DeliverAll();
    EXPECT_EQ(mKey.mLamp, (std::vector<UBYTE>{0, 1, 0, 1}));
    EXPECT_EQ(mKey.mState, 1);
    EXPECT_EQ(status.count(), 0) << "no request came back as a press";
}

TEST_F(LibraryFormIntermediateTest, EnabledThePressesAndThePopupsClosingReachTheFormsAndTheLamp)
{
    Enable(false);
    mKey.mLamp.clear();
    QSignalSpy status(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
    QSignalSpy help(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchToCloseHelp);
    PressKey(1);
    EXPECT_EQ(mKey.mState, 1) << "the press stands";
    EXPECT_TRUE(mKey.mLamp.empty()) << "the key is not told its own press";
    // The popup is closed on the screen: the lamp follows through the same road as a press.
    mIntermediate->SetLibrarySwitchOff(true);
    mSystem.DeliverAll();
    EXPECT_EQ(mKey.mLamp, std::vector<UBYTE>{0});
    EXPECT_EQ(States(status), std::vector<bool>{true});
    EXPECT_EQ(States(help), (std::vector<bool>{true, false}));

    // A state without its byte changes nothing.
    PostToObject(mSystem, *mIntermediate, cLibraryFormIntermediate::kSwitchState, {});
    EXPECT_EQ(status.count(), 1);
}

TEST_F(LibraryFormIntermediateTest, AShowRecallHoldsTheKeyOffUntilAFormEnablesIt)
{
    Enable(true);
    mKey.mLamp.clear();
    mIntermediate->SetLibrarySwitchDisabled(TOUCH_SCREEN_UNIFIED, true, false);
    mSystem.DeliverAll();
    EXPECT_EQ(mKey.mLamp, std::vector<UBYTE>{0});
    PressKey(1);
    EXPECT_EQ(mKey.mLamp, (std::vector<UBYTE>{0, 0}));
    Enable(true);
    EXPECT_EQ(mKey.mLamp.back(), 1);
}

} // namespace
