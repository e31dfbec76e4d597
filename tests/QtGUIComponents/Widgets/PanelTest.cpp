#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"

#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace {

class PanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mDrawingUtility = &mUtility;
        mLooks = std::make_unique<cUILooks>(looks);
    }
    void TearDown() override
    {
        mLooks.reset();
    }

    cRecordingGraphicsFactory mFactory;
    cRecordingDrawingUtility mUtility;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(PanelTest, ColouredWidgetIsOpaqueUntilItHasAlphaOrRoundedCorners)
{
    cColouredWidget widget(nullptr, QColor(10, 200, 30));
    widget.resize(40, 20);
    EXPECT_FALSE(widget.HasAlpha());
    EXPECT_TRUE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(widget.styleSheet(), "background-color: rgb(50, 250, 50);");
    EXPECT_FALSE(widget.property("Squishable").toBool());
    const QImage plain = widget.grab().toImage();
    EXPECT_EQ(plain.pixelColor(0, 0), QColor(10, 200, 30));
    EXPECT_EQ(plain.pixelColor(39, 19), QColor(10, 200, 30));

    widget.setProperty("Alpha", 128);
    EXPECT_EQ(widget.GetAlpha(), 128);
    EXPECT_TRUE(widget.HasAlpha());
    EXPECT_FALSE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    widget.SetAlpha(128);
    EXPECT_FALSE(widget.testAttribute(Qt::WA_OpaquePaintEvent));

    widget.SetAlpha(255);
    EXPECT_TRUE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    widget.SetCornerRadius(8, 0);
    EXPECT_TRUE(widget.HasAlpha());
    EXPECT_FALSE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(PanelTest, CornerFlagsChooseWhichCornersTakeTheFirstRadius)
{
    cColouredWidget widget(nullptr, QColor(10, 200, 30));
    widget.resize(40, 20);
    widget.SetCornerRadius(8, 0);
    struct sCase
    {
        int mFlags;
        bool mTopRounded;
        bool mBottomRounded;
    };
    for (const sCase& c : {sCase{15, true, true}, sCase{3, true, false}, sCase{12, false, true}}) {
        widget.SetRoundedCornerFlags(c.mFlags);
        widget.grab();
        const QPainterPath& outline = widget.Outline();
        EXPECT_EQ(!outline.contains(QPointF(0.5, 0.5)), c.mTopRounded) << c.mFlags;
        EXPECT_EQ(!outline.contains(QPointF(39.5, 0.5)), c.mTopRounded) << c.mFlags;
        EXPECT_EQ(!outline.contains(QPointF(0.5, 19.5)), c.mBottomRounded) << c.mFlags;
        EXPECT_EQ(!outline.contains(QPointF(39.5, 19.5)), c.mBottomRounded) << c.mFlags;
        EXPECT_TRUE(outline.contains(QPointF(20, 10)));
    }
}

TEST_F(PanelTest, ColouredWidgetReportsPressesAndNearReleasesOnlyWhenAsked)
{
    cColouredWidget widget(nullptr, Qt::black);
    widget.resize(40, 20);
    QSignalSpy pressed(&widget, &cColouredWidget::Pressed);
    QSignalSpy released(&widget, &cColouredWidget::Released);
    SendMouse(&widget, QEvent::MouseButtonPress, QPoint(5, 5));
    SendMouse(&widget, QEvent::MouseButtonRelease, QPoint(5, 5));
    widget.BeginGesture(QPoint(5, 5));
    widget.EndGesture(QPoint(5, 5));
    EXPECT_EQ(pressed.count() + released.count(), 0);

    widget.SetMouseReportingEnabled(true);
    widget.SetMousePressRedirect(true);
    widget.setProperty("MouseReleaseRedirect", true);
    EXPECT_FALSE(widget.property("MousePressRedirect").toBool());
    EXPECT_FALSE(widget.property("MouseReleaseRedirect").toBool());

    SendMouse(&widget, QEvent::MouseButtonPress, QPoint(5, 6));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.last().at(0).toPoint(), QPoint(5, 6));
    SendMouse(&widget, QEvent::MouseButtonRelease, QPoint(40 + 15, 5));
    EXPECT_EQ(released.count(), 1) << "15 pixels outside still counts";
    SendMouse(&widget, QEvent::MouseButtonRelease, QPoint(40 + 25, 5));
    EXPECT_EQ(released.count(), 1) << "25 pixels outside does not";
    widget.BeginGesture(QPoint(1, 2));
    widget.EndGesture(QPoint(-15, 2));
    widget.EndGesture(QPoint(-25, 2));
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(released.count(), 2);
}

TEST_F(PanelTest, StyledPanelAppendsCustomColoursAndPatternToItsStyle)
{
    cStyledPanel panel;
    EXPECT_EQ(panel.Style(), "DEFAULT");
    panel.SetBackground(QColor(10, 20, 30));
    EXPECT_EQ(panel.Style(), "DEFAULT|-BGCOLOUR:#ff0a141e-|");
    panel.SetForeground(QColor(255, 0, 0, 128));
    EXPECT_EQ(panel.Style(), "DEFAULT|-BGCOLOUR:#ff0a141e--FGCOLOUR:#80ff0000-|");
    panel.SetBackground(QString("CONSTRUCTION_STRIPES"));
    EXPECT_EQ(panel.Style(), "DEFAULT|-FGCOLOUR:#80ff0000--BGPATTERN:CONSTRUCTION_STRIPES-|");
    panel.SetBackground(QColor(10, 20, 30));
    EXPECT_EQ(panel.Style(), "DEFAULT|-BGCOLOUR:#ff0a141e--FGCOLOUR:#80ff0000-|") << "a colour drops the pattern";

    panel.SetStyle("INSET");
    EXPECT_EQ(panel.Style(), "INSET") << "a new style drops the custom part until the next custom setter";
    panel.SetForeground(QColor(1, 2, 3));
    EXPECT_EQ(panel.Style(), "INSET|-BGCOLOUR:#ff0a141e--FGCOLOUR:#ff010203-|");
}

TEST_F(PanelTest, StyledPanelTitleFlagsAndName)
{
    cStyledPanel panel;
    panel.setObjectName("mKeep");
    EXPECT_FALSE(panel.HasTitle());
    panel.SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", false);
    EXPECT_TRUE(panel.HasTitle());
    EXPECT_FALSE(panel.HasSideTitle());
    panel.SetStyle("DEFAULT");
    EXPECT_TRUE(panel.HasTitle()) << "only construction clears the title";
    panel.SetStyle("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    EXPECT_TRUE(panel.HasSideTitle());

    panel.SetTitle("");
    EXPECT_EQ(panel.objectName(), "Keep");
    EXPECT_FALSE(panel.Squishable);
    panel.SetTitle("Engineer's Notes");
    EXPECT_EQ(panel.objectName(), "Engineers Notes");
    EXPECT_EQ(panel.Title(), "Engineer's Notes");
    EXPECT_TRUE(panel.Squishable);
    EXPECT_TRUE(panel.SquishNominalParent);
}

TEST_F(PanelTest, StyledPanelDrawsItsTitleOverTheSharedLook)
{
    cStyledPanel titled;
    titled.resize(200, 100);
    titled.SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    titled.SetFont(sFontStyle(cFontManager::Instance()->mWhite14.mFont, cFontManager::Instance()->mWhite14.mColour));
    titled.SetTitle("Gain", 40);
    const QImage image = titled.grab().toImage();
    EXPECT_FALSE(titled.IsPixmapDirty());
    EXPECT_TRUE(mFactory.Calls().contains("GetPanel 200x100 POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    const QColor fill(10, 20, 30);
    auto lit = [&](const QImage& picture, QRect area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += picture.pixelColor(x, y) != fill ? 1 : 0;
        return count;
    };
    EXPECT_GT(lit(image, QRect(10, 0, 180, 40)), 20) << "the title is centred in its band";
    EXPECT_EQ(lit(image, QRect(0, 41, 200, 59)), 0);
    // The panel holds the factory's own picture, not a titled copy, and lets it go when hidden.
    EXPECT_EQ(titled.PanelPixmap().cacheKey(),
              cGraphicsFactory::Instance()
                  ->GetPanel(QSize(200, 100), "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER")
                  .cacheKey());
    titled.show();
    titled.hide();
    EXPECT_TRUE(titled.PanelPixmap().isNull());
    EXPECT_TRUE(titled.IsPixmapDirty());
    EXPECT_EQ(titled.grab().toImage(), image) << "drawn again as it was";

    // The look stays shared: a second panel of the same size and style gets it without the title.
    cStyledPanel plain;
    plain.resize(200, 100);
    plain.SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    plain.SetFont(sFontStyle(nullptr, cFontManager::Instance()->mWhite14.mColour));
    plain.SetTitle(QString(), 40);
    EXPECT_EQ(lit(plain.grab().toImage(), QRect(0, 0, 200, 100)), 0);

    cStyledPanel side;
    side.resize(200, 100);
    side.SetStyle("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    side.SetTitle("Gain", 30);
    const QImage sideImage = side.grab().toImage();
    EXPECT_GT(lit(sideImage, QRect(0, 0, 30, 100)), 10) << "the title runs up the left edge";
    EXPECT_EQ(lit(sideImage, QRect(31, 0, 169, 100)), 0);
}

TEST_F(PanelTest, PolygonPanelFillsItsPolygonAndNothingElse)
{
    cPolygonPanel panel;
    panel.SetPolygon(QPolygon({QPoint(0, 0), QPoint(60, 0), QPoint(30, 40), QPoint(0, 0)}));
    EXPECT_EQ(panel.size(), QSize(61, 41));
    EXPECT_EQ(panel.minimumSize(), panel.maximumSize());
    EXPECT_FALSE(panel.mask().contains(QPoint(58, 38)));
    panel.grab();
    const QImage image = panel.PanelPixmap().toImage();
    EXPECT_EQ(qAlpha(image.pixel(58, 38)), 0);
    const QColor inside = image.pixelColor(30, 10);
    EXPECT_EQ(inside.alpha(), 255);
    EXPECT_GT(inside.red(), 37);
    EXPECT_LT(inside.red(), 90);
    EXPECT_EQ(image.pixelColor(30, 0), QColor(0, 0, 0)) << "the outline";
}

TEST_F(PanelTest, ImageWidgetScaleModesAndIcons)
{
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    cImageWidget image;
    EXPECT_EQ(image.minimumSize(), QSize(1, 1));
    image.resize(40, 40);
    image.SetImage(red, cImageWidget::SCALE_MODE_STRETCH);
    EXPECT_EQ(image.grab().toImage().pixelColor(35, 35), QColor(Qt::red));
    image.SetPixmap(QPixmap(), cImageWidget::SCALE_MODE_FIXED);
    EXPECT_EQ(image.ScaleMode(), cImageWidget::SCALE_MODE_STRETCH) << "a null pixmap changes nothing";
    image.SetImage(red, cImageWidget::SCALE_MODE_NONE);
    const QImage unscaled = image.grab().toImage();
    EXPECT_EQ(unscaled.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_NE(unscaled.pixelColor(35, 35), QColor(Qt::red));
    image.SetImage(red, cImageWidget::SCALE_MODE_FIXED);
    EXPECT_EQ(image.minimumSize(), QSize(10, 10));
    EXPECT_EQ(image.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(image.sizeHint(), QSize(10, 10));

    cImageWidget icon;
    icon.resize(20, 20);
    icon.show();
    icon.SetIcon("BANANA");
    EXPECT_TRUE(icon.IsIcon());
    icon.resize(40, 30);
    EXPECT_TRUE(mFactory.Calls().contains("GetIcon 40x30 BANANA"));
    EXPECT_EQ(icon.minimumSize(), QSize(40, 30));
    EXPECT_EQ(icon.ScaleMode(), cImageWidget::SCALE_MODE_FIXED);
}

} // namespace
