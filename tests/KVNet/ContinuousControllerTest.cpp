#include "KVNet/Core/ContinuousController.h"
#include "KVNet/Core/RegistryRouter.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

namespace {

// A motor fader: it moves to what it is told within its range, and speaks the level-type
// encoding on the wire as the hardware drivers do.
class cFakeFaderDriver : public cContinuousControllerDriver
{
public:
    cFakeFaderDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType)
        : cContinuousControllerDriver(name, minimum, maximum, levelType, true)
    {
    }

    UBYTE ReadControllerTouched() override { return mTouched; }
    UWORD ReadControllerValue() override
    {
        ++mReads;
        return EncodeLevelTypeValue(mPosition);
    }
    void WriteControllerValue(UWORD value) override
    {
        mWrites.push_back(value);
        mPosition = ClampValue(DecodeLevelTypeValue(value));
    }

    cContinuousController& Object() { return *GetController(); }

    UWORD mPosition = 0;
    UBYTE mTouched = 0;
    int mReads = 0;
    std::vector<UWORD> mWrites;
};

std::vector<UBYTE> WordBytes(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

class ContinuousControllerTest : public ::testing::Test
{
protected:
    void ListenTo(cFakeFaderDriver& driver)
    {
        for (UWORD method = 0x1000; method < 0x1004; ++method)
            AddListener(mSystem, driver.Object(), method, mListener, method, false);
    }
    std::vector<cKVNetMessage> Heard(UWORD method) const { return mListener.ReceivedWithMethod(method); }
    // Parameter messages the listener received, leaving out the library's link bookkeeping.
    size_t ParameterMessagesHeard() const
    {
        size_t count = 0;
        for (const cKVNetMessage& message : mListener.Received())
            count += message.mMethod >= PARAMETER_BASE ? 1 : 0;
        return count;
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mListener{"Controller Listener", 8};
    cFakeFaderDriver mDriver{"Test Fader", 0, 1000, false};
};

TEST_F(ContinuousControllerTest, FirstTickTakesValueAndTouchSilentlyThenEachChangeIsReportedOnce)
{
    ListenTo(mDriver);
    mDriver.mPosition = 500;
    mDriver.mTouched = 1;
    mSystem.Tick(2);
    EXPECT_EQ(mDriver.Object().GetValue(), 500);
    EXPECT_EQ(mDriver.Object().GetTouched(), 1);
    EXPECT_EQ(ParameterMessagesHeard(), 0u);

    mDriver.mPosition = 600;
    mDriver.mTouched = 0;
    mSystem.Tick();
    ASSERT_EQ(Heard(0x1000).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(0x1000)[0]), WordBytes(600));
    EXPECT_EQ(Heard(0x1000)[0].mSource, mDriver.Object().GetHandle());
    ASSERT_EQ(Heard(0x1001).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(0x1001)[0]), std::vector<UBYTE>{0});

    mSystem.Tick(2);
    EXPECT_EQ(ParameterMessagesHeard(), 2u);
    EXPECT_TRUE(mDriver.mWrites.empty());
}

TEST_F(ContinuousControllerTest, ValueMessageIsWrittenReadBackAndPassedOnAsReceived)
{
    ListenTo(mDriver);
    mSystem.Tick();
    SendParameterBytes(mSystem, mDriver.Object(), 0x1000, {0x05, 0xDC});
    EXPECT_EQ(mDriver.mWrites, std::vector<UWORD>{1500});
    EXPECT_EQ(mDriver.Object().GetValue(), 1000) << "the driver clamps; the object keeps what it reads back";
    ASSERT_EQ(Heard(0x1000).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(0x1000)[0]), WordBytes(1500));

    mSystem.Tick();
    EXPECT_EQ(Heard(0x1000).size(), 1u) << "the fader is where the object believes it is";
}

TEST_F(ContinuousControllerTest, LevelTypeMinimumTravelsAsZero)
{
    cFakeFaderDriver level("Level Fader", 100, 1000, true);
    ListenTo(level);
    level.mPosition = 400;
    mSystem.Tick();

    level.mPosition = 100;
    mSystem.Tick();
    ASSERT_EQ(Heard(0x1000).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(0x1000)[0]), WordBytes(0));

    SendParameterBytes(mSystem, level.Object(), 0x1000, {0x01, 0xF4});
    SendParameterBytes(mSystem, level.Object(), 0x1000, {0x00, 0x00});
    EXPECT_EQ(level.mPosition, 100);
    EXPECT_EQ(level.Object().GetValue(), 0);
    mSystem.Tick();
    EXPECT_EQ(Heard(0x1000).size(), 3u) << "only the two passed-on messages, no report of the move";
}

TEST_F(ContinuousControllerTest, RangeMessagesSetTheRangeAndClampTheValue)
{
    struct sCase
    {
        const char* mWhat;
        UWORD mStartMinimum, mStartMaximum;
        bool mStartLevelType;
        UWORD mStartPosition;
        std::initializer_list<UBYTE> mPayload;
        UWORD mMinimum, mMaximum;
        bool mLevelType;
        UWORD mValue;
        int mErrors;
    };
    const sCase cases[] = {
        {"value in the message clamped", 0, 100, true, 40, {0, 0, 0, 100, 0xFF, 0, 150}, 0, 100, true, 100, 0},
        {"current value kept within the new range", 0, 1000, false, 800, {0, 10, 1, 0xF4, 0}, 10, 500, false, 500, 0},
        {"a sixth byte is no value", 0, 1000, false, 300, {0, 0, 3, 0xE8, 2, 0}, 0, 1000, true, 300, 0},
        {"value below the new minimum", 0, 1000, false, 300, {0, 200, 1, 0, 0, 0, 5}, 200, 256, false, 200, 0},
        {"upper below lower changes nothing", 0, 1000, false, 700, {0, 20, 0, 10, 0, 0, 5}, 0, 1000, false, 700, 1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mSystem.Log().Clear();
        cFakeFaderDriver driver("Ranged Fader", c.mStartMinimum, c.mStartMaximum, c.mStartLevelType);
        AddListener(mSystem, driver.Object(), 0x1002, mListener, 0x1002, false);
        driver.mPosition = c.mStartPosition;
        mSystem.Tick();
        mListener.ClearReceived();

        SendParameterBytes(mSystem, driver.Object(), 0x1002, c.mPayload);
        EXPECT_EQ(driver.GetMinimum(), c.mMinimum);
        EXPECT_EQ(driver.GetMaximum(), c.mMaximum);
        EXPECT_EQ(driver.IsLevelType(), c.mLevelType);
        EXPECT_EQ(driver.Object().GetValue(), c.mValue);
        EXPECT_EQ(driver.mPosition, c.mValue);
        EXPECT_EQ(mSystem.Log().CountErrors("ControllerRangeUpper = 10, is lower than ControllerRangeLower = 20"),
                  c.mErrors);
        EXPECT_EQ(mSystem.Log().ErrorCount(), c.mErrors);
        ASSERT_EQ(Heard(0x1002).size(), 1u) << "passed on, also when refused";
        EXPECT_EQ(PayloadOf(Heard(0x1002)[0]), std::vector<UBYTE>(c.mPayload));
    }
}

TEST_F(ContinuousControllerTest, FaderNullIsHandedToTheDriverAndPassedOn)
{
    ListenTo(mDriver);
    SendParameterBytes(mSystem, mDriver.Object(), 0x1003, {2});
    EXPECT_TRUE(mDriver.GetFaderNULL());
    SendParameterBytes(mSystem, mDriver.Object(), 0x1003, {0});
    EXPECT_FALSE(mDriver.GetFaderNULL());
    EXPECT_EQ(Heard(0x1003).size(), 2u);
}

TEST_F(ContinuousControllerTest, TouchedIsReadOnly)
{
    ListenTo(mDriver);
    SendParameterBytes(mSystem, mDriver.Object(), 0x1001, {1});
    EXPECT_EQ(mSystem.Log().CountErrors("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only"), 1);
    EXPECT_EQ(mDriver.Object().GetTouched(), 0);
    EXPECT_EQ(ParameterMessagesHeard(), 0u);
}

TEST_F(ContinuousControllerTest, ShortPayloadsAreRefusedAndChangeNothing)
{
    ListenTo(mDriver);
    mDriver.mPosition = 300;
    mSystem.Tick();
    SendParameterBytes(mSystem, mDriver.Object(), 0x1000, {0x01});
    SendParameterBytes(mSystem, mDriver.Object(), 0x1002, {0, 0, 0, 50});
    SendParameterBytes(mSystem, mDriver.Object(), 0x1003, {});
    EXPECT_EQ(mSystem.Log().CountErrors("Method 0x1000 of \"Test Fader\" refused: payload length 1, expected 2"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Method 0x1002 of \"Test Fader\" refused: payload length 4, expected 5"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Method 0x1003 of \"Test Fader\" refused: payload length 0, expected 1"), 1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 3);
    EXPECT_TRUE(mDriver.mWrites.empty());
    EXPECT_EQ(mDriver.GetMaximum(), 1000);
    EXPECT_EQ(mDriver.Object().GetValue(), 300);
    EXPECT_EQ(ParameterMessagesHeard(), 0u);
}

TEST_F(ContinuousControllerTest, SyncUpAnswersValueTouchedAndRangeOnly)
{
    cFakeFaderDriver level("Level Fader", 100, 1000, true);
    level.mPosition = 700;
    level.mTouched = 1;
    AddListener(mSystem, level.Object(), 0x1000, mListener, 0x1004, true);
    AddListener(mSystem, level.Object(), 0x1001, mListener, 0x1005, true);
    AddListener(mSystem, level.Object(), 0x1002, mListener, 0x1006, true);
    ASSERT_EQ(Heard(0x1004).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(0x1004)[0]), WordBytes(700)) << "read from the fader, not the 0 it starts with";
    ASSERT_EQ(Heard(0x1005).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(0x1005)[0]), std::vector<UBYTE>{1});
    ASSERT_EQ(Heard(0x1006).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(0x1006)[0]), (std::vector<UBYTE>{0, 100, 0x03, 0xE8, 0xFF}));

    level.mPosition = 800;
    mSystem.Tick();
    EXPECT_EQ(Heard(0x1004).size(), 2u) << "the sync-up was the first reading; the next tick reports the move";

    AddListener(mSystem, level.Object(), 0x1003, mListener, 0x1007, true);
    EXPECT_EQ(mSystem.Log().CountErrors("UpdateNewObject needs overloading to enable sync-up"), 1);
    EXPECT_TRUE(Heard(0x1007).empty());
}

TEST_F(ContinuousControllerTest, PostedValuesAreClampedTracedAndTakeEffectOnDelivery)
{
    cFakeFaderDriver byte("Byte Fader", 0, 255, false);
    AddListener(mSystem, byte.Object(), 0x1000, mListener, 0x1000, false);
    mSystem.Tick();

    byte.PostContinuousControllerValue(300);
    EXPECT_EQ(mSystem.Log().CountErrors("PostCCValue provided out of range value. Min:0, Max:255, Val:300, \"Byte Fader\""),
              1);
    EXPECT_TRUE(byte.mWrites.empty()) << "nothing happens before the message is delivered";
    mSystem.DeliverAll();
    EXPECT_EQ(byte.mWrites, std::vector<UWORD>{255});
    ASSERT_EQ(Heard(0x1000).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(0x1000)[0]), WordBytes(255));

    cFakeFaderDriver inverted("Inverted Fader", 20, 10, false);
    inverted.PostContinuousControllerValue(15);
    EXPECT_EQ(mSystem.Log().CountErrors("Min:20, Max:10, Val:15, \"Inverted Fader\""), 2) << "both bounds are violated";
    mSystem.DeliverAll();
    EXPECT_EQ(inverted.mWrites, std::vector<UWORD>{10});
    EXPECT_EQ(mSystem.Log().ErrorCount(), 3);
}

TEST_F(ContinuousControllerTest, PostedRangeAndValueArriveAsRangeThenValue)
{
    ListenTo(mDriver);
    mSystem.Tick();
    mDriver.PostContinuousControllerRangeAndValue(50, 200, 300);
    EXPECT_EQ(mSystem.Log().CountErrors(
                  "PostContinuousControllerRangeAndValue provided out of range values. Min:50, Max:200, Val:300"),
              1);
    mSystem.DeliverAll();
    EXPECT_EQ(mDriver.GetMinimum(), 50);
    EXPECT_EQ(mDriver.GetMaximum(), 200);
    EXPECT_EQ(mDriver.mWrites, (std::vector<UWORD>{200, 200}));
    ASSERT_EQ(Heard(0x1002).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(0x1002)[0]), (std::vector<UBYTE>{0, 50, 0, 200, 0, 0, 200}));
    ASSERT_EQ(Heard(0x1000).size(), 1u);
    EXPECT_EQ(PayloadOf(Heard(0x1000)[0]), WordBytes(200));

    cFakeFaderDriver level("Level Fader", 0, 10, true);
    level.PostContinuousControllerRangeAndValue(0, 100, 40);
    mSystem.DeliverAll();
    EXPECT_TRUE(level.IsLevelType()) << "the level type goes out as the driver has it";
    EXPECT_EQ(level.mPosition, 40);
}

TEST_F(ContinuousControllerTest, PositionScalingAndLevelEncoding)
{
    cFakeFaderDriver level("Level Fader", 1000, 2000, true);
    cFakeFaderDriver plain("Plain Fader", 1000, 2000, false);
    cFakeFaderDriver byte("Byte Fader", 0, 255, false);
    cFakeFaderDriver flat("Flat Fader", 500, 500, false);
    cFakeFaderDriver inverted("Inverted Fader", 600, 500, false);

    EXPECT_EQ(level.GetUWORDForFloat(0.0f), 0);
    EXPECT_EQ(plain.GetUWORDForFloat(0.0f), 1000);
    EXPECT_EQ(byte.GetUWORDForFloat(0.5f), 128) << "127.5 rounds away from zero";
    EXPECT_EQ(plain.GetUWORDForFloat(0.25f), 1250);
    EXPECT_EQ(plain.GetUWORDForFloat(7.0f), 2000);
    EXPECT_EQ(level.GetUWORDForFloat(-1.0f), 0);
    EXPECT_EQ(inverted.GetUWORDForFloat(0.7f), 600);
    EXPECT_EQ(plain.GetUWORDForFloat(std::nanf("")), 1000);
    EXPECT_EQ(mSystem.Log().CountErrors("Controller position is not a number"), 1);

    EXPECT_FLOAT_EQ(plain.GetFloatForUWORD(1500), 0.5f);
    EXPECT_FLOAT_EQ(plain.GetFloatForUWORD(3000), 1.0f);
    EXPECT_FLOAT_EQ(level.GetFloatForUWORD(0), 0.0f);
    EXPECT_FLOAT_EQ(flat.GetFloatForUWORD(500), 0.0f);
    EXPECT_FLOAT_EQ(inverted.GetFloatForUWORD(550), 0.0f);
    EXPECT_EQ(inverted.GetSpan(), 0);

    EXPECT_EQ(level.EncodeLevelTypeValue(1000), 0);
    EXPECT_EQ(plain.EncodeLevelTypeValue(1000), 1000);
    EXPECT_EQ(level.EncodeLevelTypeValue(1001), 1001);
    EXPECT_EQ(level.DecodeLevelTypeValue(0), 1000);
    EXPECT_EQ(plain.DecodeLevelTypeValue(0), 0);
}

TEST_F(ContinuousControllerTest, LinksAreSynchronisedAndRangesFollowTheirSource)
{
    mListener.SetParameter(2, 640);
    mDriver.Link("Controller Listener", 0x1002, 0, false);
    mSystem.DeliverAll();
    EXPECT_EQ(mDriver.mWrites, std::vector<UWORD>{640}) << "the link is synchronised from its source";

    mDriver.mPosition = 320;
    mDriver.ReverseLink("Controller Listener", 0x1003, 0, false);
    mSystem.DeliverAll();
    EXPECT_EQ(mListener.Value(3), 320);

    cFakeFaderDriver follower("Following Fader", 0, 10, false);
    follower.LinkRange("Test Fader", 0x1002, 0);
    mDriver.ReverseLinkRange("Controller Listener", 0x1004, 0);
    mSystem.DeliverAll();
    EXPECT_EQ(follower.GetMaximum(), 1000) << "synchronised from the source's range";
    SendParameterBytes(mSystem, mDriver.Object(), 0x1002, {0, 5, 0, 50, 0xFF});
    EXPECT_EQ(follower.GetMinimum(), 5);
    EXPECT_EQ(follower.GetMaximum(), 50);
    EXPECT_TRUE(follower.IsLevelType());
    EXPECT_EQ(mDriver.Object().GetNumberOfInformListItems(0x1002), 2);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(ContinuousControllerTest, DriverWithoutObjectReportsWhatItCannotDo)
{
    struct cNamelessDriver : cContinuousControllerDriver
    {
        cNamelessDriver()
            : cContinuousControllerDriver("Never Created", 0, 10, false, false)
        {
        }
        UBYTE ReadControllerTouched() override { return 0; }
        UWORD ReadControllerValue() override { return 0; }
        void WriteControllerValue(UWORD) override {}
    } nameless;
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Never Created"), nullptr);
    nameless.Link("Controller Listener", 0x1000, 0, false);
    nameless.PostContinuousControllerValue(5);
    EXPECT_EQ(mSystem.Log().CountErrors("Continuous controller driver has no object"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Audio object not created! Value 5 not posted"), 1);
}

} // namespace

namespace {

// A fader whose position and touch are stored by another thread, which says so, as an on-screen
// fader's model does.
class cReportingFaderDriver : public cFakeFaderDriver
{
public:
    cReportingFaderDriver()
        : cFakeFaderDriver("Reporting Fader", 0, 1000, false)
    {
    }
    bool ReportsNewValues() const override { return true; }
    void Store(UWORD position, UBYTE touched)
    {
        mPosition = position;
        mTouched = touched;
        NewValueToRead();
    }
};

TEST(ReportingContinuousControllerTest, RestsWhileIdleAndReportsAValueAndTouchStoredOnAnotherThread)
{
    cKVNetTestSystem system;
    cRecordingNetObject listener("Reporting Listener", 8);
    cReportingFaderDriver driver;
    for (UWORD method = 0x1000; method < 0x1002; ++method)
        AddListener(system, driver.Object(), method, listener, method, false);
    system.Tick(3);
    const int readsWhileIdle = driver.mReads;
    system.Tick(10);
    EXPECT_EQ(driver.mReads, readsWhileIdle) << "an idle controller is not polled";
    EXPECT_TRUE(driver.Object().IsRestingFromTicks());

    std::thread gui([&driver] { driver.Store(700, 1); });
    gui.join();
    system.Tick();
    const auto values = listener.ReceivedWithMethod(0x1000);
    const auto touches = listener.ReceivedWithMethod(0x1001);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(PayloadOf(values[0]), WordBytes(700));
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(PayloadOf(touches[0]), std::vector<UBYTE>{1});
    system.Tick(2);
    EXPECT_TRUE(driver.Object().IsRestingFromTicks());
    EXPECT_EQ(listener.ReceivedWithMethod(0x1000).size(), 1u);
}

} // namespace
