#include "DriverTestSystem.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/DelayedContinuousControllerWithDelta.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDriverQObjects.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "tests/QtGUIComponents/support/TestUserControl.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

// The widget drivers whose controls tell them of a change: their objects rest from ticks while
// nothing changes, and values still go both ways, a change from the control within a tick.

namespace {

constexpr const char* kFar = "Reported Far";

class cPlainSwitch : public cSwitchControlObject
{
public:
    void SetState(UBYTE state) override { mCurrentState.store(state); }
};

bool Resting(const char* name)
{
    cMessagesPollLocker lock;
    const cNetObject* object = gRegistryRouter->FindObjectByName(name);
    return object != nullptr && object->IsRestingFromTicks();
}

class ReportedChangesTest : public ::testing::Test
{
protected:
    void SetUp() override { mFar = MakeNetObject<cRecordingNetObject>(kFar, 2); }
    void TearDown() override { DeleteNetObject(mFar); }

    // Links the driver's object to the far end and waits until the object rests.
    void LinkAndSettle(const char* name)
    {
        CreateAssignmentsUtility(name, 0x1000, kFar, 0x1000, false, 0, 0);
        mSystem.WaitForLinks();
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return Resting(name); })) << name;
    }

    // Makes the change and returns how many ticks passed until the far end heard a new message.
    int TicksUntilHeard(const std::function<void()>& change)
    {
        const size_t before = mFar->ReceivedWithMethod(0x1000).size();
        const int start = mSystem.TickCount();
        change();
        EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return mFar->ReceivedWithMethod(0x1000).size() > before; }));
        return mSystem.TickCount() - start;
    }

    UWORD LastWord() const { return mFar->ReceivedWithMethod(0x1000).back().GetDataBufferUWORD(0); }
    UBYTE LastByte() const { return mFar->ReceivedWithMethod(0x1000).back().GetDataBufferUBYTE(0); }

    cDriverTestSystem mSystem;
    std::unique_ptr<cRecordingNetObject> mFar;
};

TEST_F(ReportedChangesTest, AUserControlRestsAndItsChangesGoBothWays)
{
    cTestUserControl control;
    std::unique_ptr<cUserControlCCDriver> driver;
    {
        cMessagesPollLocker lock;
        driver = std::make_unique<cUserControlCCDriver>(&control, "Un Reported Gain", 0, 100, false);
    }
    LinkAndSettle("Un Reported Gain");

    // A drag leaves within a tick and the object rests again; a touch alone sends no value.
    EXPECT_LE(TicksUntilHeard([&] { DragControlTo(control, 0.25f); }), 2);
    EXPECT_EQ(LastWord(), 25);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([] { return Resting("Un Reported Gain"); }));
    const size_t heard = mFar->ReceivedWithMethod(0x1000).size();
    control.SetTouched(true);
    mSystem.WaitTicks(2);
    EXPECT_EQ(mFar->ReceivedWithMethod(0x1000).size(), heard) << "a touch moves no value";
    control.SetTouched(false);

    // A value from the rack moves the control; the object rests after it.
    PostToNamedObject("Un Reported Gain", 0x1000, {0, 75});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return control.CurrentPosition() == 0.75f; }));
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([] { return Resting("Un Reported Gain"); }));

    cMessagesPollLocker lock;
    driver.reset();
}

// The drivers forms bind with also feed the control's interpreter, whose value some forms act on
// (the PAFL number applies what it shows): they rest too, and the interpreter follows both ways.
TEST_F(ReportedChangesTest, InterpretedDriversRestAndTheirInterpretersFollowBothWays)
{
    using tMake = std::function<cKVCCValueInterpreterQObject*(cUserControl*, const char*)>;
    struct
    {
        const char* mName;
        tMake mMake;
        int mMostTicks;
    } const cases[] = {
        {"Un Reported Level",
         [](cUserControl* c, const char* n) {
             return new cUserControlCCDriverQObject(&FORMAT_NO_UNITS, c, n, 0, 100, false, nullptr);
         },
         2},
        {"Un Reported Bus",
         [](cUserControl* c, const char* n) {
             return new cUserControlCCDeltaDriverQObject(&FORMAT_NO_UNITS, c, n, 0, 100, false, nullptr);
         },
         2},
        // Sent once the control has rested for its settling ticks.
        {"Un Reported Last Scene",
         [](cUserControl* c, const char* n) {
             return new cUserControlDelayedCCDeltaDriverQObject(&FORMAT_NO_UNITS, c, n, 0, 100, false, nullptr);
         },
         cDelayedContinuousControllerWithDelta::kSettleTicks + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        cTestUserControl control;
        std::unique_ptr<cKVCCValueInterpreterQObject> driver;
        {
            cMessagesPollLocker lock;
            driver.reset(c.mMake(&control, c.mName));
        }
        LinkAndSettle(c.mName);

        const int ticks = TicksUntilHeard([&] { DragControlTo(control, 0.25f); });
        EXPECT_LE(ticks, c.mMostTicks);
        EXPECT_EQ(LastWord(), 25);
        EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return driver->GetCurrentValue() == 25; }));
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return Resting(c.mName); }));

        // A value from the rack moves the control and what it shows; it is passed on once, as it
        // came, and no tick sends it again.
        const size_t heard = mFar->ReceivedWithMethod(0x1000).size();
        PostToNamedObject(c.mName, 0x1000, {0, 60});
        EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return driver->GetCurrentValue() == 60; }));
        EXPECT_EQ(control.CurrentPosition(), 0.6f);
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return Resting(c.mName); }));
        mSystem.WaitTicks(c.mMostTicks);
        EXPECT_EQ(mFar->ReceivedWithMethod(0x1000).size(), heard + 1);
        EXPECT_EQ(LastWord(), 60);

        cMessagesPollLocker lock;
        driver.reset();
    }
}

// A second driver of the same control finds it told to the first: it polls, and still sends.
TEST_F(ReportedChangesTest, ASecondDriverOfOneControlPolls)
{
    cTestUserControl control;
    std::unique_ptr<cUserControlCCDriver> first;
    std::unique_ptr<cUserControlCCDriver> second;
    {
        cMessagesPollLocker lock;
        first = std::make_unique<cUserControlCCDriver>(&control, "Un Reported First", 0, 100, false);
        second = std::make_unique<cUserControlCCDriver>(&control, "Un Reported Second", 0, 200, false);
    }
    EXPECT_TRUE(first->ReportsNewValues());
    EXPECT_FALSE(second->ReportsNewValues());
    CreateAssignmentsUtility("Un Reported Second", 0x1000, kFar, 0x1000, false, 0, 0);
    mSystem.WaitForLinks();
    mSystem.WaitTicks(2);
    EXPECT_FALSE(Resting("Un Reported Second"));
    EXPECT_LE(TicksUntilHeard([&] { DragControlTo(control, 0.5f); }), 2);
    EXPECT_EQ(LastWord(), 100);

    // The first lets go: a driver made later takes the control's reports.
    {
        cMessagesPollLocker lock;
        first.reset();
        second.reset();
        first = std::make_unique<cUserControlCCDriver>(&control, "Un Reported Third", 0, 100, false);
    }
    EXPECT_TRUE(first->ReportsNewValues());
    cMessagesPollLocker lock;
    first.reset();
}

TEST_F(ReportedChangesTest, ASwitchRestsAndItsStatesGoBothWays)
{
    struct
    {
        const char* mName;
        bool mWithControl;
    } const cases[] = {{"Un Reported Mute", true}, {"Un Reported Own Mute", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        cPlainSwitch control;
        std::unique_ptr<cSwitchWidgetDriver> driver;
        {
            cMessagesPollLocker lock;
            driver = std::make_unique<cSwitchWidgetDriver>(c.mWithControl ? &control : nullptr, c.mName);
        }
        EXPECT_TRUE(driver->ReportsNewStates());
        LinkAndSettle(c.mName);

        // A press on the switch, or a state shown without telling the network, leaves on the tick.
        const auto press = [&] {
            if (c.mWithControl)
                control.mCurrentState = 1;
            else
                driver->SetSwitchValue(1);
        };
        EXPECT_LE(TicksUntilHeard(press), 2);
        EXPECT_EQ(LastByte(), 1);
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return Resting(c.mName); }));

        // A state from the rack is shown, and the object rests after it.
        PostToNamedObject(c.mName, 0x1000, {0});
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return driver->ReadSwitch() == 0; }));
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return Resting(c.mName); }));
        if (c.mWithControl)
            EXPECT_EQ(control.mCurrentState.load(), 0);

        cMessagesPollLocker lock;
        driver.reset();
    }
}

} // namespace
