#include "DriverTestSystem.h"
#include "KVNet/Core/FaderLookup.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDeltaDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "tests/QtGUIComponents/support/TestUserControl.h"

#include <QElapsedTimer>
#include <QPointer>

#include <atomic>
#include <memory>
#include <random>
#include <thread>

#include <gtest/gtest.h>

namespace {

class UserControlDriversTest : public ::testing::Test
{
protected:
    void SetUp() override { mFar = MakeNetObject<cRecordingControllerDriver>("Test Gain Parameter"); }
    void TearDown() override { DeleteNetObject(mFar); }

    // The control's value leaves for the parameter on every change.
    void LinkToParameter(cUserControlDriverWrapper& wrapper)
    {
        wrapper.ReverseLink("Test Gain Parameter", 0x1000, 0, false);
        mSystem.WaitForLinks();
        mFar->ClearWritten();
    }

    cDriverTestSystem mSystem;
    std::unique_ptr<cRecordingControllerDriver> mFar;
};

TEST_F(UserControlDriversTest, TheControlsPositionIsReadAsAValueOfItsRangeAndWrittenBack)
{
    struct
    {
        UWORD mLower;
        UWORD mUpper;
        bool mLevelType;
        float mPosition;
        UWORD mSent;
    } const cases[] = {
        {0, 100, false, 0.5f, 50},
        {0, 100, false, 0.004f, 0}, // 0.4 + 0.5 truncates to 0
        {0, 100, false, 0.006f, 1},
        {100, 200, false, 0.25f, 125},
        {100, 200, true, 0.0f, 0}, // a level type's lower end is off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mPosition);
        cTestUserControl control;
        control.SetCurrentPos(0.75f);
        cUserControlDriverWrapper wrapper(&FORMAT_NO_UNITS, &control, "Un Test Gain", c.mLower, c.mUpper, c.mLevelType,
                                          nullptr, cUserControl::LINEAR);
        EXPECT_EQ(control.objectName(), "Un Test Gain");
        LinkToParameter(wrapper);
        DragControlTo(control, c.mPosition);
        mSystem.WaitTicks(2);
        EXPECT_EQ(mFar->Written(), std::vector<UWORD>{c.mSent});
    }

    // A 0 from the parameter puts a level-type control at its bottom.
    cTestUserControl control;
    cUserControlDriverWrapper wrapper(&FORMAT_NO_UNITS, &control, "Un Level Gain", 100, 200, true, nullptr,
                                      cUserControl::LINEAR);
    DragControlTo(control, 0.5f);
    PostToNamedObject("Un Level Gain", 0x1000, {0, 0});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return control.CurrentPosition() == 0.0f; }));
}

TEST_F(UserControlDriversTest, DeltasMoveSmallRangesByStepsAndLargeRangesByShares)
{
    struct
    {
        const char* mWhat;
        UWORD mLower;
        UWORD mUpper;
        bool mLevelType;
        UWORD mStart;
        std::vector<SWORD> mDeltas;
        UWORD mValue;
        SWORD mAccumulator;
    } const cases[] = {
        {"span 1: ten units make a step", 0, 1, false, 0, std::vector<SWORD>(10, 1), 1, 0},
        {"span 1: nine do not", 0, 1, false, 0, std::vector<SWORD>(9, 1), 0, 9},
        {"span 1: nine up and one down", 0, 1, false, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, -1}, 0, 8},
        {"span 68: two units a step", 0, 68, false, 10, {5}, 12, 1},
        {"0-200: +2", 0, 200, false, 0, {2}, 2, 0},
        {"0-200: +3", 0, 200, false, 0, {3}, 3, 0},
        {"0-200: -3", 0, 200, false, 100, {-3}, 97, 0},
        {"0-200: +8", 0, 200, false, 0, {8}, 8, 0},
        {"0-200: -8", 0, 200, false, 100, {-8}, 92, 0},
        {"0-65535: +3", 0, 65535, false, 0, {3}, 7, 0},
        {"0-65535: +12", 0, 65535, false, 0, {12}, 3932, 0},
        {"0-65535: +27", 0, 65535, false, 0, {27}, 11469, 0},
        {"the top stays the top", 0, 200, false, 199, {27}, 200, 0},
        {"the bottom stays the bottom", 0, 200, false, 1, {-27}, 0, 0},
        {"a level type leaves its off end", 100, 300, true, 100, {1}, 101, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        cTestUserControl control;
        cUserControlCCDeltaDriver driver(&control, nullptr, c.mLower, c.mUpper, c.mLevelType, true);
        driver.WriteControllerValue(c.mStart);
        for (SWORD delta : c.mDeltas)
            driver.WriteControllerDelta(delta);
        EXPECT_EQ(driver.ReadControllerValue(), c.mValue);
        EXPECT_EQ(driver.GetAccumulator(), c.mAccumulator);
    }

    // A drag across the whole travel, sent as deltas, is 256 units.
    cTestUserControl dragged;
    cUserControlCCGenerateDeltaDriver generator(&dragged, nullptr, 0, 1000, false);
    int units = 0;
    for (float position : {0.25f, 0.5f, 0.3f, 1.0f}) {
        dragged.SetCurrentPos(position);
        units += generator.ReadControllerDelta();
    }
    EXPECT_EQ(units, 256);
    EXPECT_EQ(generator.ReadControllerDelta(), 0);

    // Whatever the turn, the value stays in the range.
    std::mt19937 random(44);
    std::uniform_int_distribution<int> deltas(-300, 300);
    for (UWORD upper : {UWORD(1), UWORD(40), UWORD(135), UWORD(136), UWORD(1000), UWORD(65535)}) {
        cTestUserControl control;
        cUserControlCCDeltaDriver driver(&control, nullptr, 0, upper, false, true);
        for (int i = 0; i < 2000; ++i) {
            driver.WriteControllerDelta(SWORD(deltas(random)));
            ASSERT_LE(driver.ReadControllerValue(), upper);
            ASSERT_GE(control.CurrentPosition(), 0.0f);
            ASSERT_LE(control.CurrentPosition(), 1.0f);
        }
    }
}

TEST_F(UserControlDriversTest, ADeltaFromTheRotaryMovesTheControlAndLeavesOnTheTick)
{
    cTestUserControl control;
    cUserControlDriverWrapper wrapper(&FORMAT_NO_UNITS, &control, "Un Delta Gain", 0, 200, false, nullptr,
                                      cUserControl::DELTA);
    LinkToParameter(wrapper);
    PostToNamedObject("Un Delta Gain", 0x1004, {0x00, 0x08});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mFar->Written() == std::vector<UWORD>{8}; }));
    EXPECT_FLOAT_EQ(control.CurrentPosition(), 8.0f / 200);
}

TEST_F(UserControlDriversTest, ADelayedControlSendsOnlyWhenItHasRestedForASecond)
{
    cTestUserControl control;
    cUserControlDriverWrapper wrapper(&FORMAT_NO_UNITS, &control, "Un Last Scene", 0, 499, false, nullptr,
                                      cUserControl::DELAYED_DELTA);
    cGuiSignalLog texts(wrapper.GetValueInterpreter(), &cValueInterpreterQObject::ValueTextChanged);
    LinkToParameter(wrapper);

    // Turned for three seconds, a scene every two ticks or so.
    QElapsedTimer turning;
    turning.start();
    int scene = 0;
    while (turning.elapsed() < 3000) {
        scene = std::min(scene + 1, 499);
        DragControlTo(control, scene / 499.0f);
        cDriverTestSystem::WaitUntil([] { return false; }, 40);
    }
    EXPECT_TRUE(mFar->Written().empty()) << "nothing while the control moves";
    EXPECT_GT(texts.Count(), 40) << "the texts follow every step";
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return std::get<0>(texts.Last()) == QString::number(scene); }));

    mSystem.WaitTicks(40);
    EXPECT_TRUE(mFar->Written().empty());
    mSystem.WaitTicks(15);
    EXPECT_EQ(mFar->Written(), std::vector<UWORD>{UWORD(scene)});
    mSystem.WaitTicks(10);
    EXPECT_EQ(mFar->Written().size(), 1u) << "once per settled change";
}

TEST_F(UserControlDriversTest, AWrapperWithoutADriverOrWithALawRefusesWhatItCannotDo)
{
    cTestUserControl control;
    cUserControlDriverWrapper none(&FORMAT_NO_UNITS, &control, "Un No Driver", 0, 10, false, nullptr,
                                   cUserControl::eContinuousControllerType(4));
    EXPECT_EQ(none.GetControllerRangeLower(), 0);
    EXPECT_EQ(none.GetControllerRangeUpper(), 0);
    EXPECT_EQ(none.GetAudioObject(), nullptr);
    EXPECT_EQ(none.GetValueInterpreter(), nullptr);
    mSystem.Log().Clear();
    none.Link("Test Gain Parameter", 0x1000, 0, true);
    none.PostContinuousControllerValue(3);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 1);

    cTestUserControl fader;
    const cFaderLookup law(FADER_LAW_LAST_POSITION);
    cUserControlDriverWrapper lawful(&FORMAT_GAIN_DB_1DP, &fader, "Un Law Gain", &law, nullptr);
    mSystem.Log().Clear();
    lawful.LinkRange("Test Gain Parameter", 0x1002, 0);
    lawful.ReverseLinkRange("Test Gain Parameter", 0x1002, 0);
    lawful.PostContinuousControllerValue(1);
    lawful.PostContinuousControllerRangeAndValue(0, 1, 1);
    EXPECT_EQ(mSystem.Log().CountErrors("LinkRange called for NON_LINEAR"), 2);
    EXPECT_EQ(mSystem.Log().CountErrors("PostContinuousControllerValue called for NON_LINEAR"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("PostContinuousControllerRangeAndValue called for NON_LINEAR"), 1);
    EXPECT_EQ(lawful.GetControllerRangeUpper(), 35328) << "+10 dB, the law's top";
}

// A control deleted while the network writes to its parameter takes its driver with it first,
// under the messages-poll lock; the sanitizer builds watch the syscall thread meanwhile.
TEST_F(UserControlDriversTest, DeletingAControlWhileValuesArriveIsClean)
{
    std::atomic<bool> writing{true};
    std::thread network([&] {
        UBYTE value = 0;
        while (writing.load()) {
            PostToNamedObject("Un Doomed Gain", 0x1000, {value++, 0x10});
            PostToNamedObject("Un Doomed Gain", 0x1004, {0x00, 0x01});
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 30; ++round) {
        auto* control = new cTestUserControl;
        auto* wrapper = new cUserControlDriverWrapper(&FORMAT_GAIN_DB_1DP, control, "Un Doomed Gain", 0, 0xFFFF,
                                                      false, nullptr, round % 2 == 0 ? cUserControl::DELTA
                                                                                      : cUserControl::LINEAR);
        QPointer<QObject> wrapperAlive(wrapper);
        cDriverTestSystem::WaitUntil([] { return false; }, 5);
        delete control;
        EXPECT_TRUE(wrapperAlive.isNull());
        EXPECT_EQ(HandleOfName("Un Doomed Gain"), INVALID_HANDLE);
    }
    writing.store(false);
    network.join();
}

} // namespace
