#include "QRVQtGUIComponents/FillStyle.h"
#include "tests/QRVQtGUIComponents/GraphicsTestFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QLinearGradient>

namespace {

using cFaderTest = cProjectGraphicsTest;

const QLinearGradient* Line(const QBrush& brush)
{
    return static_cast<const QLinearGradient*>(brush.gradient());
}

TEST(FillStyleTest, GradientsRunAcrossTheSizeOrRectangle)
{
    const sFillStyle vertical(false, Qt::red, Qt::blue);
    const QBrush sized = vertical.CreateBrush(QSizeF(10, 40));
    ASSERT_NE(Line(sized), nullptr);
    EXPECT_EQ(Line(sized)->start(), QPointF(0, 0));
    EXPECT_EQ(Line(sized)->finalStop(), QPointF(0, 40));
    EXPECT_EQ(Line(sized)->stops(), (QGradientStops{{0, QColor(Qt::red)}, {1, QColor(Qt::blue)}}));
    const QBrush placed = vertical.CreateBrush(QRectF(5, 5, 10, 40));
    EXPECT_EQ(Line(placed)->start(), QPointF(5, 5));
    EXPECT_EQ(Line(placed)->finalStop(), QPointF(5, 45));
    EXPECT_EQ(Line(vertical.CreateBrush())->finalStop(), QPointF(1, 1));

    const sFillStyle horizontal(true, Qt::red, Qt::blue);
    EXPECT_EQ(Line(horizontal.CreateBrush(QSizeF(10, 40)))->finalStop(), QPointF(10, 0));
    EXPECT_EQ(Line(horizontal.CreateBrush(QRectF(5, 5, 10, 40)))->finalStop(), QPointF(15, 5));

    const sFillStyle withoutMiddle(true, Qt::red, Qt::green, Qt::blue, false, 0.0, 0.5, 1.0);
    EXPECT_EQ(Line(withoutMiddle.CreateBrush(QSizeF(10, 10)))->stops().size(), 2);
    EXPECT_EQ(Line(cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(10, 10)))->stops().size(), 3);

    const sFillStyle solid(QColor(1, 2, 3));
    for (const QBrush& brush : {solid.CreateBrush(), solid.CreateBrush(QSizeF(4, 4)), solid.CreateBrush(QRectF(1, 1, 2, 2))}) {
        EXPECT_EQ(brush.style(), Qt::SolidPattern);
        EXPECT_EQ(brush.color(), QColor(1, 2, 3));
    }
}

TEST_F(cFaderTest, SlotsLightTheirTrackUnlessInactive)
{
    const QSize size(40, 200);
    const QColor litOverBlack(170, 110, 0);
    EXPECT_TRUE(Near(At(mFactory.GetFaderSlot(size, "FADER_STYLE_DEFAULT ACTIVE"), 20, 100), litOverBlack));
    EXPECT_EQ(At(mFactory.GetFaderSlot(size, "FADER_STYLE_DEFAULT INACTIVE"), 20, 100), QColor(0, 0, 0));
    EXPECT_EQ(At(mFactory.GetFaderSlot(size, "FADER_STYLE_DEFAULT INACTIVE"), 10, 100).alpha(), 0);

    // The editor's slot is only its lit line.
    const QImage editorInactive = mFactory.GetFaderSlot(size, "FADER_STYLE_EDITOR_FADER INACTIVE").toImage();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(qAlpha(editorInactive.pixel(x, y)), 0);
    const QPixmap editorActive = mFactory.GetFaderSlot(size, "FADER_STYLE_EDITOR_FADER ACTIVE");
    EXPECT_TRUE(Near(At(editorActive, 19, 100), QColor(255, 165, 0, 170)));
    EXPECT_EQ(At(editorActive, 22, 100).alpha(), 0);

    cRecordingEventLogger logger;
    const QPixmap unknown = mFactory.GetFaderSlot(size, "SHINY_NEW_FADER ACTIVE");
    EXPECT_EQ(logger.CountErrors("Unhandled Fader Style: SHINY_NEW_FADER ACTIVE"), 1);
    EXPECT_EQ(logger.ErrorCount(), 1);
    EXPECT_EQ(unknown.toImage(), mFactory.GetFaderSlot(size, "FADER_STYLE_DEFAULT ACTIVE").toImage());

    for (const char* skin : {"SIMPLE_OVERVIEW_FADER", "BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_FADER",
                             "BACK_IN_BLACK_OVERVIEW_FADER", "BRUSHED_ALU_FADER", "BRUSHED_ALU_EDITOR_FADER",
                             "BRUSHED_ALU_OVERVIEW_FADER", "PLASTIC_ALIEN_FADER", "BAD_SCIENCE_FADER",
                             "BAD_SCIENCE_EDITOR_FADER", "PLASTIC_ALIEN_OVERVIEW_FADER", "BAD_SCIENCE_OVERVIEW_FADER",
                             "MINORITY_REPORT_FADER", "MINORITY_REPORT_EDITOR_FADER", "MINORITY_REPORT_OVERVIEW_FADER"}) {
        const QPixmap lit = mFactory.GetFaderSlot(size, QString::fromLatin1(skin) + " ACTIVE");
        EXPECT_NE(lit.toImage(), mFactory.GetFaderSlot(size, QString::fromLatin1(skin) + " INACTIVE").toImage()) << skin;
    }
    EXPECT_EQ(logger.ErrorCount(), 1);
}

TEST_F(cFaderTest, KnobOutlineFollowsTheState)
{
    const QSize size(40, 40);
    const QPixmap plain = mFactory.GetFaderKnob(size, "FADER_STYLE_DEFAULT KNOB");
    EXPECT_EQ(At(plain, 1, 10), QColor(35, 31, 32));
    EXPECT_EQ(At(plain, 20, 20), QColor(209, 211, 212));
    EXPECT_EQ(At(plain, 20, 16), QColor(0, 0, 0));
    EXPECT_EQ(At(mFactory.GetFaderKnob(size, "FADER_STYLE_DEFAULT HIGHLIGHTED"), 1, 10), QColor(247, 173, 52));
    const QColor inactive = At(mFactory.GetFaderKnob(size, "FADER_STYLE_DEFAULT INACTIVE HIGHLIGHTED"), 1, 10);
    EXPECT_NE(inactive, QColor(247, 173, 52));
    EXPECT_NE(inactive, QColor(35, 31, 32));

    const QImage editor = mFactory.GetFaderKnob(QSize(80, 70), "FADER_STYLE_EDITOR_FADER KNOB").toImage();
    EXPECT_EQ(editor.pixelColor(10, 35).alpha(), 0); // the 40 x 70 picture centred
    EXPECT_EQ(editor.pixelColor(40, 35).alpha(), 255);
}

TEST_F(cFaderTest, EditorBackgroundScaleSitsAtTheKnobCentres)
{
    const QPixmap background = mFactory.GetFaderBackground(QSize(100, 400), "FADER_STYLE_EDITOR_FADER SCALE **1.5** **40**");
    // Tick lines end at 55 x 1.5 = 82.5, at y = 20 for "10" and y = 360 x 0.231 + 20 = 103.16 for "0".
    EXPECT_GT(At(background, 80, 20).alpha(), 60);
    EXPECT_GT(At(background, 80, 103).alpha(), 60);
    EXPECT_EQ(At(background, 84, 20).alpha(), 0);
    EXPECT_EQ(At(background, 80, 60).alpha(), 0);
    EXPECT_EQ(At(background, 80, 110).alpha(), 0);

    // A factor that is no finite number reads 0, as text does: the 10-pixel fallback font. Huge
    // or tiny factors keep the size (the labels are at most the largest look, at least 10 pixels).
    const QSize tall(100, 400);
    const QString scale = QStringLiteral("FADER_STYLE_EDITOR_FADER SCALE **%1** **%2**");
    const QImage fallback = mFactory.GetFaderBackground(tall, scale.arg("0", "40")).toImage();
    EXPECT_NE(fallback, background.toImage());
    for (const char* field : {"nan", "inf", "blue"})
        EXPECT_EQ(mFactory.GetFaderBackground(tall, scale.arg(field, "40")).toImage(), fallback) << field;
    for (const char* field : {"1e300", "-1e300", "0.01", "nan"})
        EXPECT_EQ(mFactory.GetFaderBackground(tall, scale.arg(field, field)).size(), tall) << field;

    const QImage plainEditor = mFactory.GetFaderBackground(QSize(30, 40), "FADER_STYLE_EDITOR_FADER").toImage();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(qAlpha(plainEditor.pixel(x, y)), 0);
    EXPECT_EQ(At(mFactory.GetFaderBackground(QSize(30, 40), "BRUSHED_ALU_FADER"), 1, 1), QColor(0, 0, 0));
}

} // namespace
