#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

class cRecordingListener : public cDeltaChangeListener
{
public:
    void DeltaChanged(cInfiniteRotaryWidget* widget, short delta) override
    {
        mDeltas << delta;
        if (mLeaveOnCall)
            widget->StopListeningToDeltaChanges(this);
    }
    QList<int> mDeltas;
    bool mLeaveOnCall = false;
};

class InfiniteRotaryWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mImages.mBaseImage = QImage(50, 50, QImage::Format_ARGB32);
        mImages.mBaseImage.fill(QColor(0, 0, 255));
        mImages.mConnectedImage = mImages.mBaseImage;
        mImages.mDisabledOverlayImage = QImage(50, 50, QImage::Format_ARGB32);
        mImages.mDisabledOverlayImage.fill(QColor(90, 90, 90));
        mImages.mPointerImage = QImage(40, 40, QImage::Format_ARGB32);
        mImages.mPointerImage.fill(Qt::white);
        mImages.mDegreesPerStep = 2;
        mRotary = new cInfiniteRotaryWidget(&mImages,
                                            QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL),
                                            true, &mWindow);
        mWindow.resize(200, 200);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }

    sAffinePotImages mImages;
    QWidget mWindow;
    cInfiniteRotaryWidget* mRotary;
};

TEST_F(InfiniteRotaryWidgetTest, DeltasTurnRoundAndEveryListenerGetsThem)
{
    cRecordingListener first;
    cRecordingListener second;
    mRotary->ListenToDeltaChanges(&first);
    mRotary->ListenToDeltaChanges(&first);
    mRotary->ListenToDeltaChanges(&second);
    EXPECT_EQ(mRotary->ListenerCount(), 2);
    QSignalSpy moved(mRotary, SIGNAL(PositionChanged(float)));

    mRotary->ApplyDelta(180);
    EXPECT_EQ(mRotary->GetAngle(), 0);
    EXPECT_EQ(moved.count(), 0);
    mRotary->ApplyDelta(-1);
    EXPECT_EQ(mRotary->GetAngle(), 358);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_FLOAT_EQ(moved.at(0).at(0).toFloat(), 358.0f);
    mRotary->ApplyDelta(-359); // -718 degrees
    EXPECT_EQ(mRotary->GetAngle(), 0);
    EXPECT_EQ(first.mDeltas, QList<int>({180, -1, -359}));
    EXPECT_EQ(second.mDeltas, first.mDeltas);

    mRotary->StopListeningToDeltaChanges(&second);
    mRotary->StopListeningToDeltaChanges(&second);
    EXPECT_EQ(mRotary->ListenerCount(), 1);
}

TEST_F(InfiniteRotaryWidgetTest, AListenerMayLeaveFromInsideItsCall)
{
    cRecordingListener leaving;
    leaving.mLeaveOnCall = true;
    cRecordingListener staying;
    mRotary->ListenToDeltaChanges(&leaving);
    mRotary->ListenToDeltaChanges(&staying);
    mRotary->ApplyDelta(3);
    mRotary->ApplyDelta(4);
    EXPECT_EQ(leaving.mDeltas, QList<int>({3}));
    EXPECT_EQ(staying.mDeltas, QList<int>({3, 4}));
}

TEST_F(InfiniteRotaryWidgetTest, MouseMovesTurnOneStepPerPixelOfRightOrUp)
{
    QSignalSpy toggles(mRotary, SIGNAL(ToggleConnection()));
    QCursor::setPos(120, 130);
    SendMouse(mRotary, QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_EQ(mRotary->cursor().shape(), Qt::BlankCursor);
    SendDrag(mRotary, QPoint(13, 12));
    EXPECT_EQ(mRotary->GetAngle(), 2);
    EXPECT_EQ(mRotary->GetDeltaValue(), 1);
    EXPECT_EQ(mRotary->GetDeltaValue(), 0);
    QCursor::setPos(10, 10);
    SendMouse(mRotary, QEvent::MouseButtonRelease, QPoint(13, 12));
    EXPECT_EQ(QCursor::pos(), QPoint(120, 130));

    mRotary->SetMouseControlSuspended(true);
    SendMouse(mRotary, QEvent::MouseButtonPress, QPoint(10, 10));
    SendDrag(mRotary, QPoint(30, 10));
    SendMouse(mRotary, QEvent::MouseButtonRelease, QPoint(30, 10));
    EXPECT_EQ(mRotary->GetAngle(), 2);
}

TEST_F(InfiniteRotaryWidgetTest, ConnectionRequestsFollowTheSwitches)
{
    QSignalSpy toggles(mRotary, SIGNAL(ToggleConnection()));
    QSignalSpy disconnects(mRotary, SIGNAL(DisconnectionRequested()));
    QSignalSpy changes(mRotary, SIGNAL(ConnectionChanged(bool)));
    mRotary->ConnectedToExternalControl();
    mRotary->ConnectedToExternalControl();
    EXPECT_EQ(changes.count(), 1);
    mRotary->SetExternalControlSuspended(true);
    EXPECT_EQ(disconnects.count(), 1);
    SendMouse(mRotary, QEvent::MouseButtonPress, QPoint(10, 10));
    SendMouse(mRotary, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(toggles.count(), 0);
}

// What the delta driver does: applies the surface rotary's deltas from its own thread, while
// listeners come and go on the GUI thread.
TEST_F(InfiniteRotaryWidgetTest, DeltasFromTheDriverThreadWhileListenersComeAndGo)
{
    cRecordingListener staying;
    mRotary->ListenToDeltaChanges(&staying);
    std::atomic<bool> started{false};
    std::thread driver([&] {
        started = true;
        for (int i = 0; i < 500; ++i)
            mRotary->ApplyDelta(1);
    });
    while (!started.load()) {
    }
    for (int round = 0; round < 200; ++round) {
        cRecordingListener passing;
        mRotary->ListenToDeltaChanges(&passing);
        mRotary->StopListeningToDeltaChanges(&passing);
    }
    driver.join();
    EXPECT_EQ(mRotary->GetAngle(), 1000 % 360);
    EXPECT_EQ(staying.mDeltas.size(), 500);
    QApplication::processEvents();
}

// Takes its time over every delta, so the driver's thread spends most of a delta in a call.
class cSlowListener : public cDeltaChangeListener
{
public:
    void DeltaChanged(cInfiniteRotaryWidget*, short) override
    {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        ++mCalls;
    }
    std::atomic<int> mCalls{0};
};

// Notes a call that reaches it once the GUI thread has taken it off the list. Its count of calls
// is a plain number: only the widget orders the driver's writes against the GUI thread's read.
class cLeavingListener final : public cDeltaChangeListener
{
public:
    void DeltaChanged(cInfiniteRotaryWidget*, short) override
    {
        ++mCalls;
        if (mRemoved.load())
            ++mLateCalls;
        mCalled = true;
    }
    int mCalls = 0;
    std::atomic<bool> mCalled{false};
    std::atomic<bool> mRemoved{false};
    std::atomic<int> mLateCalls{0};
};

// Once StopListeningToDeltaChanges has returned on the GUI thread, the delta driver's thread never
// calls that listener again, so the GUI thread may destroy it at once.
TEST_F(InfiniteRotaryWidgetTest, ARemovedListenerIsNeverCalledOnceRemoveReturns)
{
    cSlowListener staying;
    mRotary->ListenToDeltaChanges(&staying);
    std::atomic<bool> stop{false};
    std::thread driver([&] {
        while (!stop.load())
            mRotary->ApplyDelta(1);
    });
    std::vector<std::unique_ptr<cLeavingListener>> left;
    for (int round = 0; round < 100; ++round) {
        left.push_back(std::make_unique<cLeavingListener>());
        cLeavingListener& leaving = *left.back();
        mRotary->ListenToDeltaChanges(&leaving);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!leaving.mCalled.load() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        mRotary->StopListeningToDeltaChanges(&leaving);
        leaving.mRemoved = true;
        EXPECT_GT(leaving.mCalls, 0);
    }
    // Time for a call still on its way to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop = true;
    driver.join();
    int late = 0;
    for (const auto& leaving : left)
        late += leaving->mLateCalls.load();
    EXPECT_EQ(late, 0);
    EXPECT_GT(staying.mCalls.load(), 0);
    QApplication::processEvents();
}

TEST(InfiniteRotaryWithoutImagesTest, IgnoresDeltasAndDrawsNothing)
{
    cInfiniteRotaryWidget rotary({});
    cRecordingListener listener;
    rotary.ListenToDeltaChanges(&listener);
    cRecordingEventLogger logger;
    rotary.ApplyDelta(5);
    EXPECT_EQ(rotary.GetAngle(), 0);
    EXPECT_TRUE(listener.mDeltas.isEmpty());
    EXPECT_EQ(logger.CountErrors("has no images to step by"), 1);
    rotary.resize(40, 40);
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    rotary.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(picture.pixelColor(20, 20).alpha(), 0);
}

} // namespace
