#include "QRVQtGUIComponents/ProjectDrawingUtility.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "tests/support/RecordingEventLogger.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <iterator>
#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(ProjectGraphicsFactoryTest, EveryLookIsExactlyTheRequestedSizeOrNone)
{
    cProjectFontManager::Init(1.0f);
    cProjectGraphicsFactory factory;
    QList<QPixmap (cProjectGraphicsFactory::*)(QSize, QString)> looks = {
#define VANTOR_LOOK_POINTER(name) &cProjectGraphicsFactory::name,
        VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_LOOK_POINTER)
#undef VANTOR_LOOK_POINTER
    };
    ASSERT_EQ(looks.size(), 33);
    int painted = 0;
    cRecordingEventLogger logger;
    for (int i = 0; i < looks.size(); ++i) {
        for (const char* style : {"DEFAULT", "METER_STYLE_DEFAULT Mono Min:**-15360** Max:**4608** ACTIVE"}) {
            const QPixmap pixmap = (factory.*looks[i])(QSize(37, 23), style);
            if (pixmap.isNull())
                continue;
            EXPECT_EQ(pixmap.size(), QSize(37, 23)) << i << " " << style;
            ++painted;
        }
    }
    EXPECT_GT(painted, 40);
    cProjectFontManager::Cleanup();
}

TEST(ProjectGraphicsFactoryTest, ASizeNoLookCanHaveIsRefusedWithATrace)
{
    cProjectGraphicsFactory factory;
    cRecordingEventLogger logger;
    EXPECT_TRUE(factory.GetTabPane(QSize(-3, 10), "PANEL").isNull());
    EXPECT_EQ(logger.ErrorCount(), 1);
}

TEST(ProjectDrawingUtilityTest, TheClipPathIsABandWithAnArcAtItsLeftEnd)
{
    cProjectDrawingUtility utility;
    const QSize size(200, 40);
    // Band 9 thick, inset 2.5 and an arc of radius 6.5 that meets the top edge at x = 9 - 6.
    QPainterPath path = utility.GetValueWidgetClipPath(size);
    EXPECT_EQ(path.elementAt(0).x, 3.0);
    EXPECT_EQ(path.elementAt(0).y, 32.5);
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.left(), 3, 0.01) << "the arc is drawn with Bezier curves";
    EXPECT_NEAR(bounds.top(), 32.5, 0.01);
    EXPECT_NEAR(bounds.right(), 197.5, 0.01);
    EXPECT_NEAR(bounds.bottom(), 36.5, 0.01);
    EXPECT_TRUE(path.contains(QPointF(8, 36)));
    EXPECT_FALSE(path.contains(QPointF(3.5, 36))) << "outside the arc";

    // Scaled so that the arc's radius is below the inset: no inset, and a quarter circle.
    cScreenScaling::SetScalingFactor(2.0);
    path = utility.GetValueWidgetClipPath(size);
    cScreenScaling::SetScalingFactor(1.0);
    EXPECT_EQ(path.boundingRect().right(), 200.0);
    EXPECT_EQ(path.boundingRect().bottom(), 39.0);
    EXPECT_EQ(path.elementAt(0).x, 5.0);
}

TEST(ProjectDrawingUtilityTest, SliderFillsTheBandToThePosition)
{
    cProjectDrawingUtility utility;
    const QSize size(200, 40);
    const struct
    {
        float mPosition;
        bool mActive;
        bool mCentred;
        int mLitX;
        int mDarkX;
        QColor mColour;
    } cases[] = {
        // Grows from the left edge to x 3 + 0.5 x 194.5.
        {0.5f, true, false, 99, 102, QColor(247, 173, 52)},
        // Half the band's width, centred in the widget: 51.4 to 148.6.
        {0.5f, false, true, 52, 50, QColor(189, 189, 189)},
        {0.5f, false, true, 147, 150, QColor(189, 189, 189)},
        {1.0f, true, false, 196, 198, QColor(247, 173, 52)},
        {0.0f, true, false, -1, 100, QColor()},
    };
    QImage sheet(size.width(), size.height() * int(std::size(cases)), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter sheetPainter(&sheet);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        QPixmap slider(size);
        utility.PaintValueWidgetSlider(slider, size, c.mPosition, c.mActive, c.mCentred);
        const QImage image = slider.toImage();
        sheetPainter.drawImage(0, size.height() * int(i), image);
        if (c.mLitX >= 0) {
            EXPECT_EQ(image.pixelColor(c.mLitX, 34), c.mColour);
            EXPECT_EQ(image.pixelColor(c.mLitX, 30).alpha(), 0) << "above the band";
        }
        EXPECT_EQ(image.pixelColor(c.mDarkX, 34).alpha(), 0);
    }
    sheetPainter.end();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    sheet.scaled(sheet.size() * 4).save(QStringLiteral(PICTURES_DIR "/value-widget-sliders.png"));

    cRecordingEventLogger logger;
    QPixmap slider(size);
    utility.PaintValueWidgetSlider(slider, size, 7.0f, true, false);
    EXPECT_EQ(slider.toImage().pixelColor(190, 34), QColor(247, 173, 52));
    EXPECT_EQ(logger.ErrorCount(), 1);
}

TEST(ProjectFontManagerTest, InitsTheBaseTableFirstAndCleansItUpLast)
{
    cProjectFontManager::Init(1.0f);
    EXPECT_EQ(cProjectFontManager::Instance()->Base(), cFontManager::Instance());
    cProjectFontManager::Init(0.5f);
    EXPECT_EQ(cFontManager::Instance()->mArial6.mFont.pointSize(), 8);
    cProjectFontManager::Cleanup();
    cProjectFontManager::Cleanup();
    EXPECT_DEATH(cFontManager::Instance(), "Cannot use fonts before Init");
    EXPECT_DEATH(cProjectFontManager::Instance(), "Cannot use fonts before Init in main e.g. globals");
}

TEST(ProjectSwitchImageFactoryTest, StatesByStyle)
{
    cProjectSwitchImageFactory factory;
    struct sCase
    {
        const char* mStyle;
        int mStates;
    };
    const sCase cases[] = {{"MOMENTARY_GREEN", 2}, {"LATCHING_RED", 2}, {"ROUND_ICON_PLAY", 2},
                           {"LF_EQ_TYPE_SWITCH", 3}, {"HF_EQ_TYPE_SMALL_SWITCH", 3},
                           {"TRANSPORT_SKIP_FORWARD_BUTTON", 1}, {"TRANSPORT_SKIP_BACKWARD_BUTTON", 1}};
    cRecordingEventLogger logger;
    for (const sCase& c : cases)
        EXPECT_EQ(factory.GetDefaultNumberOfSwitchStates(c.mStyle), c.mStates) << c.mStyle;
    EXPECT_EQ(logger.ErrorCount(), 0);
    EXPECT_EQ(factory.GetDefaultNumberOfSwitchStates("NO_SUCH_LOOK"), 1);
    EXPECT_EQ(logger.CountErrors("Unhandled Style: NO_SUCH_LOOK"), 1);
}

} // namespace
