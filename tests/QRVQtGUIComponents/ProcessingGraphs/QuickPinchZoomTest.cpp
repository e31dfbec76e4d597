#include "QRVQtGUIComponents/ProcessingGraphs/QuickPinchZoom.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ZoomedContentObject.h"
#include "tests/support/RecordingEventLogger.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace PinchZoomTestParts {

// A matrix of fixed size in content pixels.
class cFixedContent : public cZoomedContentObject
{
public:
    cFixedContent(double width, double height) : mWidth(width), mHeight(height) {}
    double contentWidth(double zoom) const override { return mWidth * zoom; }
    double contentHeight(double zoom) const override { return mHeight * zoom; }
    double mWidth;
    double mHeight;
};

// A cell of the content that counts the touches it gets.
class cCell : public QQuickItem
{
public:
    explicit cCell(QQuickItem* parent) : QQuickItem(parent)
    {
        setAcceptTouchEvents(true);
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    int mBegins = 0;
    int mCancels = 0;
    int mEnds = 0;
    int mMousePresses = 0;

protected:
    // A cell takes the press, as a mouse area does, so the moves of a drag come to it.
    void mousePressEvent(QMouseEvent* event) override
    {
        ++mMousePresses;
        event->accept();
    }
    void touchEvent(QTouchEvent* event) override
    {
        if (event->type() == QEvent::TouchBegin)
            ++mBegins;
        else if (event->type() == QEvent::TouchCancel)
            ++mCancels;
        else if (event->type() == QEvent::TouchEnd)
            ++mEnds;
        event->accept();
    }
};

} // namespace PinchZoomTestParts

using namespace PinchZoomTestParts;

// The scene graph draws in software: the item needs a window, not a GPU.
struct sSoftwareScene
{
    sSoftwareScene() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
};

class QuickPinchZoomTest : public ::testing::Test
{
protected:
    QuickPinchZoomTest()
    {
        mWindow.resize(400, 300);
        mZoom = new cQuickPinchZoom(mWindow.contentItem());
        mZoom->setSize(QSizeF(400, 300));
        mZoom->setContentObject(&mContent);
        mCell = new cCell(mZoom);
        mCell->setSize(QSizeF(400, 300));
        mWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        mDevice = QTest::createTouchDevice();
    }

    void WaitUntilStill()
    {
        QElapsedTimer timer;
        timer.start();
        while (mZoom->moving() && timer.elapsed() < 3000)
            QTest::qWait(10);
        QTest::qWait(20);
    }

    sSoftwareScene mSoftware;
    QQuickWindow mWindow;
    cFixedContent mContent{2000, 1500};
    cQuickPinchZoom* mZoom = nullptr;
    cCell* mCell = nullptr;
    QTouchDevice* mDevice = nullptr;
};

TEST_F(QuickPinchZoomTest, ATapOnZoomedOutContentZoomsInToPointFourOver200ms)
{
    mZoom->setZoom(0.3);
    QSignalSpy zoomed(mZoom, &cQuickPinchZoom::zoomChanged);
    QElapsedTimer timer;
    QTest::touchEvent(&mWindow, mDevice).press(0, QPoint(300, 225), &mWindow);
    QTest::touchEvent(&mWindow, mDevice).release(0, QPoint(300, 225), &mWindow);
    timer.start();
    EXPECT_TRUE(mZoom->moving());
    WaitUntilStill();
    EXPECT_GE(timer.elapsed(), 180);
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.4);
    EXPECT_GT(zoomed.count(), 2);
    // The tapped content point, (300, 225) / 0.3, lies near the middle (cells snap it).
    const QPointF shown = QPointF(1000, 750) * 0.4 + mZoom->offset() + mZoom->origin() * (1 - 0.4);
    EXPECT_NEAR(shown.x(), 200, 20);
    EXPECT_NEAR(shown.y(), 150, 20);
    EXPECT_EQ(mCell->mEnds, 0) << "the tap did not reach the cell";

    // At 0.4 a tap reaches the cell.
    QTest::touchEvent(&mWindow, mDevice).press(0, QPoint(120, 90), &mWindow);
    QTest::touchEvent(&mWindow, mDevice).release(0, QPoint(120, 90), &mWindow);
    WaitUntilStill();
    EXPECT_EQ(mCell->mEnds, 1);
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.4);
}

TEST_F(QuickPinchZoomTest, TheItemTakesAOneFingerDragPastTwentyPixels)
{
    mZoom->setZoom(0.5);
    QTest::touchEvent(&mWindow, mDevice).press(0, QPoint(200, 150), &mWindow);
    QTest::touchEvent(&mWindow, mDevice).move(0, QPoint(185, 150), &mWindow);
    // The window passes moves on once a frame.
    QTest::qWait(50);
    EXPECT_EQ(mCell->mBegins, 1);
    EXPECT_EQ(mCell->mCancels, 0) << "15 px reaches the content";
    QTest::touchEvent(&mWindow, mDevice).move(0, QPoint(179, 150), &mWindow);
    QTest::qWait(50);
    EXPECT_EQ(mCell->mCancels, 1) << "at 21 px the item takes the touch";
    // Along x only: the content moved sideways and not up or down.
    EXPECT_NEAR(mZoom->offset().x() + mZoom->origin().x() * 0.5, -21.0, 1e-9);
    EXPECT_NEAR(mZoom->offset().y() + mZoom->origin().y() * 0.5, 0.0, 1e-9);
    QTest::touchEvent(&mWindow, mDevice).release(0, QPoint(179, 150), &mWindow);
    WaitUntilStill();
    EXPECT_FALSE(mZoom->moving());
}

TEST_F(QuickPinchZoomTest, CorrectionsKeepTheContentInsideAndTheZoomInRange)
{
    // Narrower content sits at the left edge.
    mContent.mWidth = 200;
    mContent.mHeight = 100;
    mZoom->setZoom(1.0);
    mZoom->setOffset(QPointF(150, 80));
    mZoom->ContentChangedSlot();
    WaitUntilStill();
    EXPECT_NEAR(mZoom->offset().x() + mZoom->origin().x() * 0.0, 0.0, 1.0);
    EXPECT_NEAR(mZoom->offset().y(), 0.0, 1.0);

    // A wheel notch up adds 0.125 and a zoom past the maximum is pulled back.
    mContent.mWidth = 2000;
    mContent.mHeight = 1500;
    mZoom->setZoom(0.95);
    QWheelEvent wheel(QPointF(200, 150), QPointF(200, 150), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(mZoom, &wheel);
    QTest::qWait(260);
    WaitUntilStill();
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 1.0);
}

TEST_F(QuickPinchZoomTest, NoNumberReachesTheViewAndNoContentLeavesItAsItIs)
{
    cRecordingEventLogger log;
    mZoom->setZoom(std::nan(""));
    mZoom->setOffset(QPointF(std::nan(""), 0));
    mZoom->setOrigin(QPointF(0, std::numeric_limits<double>::infinity()));
    mZoom->zoomTo(std::nan(""));
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.4);
    EXPECT_EQ(mZoom->offset(), QPointF());
    EXPECT_EQ(mZoom->origin(), QPointF());
    EXPECT_GE(log.CountErrors("refuses"), 3);

    mZoom->setContentObject(nullptr);
    mZoom->setOffset(QPointF(300, 200));
    EXPECT_EQ(mZoom->ClampOffsetAndZoom(mZoom->offset(), 5.0), nullptr);
    EXPECT_EQ(mZoom->offset(), QPointF(300, 200));
    mZoom->setCellSize(0);
    mZoom->setContentObject(&mContent);
    mZoom->ContentChangedSlot();
    WaitUntilStill();
    EXPECT_TRUE(std::isfinite(mZoom->offset().x()) && std::isfinite(mZoom->offset().y()));
}

TEST(QuickPinchZoomCellTest, ANewItemStartsWithTheIOScreensScaledCellSize)
{
    EXPECT_EQ(cQuickPinchZoom().cellSize(), cQuickPinchZoom::kDefaultCellSize);
    cQuickPinchZoom::SetDefaultCellSize(62);
    EXPECT_EQ(cQuickPinchZoom().cellSize(), 62);
    cQuickPinchZoom::SetDefaultCellSize(cQuickPinchZoom::kDefaultCellSize);
}

TEST_F(QuickPinchZoomTest, APinchPastTheMaximumSlowsStopsAtTheOvershootAndSettlesBack)
{
    mZoom->setZoom(0.9);
    QTest::touchEvent(&mWindow, mDevice).press(0, QPoint(190, 150), &mWindow).press(1, QPoint(210, 150), &mWindow);
    QTest::qWait(20);
    double highest = 0.0;
    for (int spread = 20; spread <= 180; spread += 20) {
        QTest::touchEvent(&mWindow, mDevice)
            .move(0, QPoint(190 - spread, 150), &mWindow)
            .move(1, QPoint(210 + spread, 150), &mWindow);
        QTest::qWait(30);
        highest = std::max(highest, mZoom->zoom());
        EXPECT_TRUE(mZoom->moving());
    }
    EXPECT_GT(highest, 1.0);
    EXPECT_LE(highest, 1.2);
    QTest::touchEvent(&mWindow, mDevice).release(0, QPoint(10, 150), &mWindow).release(1, QPoint(390, 150), &mWindow);
    QTest::qWait(500);
    WaitUntilStill();
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 1.0);
    EXPECT_EQ(mCell->mCancels, 1);
}

TEST_F(QuickPinchZoomTest, AMouseDragOnTheContentPansLikeAFinger)
{
    mZoom->setZoom(0.5);
    QTest::mousePress(&mWindow, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    for (int x = 190; x >= 100; x -= 10)
        QTest::mouseMove(&mWindow, QPoint(x, 152));
    QTest::mouseRelease(&mWindow, Qt::LeftButton, Qt::NoModifier, QPoint(100, 152));
    EXPECT_EQ(mCell->mMousePresses, 1);
    EXPECT_NEAR(mZoom->offset().x() + mZoom->origin().x() * 0.5, -100.0, 12.0);
    WaitUntilStill();
    // Settled on the cell grid (25 px at 0.5).
    const double left = mZoom->offset().x() + mZoom->origin().x() * 0.5;
    EXPECT_NEAR(std::remainder(left, 25.0), 0.0, 1.0);

    // Without navigation the content has the mouse to itself.
    mZoom->setNavigationEnabled(false);
    const QPointF before = mZoom->offset();
    QTest::mousePress(&mWindow, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QTest::mouseMove(&mWindow, QPoint(120, 150));
    QTest::mouseRelease(&mWindow, Qt::LeftButton, Qt::NoModifier, QPoint(120, 150));
    EXPECT_EQ(mZoom->offset(), before);
}
