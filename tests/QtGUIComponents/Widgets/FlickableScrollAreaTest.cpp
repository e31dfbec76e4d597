#include "MouseRecordingControl.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

class FlickableScrollAreaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mFonts.clear();
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(300, 300);
        mArea = new cFlickableScrollArea(&mWindow);
        mArea->setGeometry(0, 0, 200, 200);
        mArea->SetClock([this] { return mNow; });
        mArea->mVerticalFlick = true;
        QWidget* content = new QWidget;
        content->resize(180, 2000);
        mButton = new QPushButton("Mute", content);
        mButton->setGeometry(10, 10, 100, 40);
        mControl = new cMouseRecordingControl(content);
        mControl->setGeometry(10, 60, 100, 200);
        mArea->setWidget(content);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override
    {
        mLooks.reset();
    }

    QWidget* Overlay() const { return mArea->GetInputOverlay(); }
    int Value() const { return mArea->verticalScrollBar()->value(); }
    void Tick(int milliseconds = 20)
    {
        mNow += milliseconds;
        mArea->ScrollTimer();
    }
    // A quick upward flick over the control: 20 px within one 20 ms tick, then the finger lifts.
    void Flick()
    {
        SendMouse(Overlay(), QEvent::MouseButtonPress, QPoint(50, 150));
        SendDrag(Overlay(), QPoint(50, 145));
        SendDrag(Overlay(), QPoint(50, 125));
        Tick();
        SendMouse(Overlay(), QEvent::MouseButtonRelease, QPoint(50, 125));
    }

    cRecordingGraphicsFactory mFactory;
    qint64 mNow = 5000;
    QWidget mWindow;
    cFlickableScrollArea* mArea;
    QPushButton* mButton;
    cMouseRecordingControl* mControl;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(FlickableScrollAreaTest, TapReachesTheButtonBeneathAsPostedCopies)
{
    QSignalSpy clicked(mButton, &QPushButton::clicked);
    EXPECT_EQ(Overlay()->size(), QSize(180, 2000));
    SendMouse(Overlay(), QEvent::MouseButtonPress, QPoint(30, 20));
    SendMouse(Overlay(), QEvent::MouseButtonRelease, QPoint(30, 20));
    EXPECT_EQ(clicked.count(), 0); // not yet: the copies are posted
    QCoreApplication::processEvents();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(mArea->IsScrolling());
}

TEST_F(FlickableScrollAreaTest, DragBegunOnAControlCancelsItAndThenScrolls)
{
    QSignalSpy scrolling(mArea, &cFlickableScrollArea::ScrollingSignal);
    SendMouse(Overlay(), QEvent::MouseButtonPress, QPoint(50, 100));
    SendDrag(Overlay(), QPoint(50, 100)); // no travel: passed on, no scroll
    SendDrag(Overlay(), QPoint(50, 95));  // starts the scroll without moving the content
    EXPECT_TRUE(mArea->IsScrolling());
    EXPECT_EQ(Value(), 0);
    SendDrag(Overlay(), QPoint(50, 75));
    EXPECT_EQ(Value(), 20);
    SendDrag(Overlay(), QPoint(45, 70)); // no horizontal range: only the vertical follows
    EXPECT_EQ(Value(), 25);
    QCoreApplication::processEvents();
    EXPECT_EQ(mControl->mTypes, QList<QEvent::Type>({QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseMove,
                                                      QEvent::MouseButtonRelease}));
    EXPECT_EQ(mControl->mPositions.first(), QPoint(40, 40));
    EXPECT_EQ(mControl->mPositions.last(), QPoint(-1000, -1000));
    EXPECT_EQ(mControl->mPositions.at(2), QPoint(-1000, -1000));
    // The press ends any scroll; the drag starts one.
    ASSERT_EQ(scrolling.count(), 2);
    EXPECT_FALSE(scrolling.at(0).at(0).toBool());
    EXPECT_TRUE(scrolling.at(1).at(0).toBool());
}

TEST_F(FlickableScrollAreaTest, MovesThatMayNotScrollStillReachTheControl)
{
    struct sCase
    {
        const char* mName;
        int mThreshold;
        bool mSuppress;
        int mContentHeight;
    };
    const sCase cases[] = {
        {"within the threshold", 15, false, 2000},
        {"scrolling switched off", 0, true, 2000},
        {"content that fits", 0, false, 150},
    };
    for (const sCase& c : cases) {
        mArea->mVerticalThreshold = c.mThreshold;
        mArea->SetSurpressScrolling(c.mSuppress);
        mArea->widget()->resize(180, c.mContentHeight);
        mArea->setWidget(mArea->takeWidget()); // the scroll range follows a new content
        mControl->mTypes.clear();
        SendMouse(Overlay(), QEvent::MouseButtonPress, QPoint(50, 100));
        SendDrag(Overlay(), QPoint(50, 90));
        SendDrag(Overlay(), QPoint(50, 86));
        SendMouse(Overlay(), QEvent::MouseButtonRelease, QPoint(50, 86));
        QCoreApplication::processEvents();
        EXPECT_FALSE(mArea->IsScrolling()) << c.mName;
        EXPECT_EQ(Value(), 0) << c.mName;
        EXPECT_EQ(mControl->mTypes.size(), 4) << c.mName;
    }
}

TEST_F(FlickableScrollAreaTest, FlickGlidesAtTheSpeedLimitForASecond)
{
    Flick();
    EXPECT_FLOAT_EQ(mArea->GetVelocityY(), -1000.0f);
    EXPECT_EQ(Value(), 20);
    int ticks = 0;
    while (mArea->IsScrolling() && ticks < 200) {
        Tick();
        ++ticks;
    }
    // 1000 px/s losing 1000 px/s every second: 50 ticks of 20 ms, moving 20, 19, 19, 18, ... px.
    EXPECT_EQ(ticks, 50);
    EXPECT_EQ(Value(), 20 + 490);
}

TEST_F(FlickableScrollAreaTest, GlideStopsAtTheEndOfTheContentAndOnAPress)
{
    mArea->verticalScrollBar()->setValue(1790); // 10 px from the end
    Flick();
    Tick();
    EXPECT_EQ(Value(), mArea->verticalScrollBar()->maximum());
    Tick();
    EXPECT_FALSE(mArea->IsScrolling());

    mArea->verticalScrollBar()->setValue(0);
    Flick();
    Tick();
    // The area's own glide timer may fire while posted events are delivered on a slow machine:
    // take the position after that.
    QCoreApplication::processEvents();
    const int gliding = Value();
    mControl->mTypes.clear();
    SendMouse(Overlay(), QEvent::MouseButtonPress, QPoint(50, 100));
    EXPECT_FALSE(mArea->IsScrolling());
    Tick();
    EXPECT_EQ(Value(), gliding);
    QCoreApplication::processEvents();
    EXPECT_EQ(mControl->mTypes, QList<QEvent::Type>({QEvent::MouseButtonPress}));
}

TEST_F(FlickableScrollAreaTest, StopScrollEndsTheGestureForGood)
{
    SendMouse(Overlay(), QEvent::MouseButtonPress, QPoint(50, 100));
    SendDrag(Overlay(), QPoint(50, 90));
    SendDrag(Overlay(), QPoint(50, 80));
    mArea->StopScroll();
    SendDrag(Overlay(), QPoint(50, 40));
    EXPECT_EQ(Value(), 10);
    EXPECT_FALSE(mArea->IsScrolling());
    SendMouse(Overlay(), QEvent::MouseButtonRelease, QPoint(50, 40));
    // The next gesture scrolls again.
    SendMouse(Overlay(), QEvent::MouseButtonPress, QPoint(50, 100));
    SendDrag(Overlay(), QPoint(50, 90));
    SendDrag(Overlay(), QPoint(50, 80));
    EXPECT_EQ(Value(), 20);
}

TEST_F(FlickableScrollAreaTest, AClockThatStepsBackCountsAsOneTick)
{
    Flick();
    mNow -= 100000; // a clock that stepped back must not stop or reverse the glide
    mArea->ScrollTimer();
    EXPECT_EQ(Value(), 40);
    EXPECT_TRUE(mArea->IsScrolling());
}

} // namespace
