#include "TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"
#include "TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"

#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "tests/support/RecordingEventLogger.h"

#include <QSignalSpy>
#include <QWidget>

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr SWORD dB(int decibels)
{
    return SWORD(decibels * 256);
}

// The Ferrin model's input/output strip: 19 lamps from -58 dB to -2 dB.
const SWORD kFerrinStrip[20] = {-32767,  dB(-58), dB(-48), dB(-38), dB(-33), dB(-28), dB(-26),
                                dB(-24), dB(-23), dB(-22), dB(-21), dB(-20), dB(-19), dB(-18),
                                dB(-17), dB(-16), dB(-14), dB(-12), dB(-8),  dB(-2)};

class CompStripTest : public ::testing::Test
{
protected:
    CompStripTest()
    {
        for (auto& led : mLEDs)
            led = new cLEDWidget(&mParent);
    }
    int Lit() const
    {
        int lit = 0;
        for (const cLEDWidget* led : mLEDs)
            lit += led->GetState() ? 1 : 0;
        return lit;
    }
    // Lamps lit from the first in a row, and none after.
    bool LitFromTheStart(int count) const
    {
        for (int k = 0; k < int(mLEDs.size()); ++k)
            if (mLEDs[size_t(k)]->GetState() != (k < count))
                return false;
        return true;
    }

    cRecordingEventLogger mLog;
    QWidget mParent;
    std::array<cLEDWidget*, 19> mLEDs{};
};

TEST_F(CompStripTest, AThresholdLightsItsLampFromExactlyItsLevel)
{
    cCompStripLEDWidgetDriver strip(mLEDs.data(), 19, kFerrinStrip, false, &mParent);
    EXPECT_TRUE(strip.IsSetUp());
    EXPECT_FALSE(strip.UseDisplayValueNoBallistics());
    // Level 0 lights every lamp of a table that ends below 0 dB.
    EXPECT_EQ(strip.GetLEDIndex(), 19);
    EXPECT_TRUE(LitFromTheStart(19));

    const struct
    {
        SWORD mLevel;
        int mLit;
    } cases[] = {
        {-32767, 0},         {SWORD(dB(-58) - 1), 0}, {dB(-58), 1}, {dB(-20), 11},
        {SWORD(dB(-20) - 1), 10}, {SWORD(dB(-2) - 1), 18}, {dB(-2), 19},  {32767, 19},
    };
    for (const auto& c : cases) {
        strip.NewMeterValueLog(c.mLevel, 0);
        EXPECT_EQ(strip.GetLEDIndex(), c.mLit) << c.mLevel;
        EXPECT_TRUE(LitFromTheStart(c.mLit)) << c.mLevel;
    }
}

TEST_F(CompStripTest, CountingStopsAtTheFirstThresholdNotReached)
{
    // A table that falls again after its second entry: the third lamp stays dark whatever follows.
    const SWORD table[4] = {-32767, dB(-30), dB(-10), dB(-40)};
    cCompStripLEDWidgetDriver strip(mLEDs.data(), 3, table, true, &mParent);
    EXPECT_TRUE(strip.UseDisplayValueNoBallistics());
    strip.NewMeterValueLog(dB(-20), 0);
    EXPECT_EQ(strip.GetLEDIndex(), 1);
    EXPECT_TRUE(mLEDs[0]->GetState());
    EXPECT_FALSE(mLEDs[2]->GetState());
}

TEST_F(CompStripTest, DisconnectingDarkensEveryLampAndReconnectingRestoresThem)
{
    cCompStripLEDWidgetDriver strip(mLEDs.data(), 19, kFerrinStrip, false, &mParent);
    strip.NewMeterValueLog(dB(-20), 0);
    strip.SetConnected(false);
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(strip.GetLEDIndex(), 11) << "the level is kept";
    strip.SetConnected(true);
    EXPECT_TRUE(LitFromTheStart(11));

    // Inverted lamps (the gain reduction strips) show the opposite of what they are given.
    mLEDs[0]->SetInverted(true);
    strip.SetConnected(false);
    EXPECT_TRUE(mLEDs[0]->GetState());
}

TEST_F(CompStripTest, ASteadyLevelRepaintsNoLamp)
{
    cCompStripLEDWidgetDriver strip(mLEDs.data(), 19, kFerrinStrip, false, &mParent);
    strip.NewMeterValueLog(dB(-20), 0);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (cLEDWidget* led : mLEDs)
        spies.push_back(std::make_unique<QSignalSpy>(led, &cLEDWidget::StateChanged));
    for (int tick = 0; tick < 10; ++tick)
        strip.NewMeterValueLog(dB(-20), dB(-3));
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0);
    // One step up changes one lamp only.
    strip.NewMeterValueLog(dB(-19), 0);
    int changed = 0;
    for (const auto& spy : spies)
        changed += spy->count();
    EXPECT_EQ(changed, 1);
}

TEST_F(CompStripTest, AStripWithoutLampsDrivesNothing)
{
    cCompStripLEDWidgetDriver empty(mLEDs.data(), 0, kFerrinStrip, false, &mParent);
    EXPECT_EQ(empty.GetLEDIndex(), 0);
    EXPECT_TRUE(empty.IsSetUp());
    EXPECT_EQ(mLog.ErrorCount(), 0);
    // No lamps or no table for a count is refused rather than read.
    cCompStripLEDWidgetDriver noLamps(nullptr, 5, kFerrinStrip, false, &mParent);
    cCompStripLEDWidgetDriver noTable(mLEDs.data(), 5, nullptr, false, &mParent);
    noLamps.NewMeterValueLog(0, 0);
    noTable.NewMeterValueLog(0, 0);
    EXPECT_EQ(noLamps.GetLEDIndex(), 0);
    EXPECT_EQ(noTable.GetLEDIndex(), 0);
    EXPECT_EQ(mLog.ErrorCount(), 2);
}

TEST_F(CompStripTest, LosingALampTellsTheWrapperFirst)
{
    auto* strip = new cCompStripLEDWidgetDriver(mLEDs.data(), 19, kFerrinStrip, false, &mParent);
    QSignalSpy gone(strip, &cMeterWidgetBase::AboutToBeDeleted);
    delete mLEDs[7];
    mLEDs[7] = nullptr;
    EXPECT_GE(gone.count(), 1);
    // The test's own lamps go with the parent; the strip first, so it never writes a lost lamp.
    delete strip;
}

// The three lamp signals of one update, as green, orange, red.
struct sLamps
{
    bool mGreen;
    bool mOrange;
    bool mRed;
};

class CompThresholdTest : public ::testing::Test
{
protected:
    CompThresholdTest()
        : mGreen(&mMeter, &cCompThresholdMeterWidget::GreenLEDState)
        , mOrange(&mMeter, &cCompThresholdMeterWidget::OrangeLEDState)
        , mRed(&mMeter, &cCompThresholdMeterWidget::RedLEDState)
    {
    }
    sLamps Last() const
    {
        return {mGreen.last().at(0).toBool(), mOrange.last().at(0).toBool(), mRed.last().at(0).toBool()};
    }
    void Clear()
    {
        mGreen.clear();
        mOrange.clear();
        mRed.clear();
    }

    QWidget mParent;
    cCompThresholdMeterWidget mMeter{&mParent};
    QSignalSpy mGreen;
    QSignalSpy mOrange;
    QSignalSpy mRed;
};

TEST_F(CompThresholdTest, TheLampsSplitAtTheThresholdAndTheKnee)
{
    EXPECT_EQ(mMeter.size(), QSize(1, 1));
    EXPECT_TRUE(mMeter.IsSetUp());
    // A threshold setting of -10 dB is a level of -28 dB.
    mMeter.SetThreshold(dB(-10));
    const SWORD t = dB(-28);
    EXPECT_EQ(mMeter.GetThreshold(), t);
    const struct
    {
        bool mKnee;
        int mLevel;
        sLamps mLamps;
    } cases[] = {
        {false, t, {true, false, false}},          {false, t + 1, {false, false, true}},
        {false, t - 1536, {true, false, false}},   {false, t + 1535, {false, false, true}},
        {true, t - 1536, {true, false, false}},    {true, t - 1535, {false, true, false}},
        {true, t, {false, true, false}},           {true, t + 1535, {false, true, false}},
        {true, t + 1536, {false, false, true}},
    };
    for (const auto& c : cases) {
        mMeter.SetKnee(c.mKnee ? 7 : 0);
        Clear();
        mMeter.NewMeterValueLog(SWORD(c.mLevel), 0);
        SCOPED_TRACE(testing::Message() << "knee " << c.mKnee << " level " << c.mLevel - t << " from T");
        ASSERT_EQ(mGreen.count(), 1);
        ASSERT_EQ(mOrange.count(), 1);
        ASSERT_EQ(mRed.count(), 1);
        EXPECT_EQ(Last().mGreen, c.mLamps.mGreen);
        EXPECT_EQ(Last().mOrange, c.mLamps.mOrange);
        EXPECT_EQ(Last().mRed, c.mLamps.mRed);
    }
}

TEST_F(CompThresholdTest, OnlyAChangeOfThresholdOrKneeUpdatesButEveryLevelDoes)
{
    mMeter.SetThreshold(dB(0));
    mMeter.SetKnee(1);
    Clear();
    mMeter.SetThreshold(dB(0));
    mMeter.SetKnee(2);
    EXPECT_EQ(mGreen.count() + mOrange.count() + mRed.count(), 0);
    mMeter.NewMeterValueLog(dB(-40), 0);
    mMeter.NewMeterValueLog(dB(-40), 0);
    EXPECT_EQ(mGreen.count(), 2);
    mMeter.SetKnee(0);
    EXPECT_EQ(mGreen.count(), 3);
}

TEST_F(CompThresholdTest, DisconnectingDarkensAllThreeLamps)
{
    mMeter.SetKnee(1);
    mMeter.NewMeterValueLog(SWORD(mMeter.GetThreshold()), 0);
    Clear();
    mMeter.SetConnected(false);
    ASSERT_EQ(mGreen.count(), 1);
    ASSERT_EQ(mOrange.count(), 1);
    ASSERT_EQ(mRed.count(), 1);
    EXPECT_FALSE(Last().mGreen || Last().mOrange || Last().mRed);
    mMeter.SetConnected(true);
    EXPECT_TRUE(Last().mOrange);
}

} // namespace
