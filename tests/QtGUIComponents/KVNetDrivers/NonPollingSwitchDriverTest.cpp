#include "DriverTestSystem.h"
#include "KVNet/Core/SwitchObject.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchNonPollingDriver.h"

#include <QSignalSpy>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

class NonPollingSwitchDriverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mFar = MakeNetObject<cRecordingNetObject>("Non Polling Far", 2);
        mOther = MakeNetObject<cRecordingNetObject>("Non Polling Other", 2);
    }
    void TearDown() override
    {
        DeleteNetObject(mFar);
        DeleteNetObject(mOther);
    }

    // The states the far end received at its 0x1000, in order.
    static std::vector<UBYTE> States(const cRecordingNetObject& object)
    {
        std::vector<UBYTE> states;
        for (const cKVNetMessage& message : object.ReceivedWithMethod(0x1000))
            states.push_back(message.GetDataBufferUBYTE(0));
        return states;
    }

    cDriverTestSystem mSystem;
    std::unique_ptr<cRecordingNetObject> mFar;
    std::unique_ptr<cRecordingNetObject> mOther;
};

TEST_F(NonPollingSwitchDriverTest, EveryChangeMadeBetweenTwoTicksIsSentInOrder)
{
    cQtSignalSlotSwitchNonPollingDriver key("Editor Qml Non Polling Key");
    CreateAssignmentsUtility("Editor Qml Non Polling Key", 0x1000, "Non Polling Far", 0x1000, true, 0, 0);
    mSystem.WaitForLinks();
    QSignalSpy changes(&key, &cQtSignalSlotSwitchNonPollingDriver::valuePropertyChanged);

    struct
    {
        const char* mWhat;
        std::function<void()> mPresses;
        std::vector<UBYTE> mSent;
        int mSignals;
    } const cases[] = {
        {"one press", [&] { key.setValue(true); key.setValue(false); }, {1, 0}, 2},
        {"two presses", [&] { key.setValue(true); key.setValue(false); key.setValue(true); key.setValue(false); },
         {1, 0, 1, 0}, 4},
        {"the same value twice", [&] { key.setValue(true); key.setValue(true); }, {1}, 1},
        {"integer values", [&] { key.setIntegerValue(7); key.setIntegerValue(0); }, {7, 0}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mFar->ClearReceived();
        changes.clear();
        {
            // No tick runs while the lock is held: all of it happens between two ticks.
            cMessagesPollLocker lock;
            c.mPresses();
        }
        EXPECT_EQ(changes.count(), c.mSignals);
        mSystem.WaitTicks(2);
        EXPECT_EQ(States(*mFar), c.mSent);
    }
}

TEST_F(NonPollingSwitchDriverTest, AReceivedValueIsPassedOnAtOnceAndSentAgainOnTheTick)
{
    cQtSignalSlotSwitchNonPollingDriver key("Editor Qml Non Polling Key");
    CreateAssignmentsUtility("Editor Qml Non Polling Key", 0x1000, "Non Polling Other", 0x1000, false, 0, 0);
    mSystem.WaitForLinks();
    QSignalSpy changes(&key, &cQtSignalSlotSwitchNonPollingDriver::valuePropertyChanged);

    PostToNamedObject("Editor Qml Non Polling Key", 0x1000, {1});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return key.GetValue() == 1; }));
    mSystem.WaitTicks(2);
    EXPECT_EQ(States(*mOther), (std::vector<UBYTE>{1, 1})) << "passed on, then sent on the tick";

    mOther->ClearReceived();
    PostToNamedObject("Editor Qml Non Polling Key", 0x1000, {1});
    mSystem.WaitTicks(2);
    EXPECT_EQ(States(*mOther), (std::vector<UBYTE>{1})) << "the same value is only passed on";
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(NonPollingSwitchDriverTest, ADriverWithoutObjectSendsNothingAndANewNameReplacesTheObject)
{
    cQtSignalSlotSwitchNonPollingDriver key;
    EXPECT_EQ(key.netObjectName(), QString());
    key.setValue(true);
    key.setValue(false);
    key.setValue(true);
    EXPECT_TRUE(key.getValue());

    key.setNetObjectName("Editor Qml Non Polling First");
    key.setNetObjectName("Editor Qml Non Polling Second");
    // Each refusal is said in its own words alone, then where it was said.
    EXPECT_EQ(mSystem.Log().CountErrors("Driver already has a net object\t("), 1);
    EXPECT_EQ(key.netObjectName(), "Editor Qml Non Polling Second");
    EXPECT_EQ(HandleOfName("Editor Qml Non Polling First"), INVALID_HANDLE) << "the first object is gone";
    CreateAssignmentsUtility("Editor Qml Non Polling Second", 0x1000, "Non Polling Far", 0x1000, false, 0, 1);
    mSystem.WaitForLinks();
    EXPECT_EQ(States(*mFar), (std::vector<UBYTE>{1})) << "the link's first value, not the earlier changes";

    key.setIntegerValue(300);
    key.setIntegerValue(-1);
    EXPECT_EQ(mSystem.Log().CountErrors("Value out of range\t("), 2);
    EXPECT_EQ(key.getIntegerValue(), 1);
    mSystem.WaitTicks(2);
    EXPECT_EQ(States(*mFar), (std::vector<UBYTE>{1}));
}

// A screen key's press travels through the surface's key to the object that acts on it. Both
// links may be made after the press, one at a time, as they are while the program starts.
TEST_F(NonPollingSwitchDriverTest, APressMadeBeforeItsPathIsLinkedIsDeliveredOnceTheWholePathIs)
{
    auto relay = MakeNetObject<cSwitchObject>("Non Polling Relay", nullptr, false);
    cQtSignalSlotSwitchNonPollingDriver key("Editor Qml Non Polling Key");
    key.setDeliveryPath({"Non Polling Relay", "Non Polling Far"});
    const auto press = [&] {
        cMessagesPollLocker lock;
        key.setValue(true);
        key.setValue(false);
    };

    press();
    mSystem.WaitTicks(3);
    // The key's link to the surface's key, as the on-screen surface makes it: both ways, synchronised.
    CreateAssignmentsUtility("Non Polling Relay", 0x1000, "Editor Qml Non Polling Key", 0x1000, true, 0, 1);
    mSystem.WaitForLinks();
    mSystem.WaitTicks(3);
    EXPECT_EQ(States(*mFar), std::vector<UBYTE>{});
    // A second press while the far end is still unlinked keeps its place behind the first.
    press();
    mSystem.WaitTicks(3);
    EXPECT_EQ(States(*mFar), std::vector<UBYTE>{});

    CreateAssignmentsUtility("Non Polling Relay", 0x1000, "Non Polling Far", 0x1000, false, 0, 0);
    mSystem.WaitForLinks();
    mSystem.WaitTicks(3);
    EXPECT_EQ(States(*mFar), (std::vector<UBYTE>{1, 0, 1, 0})) << "each held press once, in order";

    mFar->ClearReceived();
    press();
    mSystem.WaitTicks(3);
    EXPECT_EQ(States(*mFar), (std::vector<UBYTE>{1, 0})) << "a press once linked, once";
    EXPECT_EQ(relay->GetState(), 0);
    DeleteNetObject(relay);
}

} // namespace
