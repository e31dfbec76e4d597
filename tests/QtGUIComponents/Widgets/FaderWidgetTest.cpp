#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <QTouchEvent>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace {

// The base skin, counting how often the fader asks it to redraw the knob.
class cCountingSkin : public cFaderImageData
{
public:
    void CreateFader() override
    {
        ++mKnobDrawings;
        cFaderImageData::CreateFader();
    }
    int mKnobDrawings = 0;
};

class FaderWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mFonts.clear();
        looks.mUISettings = true;
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(300, 400);
        mFader = new cFaderWidget(QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), &mWindow);
        mSkin = new cCountingSkin;
        mFader->SetFaderImageData(mSkin);
        mFader->setGeometry(100, 50, 40, 240); // knob 40: travel 200
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override { mLooks.reset(); }

    // The middle of the knob.
    QPoint Knob() const { return mFader->GetFaderBounds().center(); }

    std::unique_ptr<cUILooks> mLooks;
    QWidget mWindow;
    cFaderWidget* mFader;
    cCountingSkin* mSkin;
};

TEST(FaderWidgetNewTest, StartsAtTheTopWithTheKnobHeightAsTravel)
{
    cFaderWidget fader({});
    EXPECT_FLOAT_EQ(fader.CurrentPosition(), 1.0f);
    EXPECT_EQ(fader.Travel(), fader.FaderKnobHeight());
    EXPECT_EQ(fader.FaderKnobHeight(), 40);
}

TEST_F(FaderWidgetTest, DriverValuesParkTheKnobAtTheEndsWithoutSignals)
{
    QSignalSpy moved(mFader, SIGNAL(PositionChanged(float)));
    mFader->UpdateToPos(1.5f);
    EXPECT_FLOAT_EQ(mFader->CurrentPosition(), 1.5f);
    EXPECT_EQ(mFader->GetFaderBounds().top(), 0);
    mFader->UpdateToPos(-0.2f);
    EXPECT_EQ(mFader->GetFaderBounds().top(), 200);
    EXPECT_EQ(moved.count(), 0);
    mFader->SetCurrentPos(0.5f);
    mFader->SetCurrentPos(0.5f);
    EXPECT_EQ(moved.count(), 1);
    cRecordingEventLogger logger;
    mFader->UpdateToPos(std::nanf(""));
    mFader->SetCurrentPos(std::nanf(""));
    EXPECT_FLOAT_EQ(mFader->CurrentPosition(), 0.5f);
    EXPECT_EQ(logger.CountErrors("is not a number"), 2);
}

TEST_F(FaderWidgetTest, DragsAreRelativeAndFinerWithControl)
{
    for (auto [modifiers, expected] : {std::pair{Qt::KeyboardModifiers(Qt::NoModifier), 0.75f},
                                       {Qt::KeyboardModifiers(Qt::ControlModifier), 0.3125f}}) {
        mFader->UpdateToPos(0.25f);
        const QPoint grab = Knob();
        SendMouse(mFader, QEvent::MouseButtonPress, grab, modifiers);
        SendDrag(mFader, grab - QPoint(0, 100), modifiers);
        SendMouse(mFader, QEvent::MouseButtonRelease, grab - QPoint(0, 100));
        EXPECT_FLOAT_EQ(mFader->CurrentPosition(), expected);
    }
    mFader->UpdateToPos(0.9f);
    QSignalSpy moved(mFader, SIGNAL(PositionChanged(float)));
    const QPoint grab = Knob();
    SendMouse(mFader, QEvent::MouseButtonPress, grab);
    SendDrag(mFader, grab - QPoint(0, 50));
    SendDrag(mFader, grab - QPoint(0, 80));
    SendMouse(mFader, QEvent::MouseButtonRelease, grab - QPoint(0, 80));
    EXPECT_FLOAT_EQ(mFader->CurrentPosition(), 1.0f);
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(FaderWidgetTest, OnlyAPressOnTheKnobDragsButATouchAnywhereMovesIt)
{
    mFader->UpdateToPos(0.5f);
    QSignalSpy toggles(mFader, SIGNAL(ToggleConnection()));
    QSignalSpy dragging(mFader, SIGNAL(DraggingChanged(bool)));
    mFader->setCursor(Qt::PointingHandCursor);
    int drawings = mSkin->mKnobDrawings;
    SendMouse(mFader, QEvent::MouseButtonPress, QPoint(20, 10));
    EXPECT_FALSE(mFader->IsDragging());
    EXPECT_EQ(mFader->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_GT(mSkin->mKnobDrawings, drawings);
    SendDrag(mFader, QPoint(20, 0));
    SendMouse(mFader, QEvent::MouseButtonRelease, QPoint(20, 0));
    EXPECT_FLOAT_EQ(mFader->CurrentPosition(), 0.5f);

    // Off the knob a touch starts no drag, yet its updates move the fader.
    SendTouch(mFader, QEvent::TouchBegin, QPoint(20, 10), Qt::TouchPointPressed);
    EXPECT_FALSE(mFader->IsDragging());
    EXPECT_EQ(mFader->cursor().shape(), Qt::PointingHandCursor);
    SendTouch(mFader, QEvent::TouchUpdate, QPoint(20, 30), Qt::TouchPointMoved);
    EXPECT_FLOAT_EQ(mFader->CurrentPosition(), 0.4f);
    SendTouch(mFader, QEvent::TouchEnd, QPoint(20, 30), Qt::TouchPointReleased);
    EXPECT_EQ(dragging.count(), 0);
    EXPECT_FALSE(mFader->IsGestureActive());

    // On the knob it drags, and its end lets go: a dragging flag left set would tell the driver
    // the fader is still held.
    SendTouch(mFader, QEvent::TouchBegin, Knob(), Qt::TouchPointPressed);
    EXPECT_TRUE(mFader->IsDragging());
    EXPECT_EQ(mFader->cursor().shape(), Qt::BlankCursor);
    drawings = mSkin->mKnobDrawings;
    SendTouch(mFader, QEvent::TouchEnd, Knob(), Qt::TouchPointReleased);
    EXPECT_FALSE(mFader->IsDragging());
    EXPECT_NE(mFader->cursor().shape(), Qt::BlankCursor);
    ASSERT_EQ(dragging.count(), 2);
    EXPECT_FALSE(dragging.at(1).at(0).toBool());
    EXPECT_GT(mSkin->mKnobDrawings, drawings);

    // Suspended, the mouse and the finger start no drag; the finger still moves the fader.
    mFader->SetMouseControlSuspended(true);
    SendMouse(mFader, QEvent::MouseButtonPress, Knob());
    EXPECT_FALSE(mFader->IsDragging());
    SendMouse(mFader, QEvent::MouseButtonRelease, Knob());
    SendTouch(mFader, QEvent::TouchBegin, QPoint(20, 130), Qt::TouchPointPressed);
    EXPECT_FALSE(mFader->IsDragging());
    SendTouch(mFader, QEvent::TouchUpdate, QPoint(20, 110), Qt::TouchPointMoved);
    EXPECT_FLOAT_EQ(mFader->CurrentPosition(), 0.5f);
    SendTouch(mFader, QEvent::TouchEnd, QPoint(20, 110), Qt::TouchPointReleased);
    EXPECT_EQ(dragging.count(), 2);
}

bool SendPoints(QObject* widget, QEvent::Type type, const QList<QPair<int, QPoint>>& points)
{
    static QTouchDevice* device = QTest::createTouchDevice();
    QList<QTouchEvent::TouchPoint> touchPoints;
    for (const auto& p : points) {
        QTouchEvent::TouchPoint point(p.first);
        point.setState(Qt::TouchPointMoved);
        point.setPos(QPointF(p.second));
        touchPoints << point;
    }
    QTouchEvent event(type, device, Qt::NoModifier, Qt::TouchPointMoved, touchPoints);
    return widget->event(&event);
}

TEST_F(FaderWidgetTest, FollowsTheLastPointOfATouchUntilItIsMissing)
{
    mFader->UpdateToPos(0.5f);
    const QPoint knob = Knob();
    EXPECT_TRUE(SendPoints(mFader, QEvent::TouchBegin, {{1, QPoint(20, 5)}, {2, knob}}));
    EXPECT_TRUE(mFader->IsTrackingTouch());
    EXPECT_EQ(mFader->TrackedTouchId(), 2);
    EXPECT_TRUE(mFader->IsDragging()) << "the second point landed on the knob";
    SendPoints(mFader, QEvent::TouchUpdate, {{1, QPoint(20, 100)}, {2, knob - QPoint(0, 20)}});
    EXPECT_FLOAT_EQ(mFader->CurrentPosition(), 0.6f);

    // The followed point is missing: the touch lets go, and the next event's last point is taken.
    SendPoints(mFader, QEvent::TouchUpdate, {{1, QPoint(20, 100)}});
    EXPECT_FALSE(mFader->IsTrackingTouch());
    EXPECT_FALSE(mFader->IsDragging());
    EXPECT_FALSE(mFader->IsGestureActive());
    SendPoints(mFader, QEvent::TouchUpdate, {{1, QPoint(20, 100)}, {3, QPoint(20, 60)}});
    EXPECT_EQ(mFader->TrackedTouchId(), 3);
    EXPECT_TRUE(SendPoints(mFader, QEvent::TouchCancel, {}));
    EXPECT_FALSE(mFader->IsTrackingTouch());

    mFader->setEnabled(false);
    SendPoints(mFader, QEvent::TouchBegin, {{4, knob}});
    EXPECT_FALSE(mFader->IsTrackingTouch()) << "a disabled fader leaves touches to Qt";
}

TEST_F(FaderWidgetTest, TheCursorComesBackOnTheGrabbedSpotOfTheKnob)
{
    mFader->UpdateToPos(0.25f); // knob top 150
    QCursor::setPos(400, 333);
    const QPoint grab(20, 160); // 10 below the knob's top
    SendMouse(mFader, QEvent::MouseButtonPress, grab);
    EXPECT_EQ(mFader->cursor().shape(), Qt::BlankCursor);
    SendDrag(mFader, grab - QPoint(0, 100));
    SendMouse(mFader, QEvent::MouseButtonRelease, grab - QPoint(0, 100));
    EXPECT_EQ(QCursor::pos(), QPoint(400, mFader->mapToGlobal(QPoint(0, 60)).y()));
    EXPECT_FALSE(mFader->testAttribute(Qt::WA_SetCursor));
}

TEST_F(FaderWidgetTest, KnobHeightSetsTheTravel)
{
    mFader->UpdateToPos(0.5f);
    mFader->SetFaderKnobHeight(60);
    EXPECT_EQ(mFader->Travel(), 180);
    EXPECT_EQ(mFader->GetFaderBounds(), QRect(0, 90, 40, 60));
    cRecordingEventLogger logger;
    mFader->SetFaderKnobHeight(300);
    mFader->SetFaderKnobHeight(0);
    EXPECT_EQ(mFader->FaderKnobHeight(), 60);
    EXPECT_EQ(logger.CountErrors("is not 1 to 255"), 2);
}

TEST_F(FaderWidgetTest, BypassingRedrawsOnlyOnAChange)
{
    QApplication::processEvents();
    const int drawings = mSkin->mKnobDrawings;
    mFader->SetBypassed(false);
    QApplication::processEvents();
    EXPECT_EQ(mSkin->mKnobDrawings, drawings);
    mFader->SetBypassed(true);
    QApplication::processEvents();
    EXPECT_EQ(mSkin->mKnobDrawings, drawings + 1);
}

TEST_F(FaderWidgetTest, ADisabledFaderHidesItsKnobUnlessAskedToShowIt)
{
    mFader->UpdateToPos(1.0f);
    auto knobPixel = [&] {
        QImage image(mFader->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        mFader->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(5, 20);
    };
    EXPECT_GT(knobPixel().alpha(), 0);
    mFader->setEnabled(false);
    EXPECT_EQ(knobPixel().alpha(), 0);
    mFader->SetShowFaderWhenDisabled(true);
    EXPECT_GT(knobPixel().alpha(), 0);
}

// A driver's values arrive on the syscall thread while the GUI thread resizes the fader: the knob
// ends where the last value puts it on the last travel.
TEST_F(FaderWidgetTest, DriverValuesDuringResizesLeaveTheKnobOnTheLastTravel)
{
    std::atomic<bool> started{false};
    std::thread driver([&] {
        started = true;
        for (int i = 0; i < 400; ++i)
            mFader->UpdateToPos(float(i % 5) / 4.0f);
        mFader->UpdateToPos(0.5f);
    });
    while (!started.load()) {
    }
    for (int round = 0; round < 100; ++round)
        mFader->resize(40, 200 + round % 2 * 80);
    driver.join();
    ASSERT_EQ(mFader->height(), 280);
    EXPECT_EQ(mFader->Travel(), 240);
    EXPECT_EQ(mFader->GetFaderBounds(), QRect(0, 120, 40, 40));
    QApplication::processEvents();
}

} // namespace
