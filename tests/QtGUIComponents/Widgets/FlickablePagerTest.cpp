#include "QtGUIComponents/Widgets/FlickablePager.h"
#include "QtGUIComponents/Widgets/FlickablePagerTransition.h"
#include "MouseRecordingControl.h"
#include "WidgetTestDoubles.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FlickablePagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mPager.resize(200, 120); // pages 200 x 100, dots in the 20 px strip below
        for (int i = 0; i < 3; ++i) {
            QWidget* page = mPager.AddPage();
            mControls[i] = new cMouseRecordingControl(page);
            mControls[i]->setGeometry(0, 0, 200, 100);
        }
        mPager.GetTransition()->SetClock([this] { return mNow; });
        mPager.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mPager));
        QCoreApplication::processEvents(); // the state machine starts with the event loop
        ASSERT_EQ(mPager.GetCurrentPage(), 0);
    }

    QWidget* Area() const { return mPager.GetDragArea(); }
    void Drag(int fromX, int toX)
    {
        SendMouse(Area(), QEvent::MouseButtonPress, QPoint(fromX, 50));
        for (int x = fromX; x != toX; x += toX > fromX ? 10 : -10)
            SendDrag(Area(), QPoint(x, 50));
        SendDrag(Area(), QPoint(toX, 50));
        SendMouse(Area(), QEvent::MouseButtonRelease, QPoint(toX, 50));
    }
    // Lets the turn run on the test's clock until it ends; the number of ticks it took.
    int FinishTurn(int tickMilliseconds = 20)
    {
        int ticks = 0;
        while (mPager.GetTransition()->IsAnimating() && ticks < 1000) {
            mNow += tickMilliseconds;
            mPager.GetTransition()->UpdateAnimation();
            ++ticks;
        }
        return ticks;
    }
    void TapDot(int page)
    {
        QTest::mouseClick(&mPager, Qt::LeftButton, {}, mPager.GetPageButtonRect(page).center());
    }

    qint64 mNow = 1000;
    cFlickablePager mPager;
    cMouseRecordingControl* mControls[3];
};

TEST_F(FlickablePagerTest, DotsSitCentredInTheBottomStrip)
{
    EXPECT_EQ(mPager.GetPageButtonRect(0), QRect(55, 105, 10, 10));
    EXPECT_EQ(mPager.GetPageButtonRect(2), QRect(135, 105, 10, 10));
    EXPECT_EQ(mPager.GetPage(0)->size(), QSize(200, 100));
}

TEST_F(FlickablePagerTest, TappingADotTurnsStraightToItsPage)
{
    TapDot(2);
    EXPECT_FALSE(mPager.IsOnAPage());
    EXPECT_EQ(mPager.GetTargetPage(), 2);
    EXPECT_FLOAT_EQ(mPager.GetTransition()->GetTargetValue(), 1.0f);
    EXPECT_TRUE(mPager.GetTransition()->isVisible());
    FinishTurn();
    EXPECT_EQ(mPager.GetCurrentPage(), 2);
    EXPECT_TRUE(mPager.GetPage(2)->isVisible());
    EXPECT_FALSE(mPager.GetTransition()->isVisible());

    // The dot of the page shown turns from 0 to 0 and ends at the next tick.
    TapDot(2);
    EXPECT_EQ(FinishTurn(), 1);
    EXPECT_EQ(mPager.GetCurrentPage(), 2);
    // A tap 15 px beside a dot still counts; further away, nothing.
    QTest::mouseClick(&mPager, Qt::LeftButton, {}, QPoint(mPager.GetPageButtonRect(0).left() - 14, 110));
    EXPECT_EQ(mPager.GetTargetPage(), 0);
    FinishTurn();
    QTest::mouseClick(&mPager, Qt::LeftButton, {}, QPoint(10, 110));
    EXPECT_TRUE(mPager.IsOnAPage());
    EXPECT_EQ(mPager.GetCurrentPage(), 0);
}

TEST_F(FlickablePagerTest, ATurnTakesFourHundredMilliseconds)
{
    TapDot(1);
    for (int tick = 1; tick <= 4; ++tick) {
        mNow += 100;
        mPager.GetTransition()->UpdateAnimation();
        EXPECT_FLOAT_EQ(mPager.GetTransition()->GetValue(), 0.25f * tick);
    }
    EXPECT_FALSE(mPager.IsOnAPage());
    EXPECT_EQ(FinishTurn(100), 1);
    EXPECT_EQ(mPager.GetCurrentPage(), 1);
}

TEST_F(FlickablePagerTest, DragsBeyondAQuarterTurnThePageAndShorterOnesSpringBack)
{
    struct sCase
    {
        int mStartPage;
        int mFromX;
        int mToX;
        int mEndPage;
    };
    const sCase cases[] = {
        {0, 150, 90, 1},  // 30 % to the left: next page
        {0, 150, 110, 0}, // 20 %: springs back
        {2, 150, 90, 0},  // the last page wraps to the first
        {0, 50, 110, 2},  // to the right from the first: the last page
        {1, 50, 90, 1},
    };
    for (const sCase& c : cases) {
        if (mPager.GetCurrentPage() != c.mStartPage) {
            TapDot(c.mStartPage);
            FinishTurn();
        }
        ASSERT_EQ(mPager.GetCurrentPage(), c.mStartPage);
        Drag(c.mFromX, c.mToX);
        FinishTurn();
        EXPECT_EQ(mPager.GetCurrentPage(), c.mEndPage) << c.mStartPage << " " << c.mFromX << "->" << c.mToX;
        EXPECT_TRUE(mPager.IsOnAPage());
    }
}

TEST_F(FlickablePagerTest, APressDuringATurnCatchesTheCubeWhereItIs)
{
    TapDot(1);
    for (int tick = 0; tick < 4; ++tick) {
        mNow += 20;
        mPager.GetTransition()->UpdateAnimation();
    }
    EXPECT_FLOAT_EQ(mPager.GetTransition()->GetValue(), 0.2f);
    // Caught at 0.2 and dragged back 30 % to the right: -0.1, which springs back to page 0.
    SendMouse(Area(), QEvent::MouseButtonPress, QPoint(100, 50));
    EXPECT_FALSE(mPager.GetTransition()->IsAnimating());
    SendDrag(Area(), QPoint(130, 50));
    SendDrag(Area(), QPoint(160, 50));
    EXPECT_FLOAT_EQ(mPager.GetTransition()->GetValue(), -0.1f);
    SendMouse(Area(), QEvent::MouseButtonRelease, QPoint(160, 50));
    FinishTurn();
    EXPECT_EQ(mPager.GetCurrentPage(), 0);
}

TEST_F(FlickablePagerTest, DraggingOutOfThePagerActsAsARelease)
{
    SendMouse(Area(), QEvent::MouseButtonPress, QPoint(100, 50));
    SendDrag(Area(), QPoint(40, 50));
    EXPECT_FALSE(mPager.IsOnAPage());
    SendDrag(Area(), QPoint(-5, 50));
    EXPECT_TRUE(mPager.GetTransition()->IsAnimating());
    FinishTurn();
    EXPECT_EQ(mPager.GetCurrentPage(), 1);
}

TEST_F(FlickablePagerTest, SmallMovesReachThePageAndAPageDragLetsTheControlGo)
{
    SendMouse(Area(), QEvent::MouseButtonPress, QPoint(100, 50));
    SendDrag(Area(), QPoint(105, 52));
    QCoreApplication::processEvents();
    EXPECT_TRUE(mPager.IsOnAPage());
    EXPECT_EQ(mControls[0]->mTypes, QList<QEvent::Type>({QEvent::MouseButtonPress, QEvent::MouseMove}));
    EXPECT_EQ(mControls[0]->mPositions.last(), QPoint(105, 52));

    SendDrag(Area(), QPoint(110, 52));
    SendDrag(Area(), QPoint(130, 52));
    SendMouse(Area(), QEvent::MouseButtonRelease, QPoint(130, 52));
    QCoreApplication::processEvents();
    // The control saw the move that started the page drag, then a move and a release far away.
    ASSERT_EQ(mControls[0]->mTypes.size(), 5);
    EXPECT_EQ(mControls[0]->mTypes.mid(3), QList<QEvent::Type>({QEvent::MouseMove, QEvent::MouseButtonRelease}));
    EXPECT_EQ(mControls[0]->mPositions.last(), QPoint(-1000, -1000));
}

TEST_F(FlickablePagerTest, TransitionDrawsTheCurrentPageAtRestAndTheNextAtAFullTurn)
{
    mControls[0]->setAutoFillBackground(true);
    mControls[0]->setPalette(QPalette(Qt::red));
    mControls[1]->setAutoFillBackground(true);
    mControls[1]->setPalette(QPalette(Qt::blue));
    cFlickablePagerTransition transition;
    transition.resize(200, 100);
    transition.CreatePixmaps(mPager.GetPage(1), mPager.GetPage(0), mPager.GetPage(1));
    transition.SetValue(0.0f);
    EXPECT_EQ(transition.grab().toImage().pixelColor(100, 50), QColor(Qt::red));
    transition.SetValue(1.0f);
    EXPECT_EQ(transition.grab().toImage().pixelColor(100, 50), QColor(Qt::blue));
    transition.SetValue(-1.0f);
    EXPECT_EQ(transition.grab().toImage().pixelColor(100, 50), QColor(Qt::blue));
}

} // namespace
