#include "FormFrameworkTestDoubles.h"
#include "QRVQtGUIComponents/CompactValueWidget.h"
#include "QRVQtGUIComponents/CustomValueWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The project's looks give the value widgets their UI settings.
using ValueWidgetsTest = cWidgetTest;

TEST_F(ValueWidgetsTest, ACompactReadOutFitsItsTextsAndTellsOnlyASizeChange)
{
    const sFontStyle& font = cFontManager::Instance()->mWhite12;
    cCompactValueWidget bare({}, nullptr, 0);
    bare.Init(font, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
    cCompactValueWidget plated({}, nullptr, 2);
    plated.Init(font, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
    for (cCompactValueWidget* widget : {&bare, &plated}) {
        widget->GetTextDisplay()->SetText("1.25");
        widget->GetUnitsTextDisplay()->SetText("kHz");
        widget->LayoutTextDisplays();
    }
    const QSize texts(bare.GetTextDisplay()->contentSize().width() + bare.GetUnitsTextDisplay()->contentSize().width(),
                      qMax(bare.GetTextDisplay()->contentSize().height(),
                           bare.GetUnitsTextDisplay()->contentSize().height()));
    EXPECT_EQ(bare.size(), texts);
    EXPECT_EQ(plated.size(), texts + QSize(4, 4));
    EXPECT_EQ(plated.GetUnitsTextDisplay()->x(), 2 + plated.GetTextDisplay()->width());
    // The plate's corners are rounded by twice the padding; the bare read-out paints no plate.
    for (cCompactValueWidget* widget : {&bare, &plated}) {
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const int edgeAlpha = qAlpha(image.pixel(widget->width() / 2, 0));
        EXPECT_EQ(edgeAlpha, widget == &plated ? 110 : 0);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }

    QSignalSpy changed(&plated, &cCompactValueWidget::ContentChanged);
    plated.GetTextDisplay()->SetText("9.87");
    plated.LayoutTextDisplays();
    const int afterSameWidth = changed.count();
    plated.GetTextDisplay()->SetText("19.87");
    plated.LayoutTextDisplays();
    EXPECT_EQ(changed.count(), afterSameWidth + 1);
    plated.LayoutTextDisplays();
    EXPECT_EQ(changed.count(), afterSameWidth + 1);
}

TEST_F(ValueWidgetsTest, AnEyebrowPointerTravelsTheArcAndTakesItsStylesColour)
{
    cCustomValueWidget widget(cFontManager::Instance()->mWhite12, QSize(120, 90), {},
                              cValueWidgetBase::DISPLAY_STYLE_SLIDER, false, nullptr);
    const struct
    {
        float position;
        double degrees;
    } cases[] = {{0.0f, 120.0}, {0.5f, 90.0}, {1.0f, 60.0}};
    for (const auto& c : cases) {
        widget.UpdateToPos(c.position);
        widget.UpdateSliderPixmap();
        ASSERT_NE(widget.SliderPath(), nullptr);
        const QPointF tip = widget.SliderPath()->elementAt(0);
        const QPointF centre = widget.SliderPath()->elementAt(1);
        const double angle = std::atan2(centre.y() - tip.y(), tip.x() - centre.x()) * 180.0 / M_PI;
        EXPECT_NEAR(angle, c.degrees, 1e-6) << c.position;
    }
    EXPECT_FALSE(widget.Band().isEmpty());

    const struct
    {
        const char* style;
        QColor colour;
    } styles[] = {{"SOUTH_GREEN", QColor(0, 255, 0)},
                  {"GREEN_YELLOW", QColor(255, 255, 0)},
                  {"BLUE", QColor(255, 0, 0)},
                  {"", QColor(255, 0, 0)},
                  {"green", QColor(255, 0, 0)}};
    for (const auto& s : styles)
        EXPECT_EQ(cCustomValueWidget::SliderColourForStyle(s.style), s.colour) << s.style;

    widget.SetDisplayAsConnectedToExternalControl(true);
    EXPECT_EQ(widget.DrawnSliderColour(), QColor(247, 173, 52));
}

TEST_F(ValueWidgetsTest, AFilledEyebrowShrinksFromTheWholeBandToOnePenWidth)
{
    cCustomValueWidget widget(cFontManager::Instance()->mWhite12, QSize(120, 90), {},
                              cValueWidgetBase::DISPLAY_STYLE_SLIDER, true, nullptr);
    widget.UpdateToPos(0.0f);
    widget.UpdateSliderPixmap();
    const QRegion whole = widget.Band().intersected(widget.SliderPath()->toFillPolygon().toPolygon());
    widget.UpdateToPos(1.0f);
    widget.UpdateSliderPixmap();
    const QRegion piece = widget.Band().intersected(widget.SliderPath()->toFillPolygon().toPolygon());
    EXPECT_GT(whole.boundingRect().width(), 80);
    EXPECT_LT(piece.boundingRect().width(), 16);
    EXPECT_NEAR(piece.boundingRect().center().x(), 60, 2);
}

} // namespace
