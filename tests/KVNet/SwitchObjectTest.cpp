#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SwitchObject.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A switch whose hardware follows what it is told, as a latching button with an LED does.
class cFakeSwitchDriver : public cSwitchBaseDriver
{
public:
    // Without scanning the object is made the way a driver that learns its name late makes it.
    cFakeSwitchDriver(const char* name, bool scanned)
        : cSwitchBaseDriver(scanned ? name : nullptr)
    {
        if (!scanned && name != nullptr)
            SetAudioObject(new cSwitchObject(name, this, false));
    }

    UBYTE ReadSwitch() override
    {
        ++mReads;
        return mHardware;
    }
    void WriteSwitch(UBYTE state) override
    {
        mWrites.push_back(state);
        mHardware = state;
    }
    void WriteSwitchDelta(SWORD delta) override { mDeltas.push_back(delta); }

    cSwitchObject& Object() { return *static_cast<cSwitchObject*>(GetAudioObject()); }

    UBYTE mHardware = 0;
    int mReads = 0;
    std::vector<UBYTE> mWrites;
    std::vector<SWORD> mDeltas;
};

// A switch whose state is stored from another thread and reported, as a widget's model sets it.
class cReportingSwitchDriver : public cSwitchBaseDriver
{
public:
    explicit cReportingSwitchDriver(const char* name)
        : cSwitchBaseDriver(name)
    {
    }
    UBYTE ReadSwitch() override
    {
        ++mReads;
        return mState.load();
    }
    void WriteSwitch(UBYTE state) override { mState.store(state); }
    bool ReportsNewStates() const override { return true; }
    void Store(UBYTE state)
    {
        mState.store(state);
        NewStateToRead();
    }

    std::atomic<UBYTE> mState{0};
    std::atomic<int> mReads{0};
};

class SwitchObjectTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cRecordingNetObject mListener{"Switch Listener"};
    cFakeSwitchDriver mDriver{"Test Switch", true};

    std::vector<cKVNetMessage> Reports() const { return mListener.ReceivedWithMethod(0x1000); }
};

TEST_F(SwitchObjectTest, FirstTickTakesTheHardwareStateSilentlyAndLaterChangesAreReportedOnce)
{
    AddListener(mSystem, mDriver.Object(), cSwitchObject::kStateParameter, mListener, 0x1000, false);
    mDriver.mHardware = 1;

    mSystem.Tick();
    EXPECT_EQ(mDriver.mReads, 1);
    EXPECT_EQ(mDriver.Object().GetState(), 1);
    mSystem.Tick(2);
    EXPECT_TRUE(Reports().empty());

    mDriver.mHardware = 0;
    mSystem.Tick();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(PayloadOf(Reports()[0]), std::vector<UBYTE>{0});
    EXPECT_EQ(Reports()[0].mSource, mDriver.Object().GetHandle());
    mSystem.Tick(2);
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(mDriver.mReads, 6);
    EXPECT_TRUE(mDriver.mWrites.empty());
}

TEST_F(SwitchObjectTest, StateMessageIsWrittenStoredAndPassedOnEvenWhenItRepeats)
{
    AddListener(mSystem, mDriver.Object(), cSwitchObject::kStateParameter, mListener, 0x1000, false);
    mSystem.Tick();

    SendParameterBytes(mSystem, mDriver.Object(), 0x1000, {3});
    SendParameterBytes(mSystem, mDriver.Object(), 0x1000, {3});
    EXPECT_EQ(mDriver.mWrites, (std::vector<UBYTE>{3, 3}));
    EXPECT_EQ(mDriver.Object().GetState(), 3);
    EXPECT_EQ(Reports().size(), 2u);

    mSystem.Tick();
    EXPECT_EQ(Reports().size(), 2u) << "the hardware shows what it was told: no change to report";
}

TEST_F(SwitchObjectTest, DeltaReachesOnlyTheDriver)
{
    AddListener(mSystem, mDriver.Object(), cSwitchObject::kStateParameter, mListener, 0x1000, false);
    AddListener(mSystem, mDriver.Object(), cSwitchObject::kDeltaParameter, mListener, 0x1001, false);
    SendParameterBytes(mSystem, mDriver.Object(), 0x1001, {0xFF, 0xFE});
    EXPECT_EQ(mDriver.mDeltas, std::vector<SWORD>{-2});
    EXPECT_TRUE(mDriver.mWrites.empty());
    EXPECT_EQ(mDriver.Object().GetState(), 0);
    EXPECT_TRUE(mListener.ReceivedWithMethod(0x1001).empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SwitchObjectTest, SetValueWritesTheDriverAndTellsNobody)
{
    AddListener(mSystem, mDriver.Object(), cSwitchObject::kStateParameter, mListener, 0x1000, false);
    mSystem.Tick();
    mDriver.Object().SetValue(2);
    EXPECT_EQ(mDriver.mWrites, std::vector<UBYTE>{2});
    EXPECT_EQ(mDriver.Object().GetState(), 2);
    mSystem.Tick();
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SwitchObjectTest, UnscannedSwitchNeverPollsAndItsFirstSyncUpReadsTheDriverOnce)
{
    cFakeSwitchDriver unscanned("Unscanned Switch", false);
    unscanned.mHardware = 1;
    mSystem.Tick(3);
    EXPECT_EQ(unscanned.mReads, 0);

    AddListener(mSystem, unscanned.Object(), cSwitchObject::kStateParameter, mListener, 0x1002, true);
    EXPECT_EQ(unscanned.mReads, 1);
    ASSERT_EQ(mListener.ReceivedWithMethod(0x1002).size(), 1u);
    EXPECT_EQ(PayloadOf(mListener.ReceivedWithMethod(0x1002)[0]), std::vector<UBYTE>{1});

    unscanned.mHardware = 0;
    AddListener(mSystem, unscanned.Object(), cSwitchObject::kStateParameter, mListener, 0x1003, true);
    EXPECT_EQ(unscanned.mReads, 1);
    ASSERT_EQ(mListener.ReceivedWithMethod(0x1003).size(), 1u);
    EXPECT_EQ(PayloadOf(mListener.ReceivedWithMethod(0x1003)[0]), std::vector<UBYTE>{1}) << "the stored state";
}

TEST_F(SwitchObjectTest, SyncUpOfTheDeltaIsRefused)
{
    AddListener(mSystem, mDriver.Object(), cSwitchObject::kDeltaParameter, mListener, 0x1001, true);
    EXPECT_EQ(mSystem.Log().CountErrors("Method undefined at this level"), 1);
    EXPECT_TRUE(mListener.ReceivedWithMethod(0x1001).empty());
}

TEST_F(SwitchObjectTest, ShortPayloadsAreRefusedAndChangeNothing)
{
    AddListener(mSystem, mDriver.Object(), cSwitchObject::kStateParameter, mListener, 0x1000, false);
    mSystem.Tick();
    SendParameterBytes(mSystem, mDriver.Object(), 0x1000, {});
    SendParameterBytes(mSystem, mDriver.Object(), 0x1001, {0x7F});
    EXPECT_EQ(mSystem.Log().CountErrors("Method 0x1000 of \"Test Switch\" refused: payload length 0, expected 1"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Method 0x1001 of \"Test Switch\" refused: payload length 1, expected 2"), 1);
    EXPECT_TRUE(mDriver.mWrites.empty());
    EXPECT_TRUE(mDriver.mDeltas.empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SwitchObjectTest, LinkMakesATwoWayLinkToTheState)
{
    mDriver.Link("Switch Listener", 0x1001, 0, 0, true);
    mSystem.DeliverAll();
    EXPECT_EQ(mListener.GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(mDriver.Object().GetNumberOfInformListItems(0x1000), 1);

    mSystem.Tick();
    mDriver.mHardware = 1;
    mSystem.Tick();
    EXPECT_EQ(mListener.Value(1), 1);

    cFakeSwitchDriver nameless(nullptr, false);
    nameless.Link("Switch Listener", 0x1000, 0, 0, false);
    EXPECT_EQ(mSystem.Log().CountErrors("Switch driver has no object"), 1);
}

TEST_F(SwitchObjectTest, DeletingTheDriverTakesTheObjectOutOfTheSystem)
{
    auto driver = std::make_unique<cFakeSwitchDriver>("Short-lived Switch", true);
    ASSERT_NE(gRegistryRouter->FindObjectByName("Short-lived Switch"), nullptr);
    driver.reset();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Short-lived Switch"), nullptr);
    mSystem.Tick(2);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

} // namespace

TEST(ReportingSwitchObjectTest, RestsWhileIdleAndReportsAStateStoredOnAnotherThreadOnTheNextTick)
{
    cKVNetTestSystem system;
    cRecordingNetObject listener("Switch Listener");
    cReportingSwitchDriver driver("Reporting Switch");
    AddListener(system, *driver.GetAudioObject(), cSwitchObject::kStateParameter, listener, 0x1000, false);
    system.Tick(3);
    const int readsWhileIdle = driver.mReads.load();
    system.Tick(10);
    EXPECT_EQ(driver.mReads.load(), readsWhileIdle) << "an idle switch is not polled";
    EXPECT_TRUE(driver.GetAudioObject()->IsRestingFromTicks());

    std::thread gui([&driver] { driver.Store(1); });
    gui.join();
    system.Tick();
    const auto reports = listener.ReceivedWithMethod(0x1000);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().GetDataBufferUBYTE(0), 1);
    system.Tick(5);
    EXPECT_EQ(listener.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_TRUE(driver.GetAudioObject()->IsRestingFromTicks());
}
