#include "DriverTestSystem.h"
#include "KVNet/Core/FaderLookup.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/NonLinearContCntrDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "tests/QtGUIComponents/support/TestUserControl.h"
#include "tests/support/ParameterMessaging.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

const cFaderLookup kWholeLaw(FADER_LAW_LAST_POSITION);
const cFaderLookup kLawTo0dB(FADER_LAW_0DB_POSITION);

UWORD Point(int step)
{
    return GetFaderLawTable()[step];
}

TEST(NonLinearDriverTest, TheLawTurnsGainsIntoStepsAndStepsIntoPoints)
{
    cRecordingEventLogger log;
    struct
    {
        const char* mWhat;
        const cFaderLookup* mLaw;
        bool mWriteStep;
        UWORD mWritten;
        UWORD mdBValue;
        UWORD mStep;
    } const cases[] = {
        {"0 dB is step 196", &kWholeLaw, false, 32768, 32768, 196},
        {"off is step 0", &kWholeLaw, false, 0, 0, 0},
        {"between two points: the upper step, the exact word", &kWholeLaw, false, UWORD(Point(150) + 1),
         UWORD(Point(150) + 1), 151},
        {"above a law cut at 0 dB: its last point", &kLawTo0dB, false, Point(230), 32768, 196},
        {"a step past a cut law's end: its last", &kLawTo0dB, true, 200, 32768, 196},
        {"step 128 is its point", &kWholeLaw, true, 128, Point(128), 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        cNonLinearContCntrDriver driver(nullptr, c.mLaw);
        if (c.mWriteStep)
            driver.SetAndFlushLinearValueToNonLinearValue(c.mWritten);
        else
            driver.SetAndFlushNonLinearValueToLinearValue(c.mWritten);
        EXPECT_EQ(driver.GetdBValue(), c.mdBValue);
        EXPECT_EQ(driver.GetLinearValue(), c.mStep);
    }
    EXPECT_EQ(log.ErrorCount(), 0);

    // A law of one point has no steps to move over.
    const cNonLinearLookup onePoint(GetFaderLawTable(), 0);
    cNonLinearContCntrDriver refused("Un One Point Law", &onePoint);
    EXPECT_EQ(log.CountErrors("needs at least two points"), 1);
    EXPECT_EQ(refused.GetAudioObject(), nullptr);
    EXPECT_EQ(refused.SetAndFlushLinearValueToNonLinearValue(1), 0);
}

class NonLinearFaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mRack = MakeNetObject<cRecordingNetObject>("Test Input Fader Gain", 1);
        mRotary = MakeNetObject<cRecordingNetObject>("Test Fader Rotary", 1);
        mWrapper = std::make_unique<cUserControlDriverWrapper>(&FORMAT_GAIN_DB_1DP, &mControl, "Un FX Fader",
                                                               &kWholeLaw, nullptr);
        CreateAssignmentsUtility("Test Input Fader Gain", 0x1000, "Un FX Fader", 0x1000, true, 0, 0);
        CreateAssignmentsUtility("Un FX Fader", 0x1004, "Test Fader Rotary", 0x1000, false, 0, 0);
        mSystem.WaitForLinks();
    }
    void TearDown() override
    {
        mWrapper.reset();
        DeleteNetObject(mRotary);
        DeleteNetObject(mRack);
    }

    // The fader's object rests between changes: a drag or a value from the rack wakes it.
    static bool FaderResting()
    {
        const cNetObject* fader = gRegistryRouter->FindObjectByName("Un FX Fader");
        return fader != nullptr && fader->IsRestingFromTicks();
    }

    std::vector<UWORD> Sent(const cRecordingNetObject& to) const
    {
        std::vector<UWORD> values;
        for (const cKVNetMessage& message : to.ReceivedWithMethod(0x1000))
            values.push_back(message.GetDataBufferUWORD(0));
        return values;
    }

    cDriverTestSystem mSystem;
    cTestUserControl mControl;
    std::unique_ptr<cRecordingNetObject> mRack;
    std::unique_ptr<cRecordingNetObject> mRotary;
    std::unique_ptr<cUserControlDriverWrapper> mWrapper;
};

TEST_F(NonLinearFaderTest, ADragBecomesOneStepOfTheLawOnTheNextTick)
{
    ASSERT_TRUE(cDriverTestSystem::WaitUntil(FaderResting));
    DragControlTo(mControl, 0.5f);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !Sent(*mRotary).empty(); }));
    mSystem.WaitTicks(2);
    EXPECT_EQ(Sent(*mRotary), std::vector<UWORD>{128}) << "127.5 + 0.5 truncates to 128";
    EXPECT_EQ(Sent(*mRack), std::vector<UWORD>{Point(128)});
    EXPECT_FLOAT_EQ(mControl.CurrentPosition(), 128.0f / 255) << "the control rests on the step";
    EXPECT_TRUE(cDriverTestSystem::WaitUntil(FaderResting));
}

TEST_F(NonLinearFaderTest, TheRacksGainMovesTheControlAndTheTextsFollowTheExactWord)
{
    cGuiSignalLog texts(mWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueTextChanged);
    mRack->SetParameter(0, 32768);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !Sent(*mRotary).empty(); }));
    EXPECT_EQ(Sent(*mRotary), std::vector<UWORD>{196});
    EXPECT_TRUE(Sent(*mRack).empty()) << "the rack's own value goes back to nobody";
    EXPECT_FLOAT_EQ(mControl.CurrentPosition(), 196.0f / 255);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return texts.Count() > 0; }));
    EXPECT_EQ(std::get<0>(texts.Last()), "0.0");

    // Within the same step: the texts follow, the control stays.
    const UWORD withinStep = UWORD(Point(195) + 5);
    ASSERT_EQ(kWholeLaw.GetIndex(withinStep), 196);
    ASSERT_EQ(FORMAT_GAIN_DB_1DP.interpretValue(withinStep), "-0.1");
    mRack->SetParameter(0, withinStep);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return std::get<0>(texts.Last()) == "-0.1"; }));
    EXPECT_FLOAT_EQ(mControl.CurrentPosition(), 196.0f / 255);
    mSystem.WaitTicks(2);
    EXPECT_EQ(Sent(*mRotary).size(), 1u);
    EXPECT_TRUE(cDriverTestSystem::WaitUntil(FaderResting));
}

TEST_F(NonLinearFaderTest, NewLinksGetTheRangesAndTheTouchedState)
{
    auto range = MakeNetObject<cRecordingNetObject>("Test Fader Range Reader", 1);
    auto touched = MakeNetObject<cRecordingNetObject>("Test Fader Touched Reader", 1);
    CreateAssignmentsUtility("Un FX Fader", 0x1005, "Test Fader Range Reader", 0x1000, false, 0, 255);
    CreateAssignmentsUtility("Un FX Fader", 0x1001, "Test Fader Touched Reader", 0x1000, false, 0, 255);
    mSystem.WaitForLinks();
    ASSERT_EQ(range->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(PayloadOf(range->ReceivedWithMethod(0x1000).front()), (std::vector<UBYTE>{0, 0, 0, 255, 0}));
    ASSERT_EQ(touched->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(PayloadOf(touched->ReceivedWithMethod(0x1000).front()), std::vector<UBYTE>{0});
    DeleteNetObject(touched);
    DeleteNetObject(range);
}

TEST_F(NonLinearFaderTest, MalformedMessagesAreRefused)
{
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
    } cases[] = {
        {0x1000, {0x80}, "payload length 1, expected 2"},
        {0x1004, {}, "payload length 0, expected 2"},
        {0x1001, {1}, "is read only"},
        {0x1006, {0}, "Unknown Method"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mTrace);
        mSystem.Log().Clear();
        PostToNamedObject("Un FX Fader", c.mMethod, c.mPayload);
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mSystem.Log().ErrorCount() > 0; }));
        EXPECT_EQ(mSystem.Log().CountErrors(c.mTrace), 1);
    }
    mSystem.WaitTicks(2);
    EXPECT_TRUE(Sent(*mRack).empty());
    EXPECT_TRUE(Sent(*mRotary).empty());
}

} // namespace
