#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Counts the events Qt delivers to one widget and its window: the queued slot calls that reach
// the widget and the update requests that reach its window.
class cEventCounter : public QObject
{
public:
    explicit cEventCounter(QWidget* widget) : mWidget(widget) { qApp->installEventFilter(this); }
    ~cEventCounter() override { qApp->removeEventFilter(this); }
    int mMetaCalls = 0;
    int mUpdateRequests = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mWidget && event->type() == QEvent::MetaCall)
            ++mMetaCalls;
        if (watched == mWidget->window() && event->type() == QEvent::UpdateRequest)
            ++mUpdateRequests;
        return false;
    }

private:
    QWidget* mWidget;
};

class DrawingUtilityUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mWidget.resize(40, 20);
        mWidget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWidget));
        QApplication::processEvents();
        mWidget.mPaints = 0;
    }
    void TearDown() override { cDrawingUtility::mAllowUpdates = true; }

    int PaintsAfterUpdate(QWidget* target)
    {
        mWidget.mPaints = 0;
        cEventCounter counter(&mWidget);
        cDrawingUtility::Update(target);
        QApplication::processEvents();
        QApplication::processEvents();
        mEvents = counter.mMetaCalls + counter.mUpdateRequests;
        return mWidget.mPaints;
    }

    cPaintCountingWidget mWidget;
    int mEvents = 0;
};

TEST_F(DrawingUtilityUpdateTest, NothingIsRequestedForWidgetsThatCannotShowAnything)
{
    EXPECT_EQ(PaintsAfterUpdate(nullptr), 0);

    cDrawingUtility::mAllowUpdates = false;
    EXPECT_EQ(PaintsAfterUpdate(&mWidget), 0);
    EXPECT_EQ(mEvents, 0);
    cDrawingUtility::mAllowUpdates = true;

    mWidget.setUpdatesEnabled(false);
    EXPECT_EQ(PaintsAfterUpdate(&mWidget), 0);
    mWidget.setUpdatesEnabled(true);

    for (QSize size : {QSize(0, 20), QSize(20, 0)}) {
        mWidget.resize(size);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(PaintsAfterUpdate(&mWidget), 0);
        EXPECT_EQ(mEvents, 0);
    }
    mWidget.resize(1, 1);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(PaintsAfterUpdate(&mWidget), 1);

    mWidget.hide();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(PaintsAfterUpdate(&mWidget), 0);
    EXPECT_EQ(mEvents, 0);
}

TEST_F(DrawingUtilityUpdateTest, UpdateFromAnotherThreadPaintsOnTheGuiThread)
{
    std::thread caller([this] { cDrawingUtility::Update(&mWidget); });
    caller.join();
    EXPECT_EQ(mWidget.mPaints, 0);
    QTRY_COMPARE(mWidget.mPaints.load(), 1);
    EXPECT_EQ(mWidget.mPaintThread.load(), qApp->thread());
}

TEST(DrawingUtilityTest, InstanceWithoutProjectUtilityIsReported)
{
    cRecordingEventLogger logger;
    EXPECT_EQ(cDrawingUtility::Instance(), nullptr);
    EXPECT_EQ(logger.CountErrors("gDrawingUtility is NULL"), 1);
}

TEST(DrawingUtilityTest, TransformColourWrapsHueAndClampsTheRest)
{
    EXPECT_EQ(cDrawingUtility::TransformColour(QColor::fromHsv(350, 100, 100), 20, 0, 0, 0).hue(), 10);
    EXPECT_EQ(cDrawingUtility::TransformColour(QColor(128, 128, 128), 0, 0, 0, 0).hue(), 359);
    EXPECT_EQ(cDrawingUtility::TransformColour(QColor::fromHsv(10, 100, 100), -371, 0, 0, 0).hue(), 359);
    EXPECT_EQ(cDrawingUtility::TransformColour(QColor::fromHsv(10, 250, 100), 0, 10, 0, 0).saturation(), 255);
    EXPECT_EQ(cDrawingUtility::TransformColour(QColor::fromHsv(10, 100, 100, 5), 0, 0, 0, -10).alpha(), 0);
}

TEST(DrawingUtilityTest, QuarterEllipsesStartAtTheCurrentPoint)
{
    const struct
    {
        eEllipseSector mSector;
        bool mClockwise;
        QPointF mEnd;
    } cases[] = {
        {ELLIPSE_SECTOR_TOP_LEFT, true, {15, 5}},      {ELLIPSE_SECTOR_TOP_RIGHT, true, {15, 15}},
        {ELLIPSE_SECTOR_BOTTOM_RIGHT, true, {5, 15}},  {ELLIPSE_SECTOR_BOTTOM_LEFT, true, {5, 5}},
        {ELLIPSE_SECTOR_TOP_LEFT, false, {5, 15}},     {ELLIPSE_SECTOR_TOP_RIGHT, false, {5, 5}},
        {ELLIPSE_SECTOR_BOTTOM_RIGHT, false, {15, 5}}, {ELLIPSE_SECTOR_BOTTOM_LEFT, false, {15, 15}},
    };
    for (const auto& c : cases) {
        QPainterPath path;
        path.moveTo(10, 10);
        if (c.mClockwise)
            cDrawingUtility::DrawClockwiseQuarterEllipse(path, c.mSector, 5);
        else
            cDrawingUtility::DrawAntiClockwiseQuarterEllipse(path, c.mSector, 5);
        EXPECT_NEAR(path.currentPosition().x(), c.mEnd.x(), 1e-9) << c.mSector << c.mClockwise;
        EXPECT_NEAR(path.currentPosition().y(), c.mEnd.y(), 1e-9) << c.mSector << c.mClockwise;
        // The arc begins where the path stood: no line is drawn to it, only one curve.
        EXPECT_EQ(path.elementCount(), 4);
    }
    cRecordingEventLogger logger;
    QPainterPath path;
    path.moveTo(10, 10);
    cDrawingUtility::DrawClockwiseQuarterEllipse(path, static_cast<eEllipseSector>(7), 5);
    EXPECT_EQ(path.elementCount(), 1);
    EXPECT_EQ(logger.CountErrors("Unhandled enum value"), 1);
}

TEST(DrawingUtilityTest, RoundedRectanglesTakeMajorOrMinorCorners)
{
    QPainterPath square;
    cDrawingUtility::DrawMajorMinorRoundedRect(square, QRectF(0, 0, 40, 20), 6, 2, false, false, false, false,
                                               false, false, false, false);
    EXPECT_EQ(square.boundingRect(), QRectF(0, 0, 40, 20));
    EXPECT_TRUE(square.contains(QPointF(0.2, 0.2)));

    QPainterPath rounded;
    cDrawingUtility::DrawMajorMinorRoundedRect(rounded, QRectF(0, 0, 40, 20), 6, 2, true, false, false, false);
    EXPECT_EQ(rounded.elementAt(0).x, 2.0); // starts after the minor top-left corner
    EXPECT_FALSE(rounded.contains(QPointF(39.5, 0.5))); // major corner cut away
    EXPECT_TRUE(rounded.contains(QPointF(1.5, 1.5)));
}

TEST(DrawingUtilityTest, GeometryHelpers)
{
    QRect rect(0, 0, 10, 4);
    cDrawingUtility::CentreRectInRect(rect, QRect(0, 0, 15, 4));
    EXPECT_EQ(rect.left(), 2);
    EXPECT_EQ(cDrawingUtility::ShrunkRect(QRect(0, 0, 10, 10), 2), QRect(2, 2, 6, 6));
    EXPECT_EQ(cDrawingUtility::ShrunkRectF(QRectF(0, 0, 10, 10), 2.5), QRectF(2.5, 2.5, 5, 5));
}

TEST(DrawingUtilityTest, ApplyAlphaLeavesTransparentPixelsAlone)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(10, 20, 30, 255));
    cDrawingUtility::ApplyAlpha(image, 128);
    EXPECT_EQ(image.pixel(0, 0), qRgba(10, 20, 30, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgba(10, 20, 30, 128));
}

} // namespace

namespace {

TEST(DrawingUtilityTest, EyeBrowArcSpansTheWidthInsideItsInset)
{
    QPainterPath path;
    cDrawingUtility::DrawEyeBrowOutline(path, QSize(200, 50), 1.0, 3.0);
    // Qt draws arcs as Bézier curves, good to a few hundredths of a pixel.
    EXPECT_NEAR(path.elementAt(0).x, 8.0, 0.1);
    EXPECT_NEAR(path.currentPosition().x(), 192.0, 0.1);
    EXPECT_NEAR(path.elementAt(0).y, path.currentPosition().y(), 0.1);
    EXPECT_NEAR(path.boundingRect().top(), 4.0 + 3.0, 0.05);
}

TEST(DrawingUtilityTest, HaloGlowsAroundTheRectangleAndLeavesItsMiddleClear)
{
    const QImage halo = cDrawingUtility::DrawHalo(QColor(255, 0, 0), QRectF(10, 10, 80, 40), QRect(0, 0, 100, 60), 5).toImage();
    EXPECT_EQ(halo.size(), QSize(100, 60));
    EXPECT_EQ(halo.pixelColor(50, 30).alpha(), 0);
    EXPECT_EQ(halo.pixelColor(50, 12), QColor(255, 0, 0));
    EXPECT_EQ(halo.pixelColor(88, 30), QColor(255, 0, 0));
    EXPECT_LT(halo.pixelColor(50, 0).alpha(), 60);
}

TEST(DrawingUtilityTest, GlassGradientDarkensTowardsTheEnd)
{
    QLinearGradient gradient;
    cDrawingUtility::SetGlassGradient(gradient, QRect(0, 0, 10, 20), QColor(140, 140, 140), Qt::Vertical);
    EXPECT_EQ(gradient.start(), QPointF(5, 0));
    EXPECT_EQ(gradient.finalStop(), QPointF(5, 20));
    ASSERT_EQ(gradient.stops().size(), 3);
    EXPECT_EQ(gradient.stops().at(0).second, QColor(140, 140, 140));
    EXPECT_EQ(gradient.stops().at(2).second, QColor(140, 140, 140).darker(350));
}

} // namespace
