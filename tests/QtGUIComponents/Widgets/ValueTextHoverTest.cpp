#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "QtGUIComponents/Widgets/ValueTextHover.h"

#include <QCoreApplication>
#include <QPropertyAnimation>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

const UWORD kTwelveAndAHalfDb = 32768 + 3200;

class ValueTextHoverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mLooks = std::make_unique<cUILooks>(cUILooks::sOptions());
        mAnchor = std::make_unique<QWidget>();
        mAnchor->resize(200, 100);
        mHover = new cKVCCTextHover(cFontManager::Instance()->mWhite12, cFontManager::Instance()->mWhite10,
                                    &FORMAT_GAIN_DB_1DP, mAnchor.get());
        mAnchor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mAnchor.get()));
    }
    void TearDown() override
    {
        mAnchor.reset();
        mLooks.reset();
    }

    // Sets a value and lets the queued resize, placement and fade run.
    void Set(UWORD value, int x, int y, bool above, bool show)
    {
        mHover->SetCCValue(value, x, y, above, show);
        QCoreApplication::processEvents();
    }
    // Runs the current fade to its end without waiting for it.
    void FinishFade()
    {
        QPropertyAnimation* animation = mHover->Animation();
        if (animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->duration());
    }

    std::unique_ptr<QWidget> mAnchor;
    cKVCCTextHover* mHover = nullptr;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(ValueTextHoverTest, ValueSetWithoutShowChangesTextSizeAndPlaceButStaysInvisible)
{
    mHover->EnableVisuals(true);
    Set(32768, 100, 10, false, true); // the first update after construction is swallowed
    FinishFade();
    EXPECT_DOUBLE_EQ(mHover->Opacity(), 0.0);

    const QSize before = mHover->size();
    Set(kTwelveAndAHalfDb, 150, 20, false, false);
    FinishFade();
    EXPECT_EQ(mHover->ValueDisplay()->GetText(), "12.5");
    EXPECT_EQ(mHover->UnitsDisplay()->GetText(), " dB");
    EXPECT_NE(mHover->size(), before);
    EXPECT_EQ(mHover->width(), mHover->ValueDisplay()->sizeHint().width() + mHover->UnitsDisplay()->sizeHint().width());
    EXPECT_EQ(mHover->pos(), QPoint(150 - mHover->width() / 2, 20));
    EXPECT_DOUBLE_EQ(mHover->Opacity(), 0.0);
    EXPECT_FALSE(mHover->HideTimer()->isActive());
    EXPECT_TRUE(mHover->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ValueTextHoverTest, FirstUpdateAfterConstructionOrSuppressingStopIsSwallowed)
{
    mHover->EnableVisuals(true);
    Set(kTwelveAndAHalfDb, 100, 10, false, true);
    EXPECT_FALSE(mHover->HideTimer()->isActive());

    Set(kTwelveAndAHalfDb + 256, 100, 10, false, true);
    EXPECT_TRUE(mHover->HideTimer()->isActive());
    FinishFade();
    EXPECT_DOUBLE_EQ(mHover->Opacity(), 1.0);

    mHover->StopAnimation(true);
    FinishFade();
    EXPECT_DOUBLE_EQ(mHover->Opacity(), 0.0);
    EXPECT_FALSE(mHover->HideTimer()->isActive());
    Set(kTwelveAndAHalfDb, 100, 10, false, true);
    EXPECT_FALSE(mHover->HideTimer()->isActive());
    FinishFade();
    EXPECT_DOUBLE_EQ(mHover->Opacity(), 0.0);
}

TEST_F(ValueTextHoverTest, WithVisualsDisabledNothingShowsAndDisablingHidesAtOnce)
{
    Set(kTwelveAndAHalfDb, 100, 10, false, true);
    Set(kTwelveAndAHalfDb + 256, 100, 10, false, true);
    FinishFade();
    EXPECT_DOUBLE_EQ(mHover->Opacity(), 0.0);

    mHover->EnableVisuals(true);
    Set(kTwelveAndAHalfDb, 100, 10, false, true);
    FinishFade();
    ASSERT_DOUBLE_EQ(mHover->Opacity(), 1.0);
    mHover->EnableVisuals(false);
    EXPECT_EQ(mHover->Animation()->duration(), 1);
    EXPECT_EQ(mHover->Animation()->endValue().toDouble(), 0.0);
    EXPECT_FALSE(mHover->HideTimer()->isActive());
    FinishFade();
    EXPECT_DOUBLE_EQ(mHover->Opacity(), 0.0);
}

TEST_F(ValueTextHoverTest, PlacementStaysInsideTheAnchor)
{
    Set(kTwelveAndAHalfDb, 100, 10, false, false);
    const int w = mHover->width();
    const int h = mHover->height();
    struct sCase
    {
        int mX;
        int mY;
        bool mAbove;
        QPoint mExpected;
    };
    const sCase cases[] = {
        {0, 10, false, {0, 10}},
        {200, 10, false, {200 - w - 1, 10}},
        {100, h - 1, true, {100 - w / 2, 0}},
        {100, 50, true, {100 - w / 2, 50 - h}},
        {100, 100, false, {100 - w / 2, 100 - h - 1}},
    };
    for (const sCase& c : cases) {
        mHover->SetLocationWithoutAnimation(c.mX, c.mY, c.mAbove);
        EXPECT_EQ(mHover->pos(), c.mExpected) << c.mX << ", " << c.mY;
    }

    // An anchor smaller than the read-out pins it to the left or top edge, never to a negative
    // x or y that would cut the front of the value text.
    mAnchor->resize(w - 4, h - 2);
    mHover->SetLocationWithoutAnimation(w, 10, false);
    EXPECT_EQ(mHover->pos(), QPoint(0, 0));
    mHover->SetLocationWithoutAnimation(0, h, true);
    EXPECT_EQ(mHover->pos(), QPoint(0, 0));
}

TEST_F(ValueTextHoverTest, FadesInStaysAndFadesOutWithTheGivenDurations)
{
    mHover->EnableVisuals(true);
    Set(kTwelveAndAHalfDb, 100, 10, false, true);
    Set(kTwelveAndAHalfDb + 256, 100, 10, false, true);
    QPropertyAnimation* animation = mHover->Animation();
    EXPECT_EQ(animation->duration(), 500);
    EXPECT_DOUBLE_EQ(animation->startValue().toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(animation->endValue().toDouble(), 1.0);
    EXPECT_EQ(mHover->HideTimer()->interval(), 2000);
    animation->setCurrentTime(250);
    const double halfway = mHover->Opacity();
    EXPECT_GT(halfway, 0.0);
    EXPECT_LT(halfway, 1.0);

    // A new value mid-fade fades in from where the fade stands.
    Set(kTwelveAndAHalfDb, 100, 10, false, true);
    EXPECT_DOUBLE_EQ(animation->startValue().toDouble(), halfway);
    FinishFade();

    mHover->HideValue();
    EXPECT_EQ(animation->duration(), 1000);
    EXPECT_DOUBLE_EQ(animation->startValue().toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(animation->endValue().toDouble(), 0.0);
    FinishFade();
    EXPECT_DOUBLE_EQ(mHover->Opacity(), 0.0);

    mHover->SetDurations(250, 1000, 300);
    EXPECT_EQ(mHover->HideTimer()->interval(), 1000);
    mHover->AnimateValueText();
    EXPECT_EQ(animation->duration(), 250);
    mHover->HideValue();
    EXPECT_EQ(animation->duration(), 300);
}

TEST_F(ValueTextHoverTest, HideTimerStartsTheFadeOut)
{
    mHover->SetDurations(5, 20, 5);
    mHover->EnableVisuals(true);
    Set(kTwelveAndAHalfDb, 100, 10, false, true);
    Set(kTwelveAndAHalfDb + 256, 100, 10, false, true);
    EXPECT_TRUE(QTest::qWaitFor([this] { return mHover->Animation()->endValue().toDouble() == 0.0; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return mHover->Opacity() == 0.0; }, 5000));
}

} // namespace
