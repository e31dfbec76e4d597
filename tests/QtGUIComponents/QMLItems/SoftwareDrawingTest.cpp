// The items that draw their own triangles, in a window of Qt Quick's software renderer: the
// editor's render path where no graphics device is, which draws no custom geometry node.

#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/QMLItems/MeterClipItem.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "QtGUIComponents/QMLItems/PEQQmlBand.h"
#include "QtGUIComponents/QMLItems/ViewVisibility.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

class SoftwareDrawingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }

    // In a widget, as the forms show them: the widget's own grab renders its scene into an image
    // on every platform, where a window's grab needs the platform's backing store.
    SoftwareDrawingTest()
    {
        cViewVisibility::Watch(&mWidget);
        mWidget.setClearColor(Qt::black);
        mWidget.resize(649, 325);
        mWidget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mWidget));
    }

    QQuickItem* Scene() { return mWidget.quickWindow()->contentItem(); }
    QImage Grab() { return mWidget.grabFramebuffer(); }

    int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& match) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += match(image.pixelColor(x, y)) ? 1 : 0;
        return count;
    }

    // As a channel strip shows it, over the whole scene: one band at 1 kHz, its combined curve
    // drawn as a line; in the fixture's view unless another scene is given.
    void StartStripGraph(cPEQQmlBackEnd& graph, cPEQQmlBand& band, QQuickItem* scene = nullptr)
    {
        graph.setParentItem(scene != nullptr ? scene : Scene());
        graph.setSize(QSizeF(649, 325));
        graph.setProperty("overviewMode", true);
        graph.setShowDragHandles(false);
        graph.setDrawCombinedCurve(true);
        graph.setFillCurves(false);
        graph.setCombinedColor(QColor(215, 223, 38));
        auto list = graph.bandList();
        list.append(&list, &band);
        graph.setQMLPEQObjectAndStart(nullptr);
        graph.setAllowSizeChanges(true);
        band.SetFrequency(FreqToUWORD(1000.0));
    }

    // The first row from the top drawn in that column, -1 for none.
    static int TopDrawnRow(const QImage& image, int column);

    QQuickWidget mWidget;
};

// Drawn on the black of the scene.
bool IsDrawn(QColor c)
{
    return c.red() + c.green() + c.blue() > 150;
}

int SoftwareDrawingTest::TopDrawnRow(const QImage& image, int column)
{
    for (int y = 0; y < image.height(); ++y) {
        if (IsDrawn(image.pixelColor(column, y)))
            return y;
    }
    return -1;
}

TEST_F(SoftwareDrawingTest, TheEQGraphDrawsItsCombinedCurveAndFollowsAGainChange)
{
    ASSERT_EQ(mWidget.quickWindow()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    cPEQQmlBackEnd graph;
    cPEQQmlBand band;
    StartStripGraph(graph, band);
    graph.InternalActionTick();
    const QImage flat = Grab();
    const QRect all(0, 0, 649, 325);
    // A flat response is one line across the graph.
    EXPECT_GT(CountPixels(flat, all, IsDrawn), 400);

    graph.SetBandGain(0, GAIN(12 * 256));
    graph.InternalActionTick();
    const QImage boosted = Grab();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(boosted.save(QStringLiteral(PICTURES_DIR "/SoftwareRenderedEQCurve.png")));
    // The boost lifts the curve at the band's frequency, above the flat line.
    const int column = int(graph.GetGraphPosFromFreq(FreqToUWORD(1000.0)));
    const int flatRow = TopDrawnRow(flat, column);
    const int boostedRow = TopDrawnRow(boosted, column);
    ASSERT_GE(flatRow, 0);
    ASSERT_GE(boostedRow, 0);
    EXPECT_LT(boostedRow, flatRow - 20);
    graph.setParentItem(nullptr);
}

// A strip's graph draws its curve at its first tick, and its tick runs on while its item or its
// view is hidden: shown again, it shows the changes made meanwhile.
TEST_F(SoftwareDrawingTest, TheEQGraphDrawsItsFirstTickAndTheChangesMadeWhileHidden)
{
    cPEQQmlBackEnd graph;
    cPEQQmlBand band;
    StartStripGraph(graph, band);
    ASSERT_TRUE(graph.IsTicking());
    QTest::qWait(3 * cPEQQmlBackEnd::kTickIntervalMs);
    const int column = int(graph.GetGraphPosFromFreq(FreqToUWORD(1000.0)));
    const int flatRow = TopDrawnRow(Grab(), column);
    ASSERT_GE(flatRow, 0) << "a graph draws its curve at its first tick";

    graph.setVisible(false);
    graph.SetBandGain(0, GAIN(12 * 256));
    QTest::qWait(3 * cPEQQmlBackEnd::kTickIntervalMs);
    graph.setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_LT(TopDrawnRow(Grab(), column), flatRow - 20) << "the change made while the item was hidden";

    mWidget.hide();
    EXPECT_TRUE(graph.IsTicking());
    graph.SetBandGain(0, GAIN(0));
    QTest::qWait(3 * cPEQQmlBackEnd::kTickIntervalMs);
    mWidget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWidget));
    QCoreApplication::processEvents();
    EXPECT_EQ(TopDrawnRow(Grab(), column), flatRow) << "the change made while the view was hidden";
    graph.setParentItem(nullptr);
}

TEST_F(SoftwareDrawingTest, TheMeterClipCoversUpToItsClipHeightInItsColour)
{
    cMeterClipItem clip;
    clip.setParentItem(Scene());
    clip.setPosition(QPointF(100, 50));
    clip.setSize(QSizeF(20, 100));
    clip.setColor(QColor(255, 0, 0));
    clip.setRadius(4);
    clip.setClipHeight(60);
    const QImage image = Grab();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(PICTURES_DIR "/SoftwareRenderedMeterClip.png")));
    auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 50 && c.blue() < 50; };
    // The body inside its rounded corners is red, below the clip line the window shows.
    EXPECT_EQ(CountPixels(image, QRect(104, 54, 12, 50), isRed), 12 * 50);
    EXPECT_EQ(CountPixels(image, QRect(100, 115, 20, 30), isRed), 0);
    EXPECT_EQ(CountPixels(image, QRect(130, 50, 20, 100), isRed), 0);

    clip.setClipHeight(20);
    const QImage lower = Grab();
    EXPECT_EQ(CountPixels(lower, QRect(104, 80, 12, 20), isRed), 0);
    EXPECT_EQ(CountPixels(lower, QRect(104, 54, 12, 12), isRed), 12 * 12);
    clip.setParentItem(nullptr);
}

} // namespace
