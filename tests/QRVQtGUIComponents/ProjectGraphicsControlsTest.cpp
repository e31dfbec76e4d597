#include "tests/QRVQtGUIComponents/GraphicsTestFixture.h"
#include "tests/support/RecordingEventLogger.h"

namespace {

using cControlLookTest = cProjectGraphicsTest;

const QColor kOrange(247, 173, 52);
const QColor kTransparent(0, 0, 0, 0);

TEST_F(cControlLookTest, TabsRunOnPastTheEdgeThatJoinsThePane)
{
    const QColor blue(0, 173, 238);
    const QImage main = mFactory.GetTabBackground(QSize(100, 30), "TAB_ACTIVE_MAIN").toImage();
    ASSERT_EQ(main.size(), QSize(100, 30));
    EXPECT_EQ(main.pixelColor(0, 29), blue);  // square bottom corners, cut off below
    EXPECT_EQ(main.pixelColor(99, 29), blue);
    EXPECT_EQ(main.pixelColor(50, 15), blue);
    EXPECT_LT(main.pixelColor(99, 0).alpha(), 20); // radius 10 at the top right
    EXPECT_GT(main.pixelColor(1, 1).alpha(), 100); // radius 3 at the top left
    EXPECT_LT(main.pixelColor(98, 1).alpha(), 20);

    const QImage amm = mFactory.GetTabBackground(QSize(100, 30), "TAB_INACTIVE_AMM").toImage();
    const QColor border(182, 214, 194);
    const QColor face(20, 60, 70);
    EXPECT_EQ(amm.pixelColor(0, 15), border);
    EXPECT_EQ(amm.pixelColor(1, 15), border);
    EXPECT_EQ(amm.pixelColor(2, 15), face);
    EXPECT_EQ(amm.pixelColor(50, 1), border);
    EXPECT_EQ(amm.pixelColor(50, 29), face); // no border along the bottom

    const QImage title = mFactory.GetTabBackground(QSize(100, 30), "TAB_TITLE").toImage();
    EXPECT_GT(title.pixelColor(50, 0).red(), 160); // silver, running on above the pixmap
    EXPECT_GT(title.pixelColor(0, 0).alpha(), 200);
    EXPECT_LT(title.pixelColor(99, 29).alpha(), 20);

    cRecordingEventLogger logger;
    EXPECT_TRUE(mFactory.GetTabBackground(QSize(100, 30), "TAB_MAIN").isNull());
    EXPECT_TRUE(mFactory.GetTabBackground(QSize(100, 30), "TAB_MAIN").isNull());
    EXPECT_EQ(logger.ErrorCount(), 2);
}

TEST_F(cControlLookTest, ListBoxPartsShowTheirStateInBorderAndFace)
{
    cScreenScaling::SetScalingFactor(1.5);
    const QImage connected = mFactory.GetListboxBackground(QSize(100, 100), "LIST_BOX_BACKGROUND_TFTACTIVE").toImage();
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(connected.pixelColor(x, 50), kOrange) << x;
    EXPECT_EQ(connected.pixelColor(3, 50), QColor(0, 0, 0));
    const QImage plain = mFactory.GetListboxBackground(QSize(100, 100), "LIST_BOX_BACKGROUND_DEFAULT").toImage();
    EXPECT_EQ(plain.pixelColor(2, 50), QColor(0, 0, 0));
    cScreenScaling::SetScalingFactor(1.0);

    const QColor lightBlue(185, 223, 249);
    const QColor green(57, 181, 74);
    const struct
    {
        const char* mStyle;
        int mBorder;
        QColor mBorderColour;
        QColor mFace;
    } items[] = {
        {"TFTACTIVE NEXT", 3, green, QColor(249, 237, 50)},
        {"SELECTED NEXT SPECIAL", 3, green, QColor(241, 148, 41)},
        {"NEXT", 1, lightBlue, green},
        {"LAST SELECTED", 1, lightBlue, green},
        {"LIST_ITEM", 1, lightBlue, QColor(0, 0, 0)},
        {"LIST_ITEM_TOUCHED", 1, lightBlue, QColor(10, 90, 120)},
        {"LIST_ITEM_SELECTED", 1, lightBlue, QColor(0, 174, 239)},
        {"OVERWRITE", 1, lightBlue, QColor(196, 0, 0)},
    };
    for (const auto& item : items) {
        const QImage image = mFactory.GetListboxItemBackground(QSize(80, 30), item.mStyle).toImage();
        EXPECT_EQ(image.pixelColor(40, item.mBorder - 1), item.mBorderColour) << item.mStyle;
        EXPECT_EQ(image.pixelColor(40, item.mBorder), item.mFace) << item.mStyle;
    }

    EXPECT_EQ(mFactory.GetPageControlPip(QSize(10, 10), "OFF").toImage().pixelColor(5, 5), QColor(82, 87, 92));
    EXPECT_EQ(mFactory.GetPageControlPip(QSize(10, 10), "ON").toImage().pixelColor(5, 5), QColor(230, 230, 230));
    const QImage slider = mFactory.GetListboxSlider(QSize(40, 20), "SLIDER Horizontal").toImage();
    EXPECT_EQ(slider.pixelColor(20, 10), QColor(209, 211, 212));
    EXPECT_EQ(slider.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(mFactory.GetListboxSliderGroove(QSize(10, 100), "").toImage().pixelColor(5, 50), QColor(29, 29, 29));
    EXPECT_EQ(mFactory.GetTabBar(QSize(50, 10), "").toImage().pixelColor(25, 5), kTransparent);

    cRecordingEventLogger logger;
    EXPECT_FALSE(mFactory.GetListboxItemOverlay(QSize(50, 20), "GO ON TOUCH").isNull());
    EXPECT_TRUE(mFactory.GetListboxItemOverlay(QSize(50, 20), "NOTHING").isNull());
    EXPECT_EQ(logger.ErrorCount(), 1);
}

TEST_F(cControlLookTest, RotaryRingShowsTheConnectionAndTheFaceTheColour)
{
    const QImage off = mFactory.GetRotary(QSize(40, 40), "YELLOW*OFF*").toImage();
    EXPECT_TRUE(Near(off.pixelColor(20, 1), QColor(29, 29, 29), 3));
    EXPECT_TRUE(Near(off.pixelColor(20, 3), QColor(251, 186, 62), 8)); // the top of the yellow ramp
    EXPECT_TRUE(Near(off.pixelColor(20, 34), QColor(249, 228, 52), 8));
    EXPECT_LT(off.pixelColor(1, 1).alpha(), 10);
    EXPECT_TRUE(Near(mFactory.GetRotary(QSize(40, 40), "YELLOW*ON*").toImage().pixelColor(20, 1), kOrange, 3));
    EXPECT_EQ(mFactory.GetRotary(QSize(40, 40), "YELLOW*DISABLED*").toImage().pixelColor(20, 20), QColor(35, 31, 32));
    // The earlier colour word of the test order wins, wherever it stands in the style.
    EXPECT_EQ(mFactory.GetRotary(QSize(40, 40), "GREEN RED*OFF*").toImage().pixelColor(20, 20),
              mFactory.GetRotary(QSize(40, 40), "RED*OFF*").toImage().pixelColor(20, 20));

    const QImage glowOn = mFactory.GetRotary(QSize(70, 70), "ROTARY*GLOW*GREY*ON*").toImage();
    EXPECT_TRUE(Near(glowOn.pixelColor(35, 11), kOrange, 3)); // the ring of the knob at (10, 10, 50, 50)
    EXPECT_GT(glowOn.pixelColor(5, 35).alpha(), 0);           // the glow in the margin
    EXPECT_LT(glowOn.pixelColor(35, 8).green(), 200);
    const QImage glowOff = mFactory.GetRotary(QSize(70, 70), "ROTARY*GLOW*GREY*OFF*").toImage();
    EXPECT_EQ(glowOff.pixelColor(5, 35).alpha(), 0);
    EXPECT_TRUE(Near(glowOff.pixelColor(35, 11), QColor(29, 29, 29), 3));

    const QImage wide = mFactory.GetRotary(QSize(60, 40), "BLUE*OFF*").toImage();
    EXPECT_EQ(wide.pixelColor(9, 20).alpha(), 0);
    EXPECT_GT(wide.pixelColor(11, 20).alpha(), 200);
    EXPECT_GT(wide.pixelColor(48, 20).alpha(), 200);
    EXPECT_EQ(wide.pixelColor(51, 20).alpha(), 0);
    const QImage dial = mFactory.GetRotaryDial(QSize(60, 40), "DEFAULT").toImage();
    EXPECT_GT(dial.pixelColor(30, 8).alpha(), 200);  // the pointer from (30, 0) to (30, 14)
    EXPECT_EQ(dial.pixelColor(30, 20).alpha(), 0);

    const QImage glow = mFactory.CreateSelectionGlow(QSize(80, 80), "ROTARY").toImage();
    EXPECT_TRUE(Near(glow.pixelColor(40, 40), QColor(247, 173, 52, 175), 3)); // full inside the focal circle
    EXPECT_LT(glow.pixelColor(40, 1).alpha(), 10);
    EXPECT_FALSE(mFactory.CreateSelectionGlow(QSize(120, 70), "PAN").isNull());
    cRecordingEventLogger logger;
    const QImage unknown = mFactory.CreateSelectionGlow(QSize(20, 20), "KNOB").toImage();
    EXPECT_EQ(unknown.size(), QSize(20, 20));
    EXPECT_EQ(unknown.pixelColor(10, 10).alpha(), 0);
    EXPECT_EQ(logger.ErrorCount(), 1);
}

TEST_F(cControlLookTest, CellsAndSmallControls)
{
    const QImage cell = mFactory.GetCell(QSize(40, 30), "CELL_STEREO_INVALID_VS").toImage();
    ASSERT_EQ(cell.size(), QSize(40, 30));
    EXPECT_EQ(cell.pixelColor(20, 0), QColor(0xC8, 0xC8, 0xC8));
    const QImage plain = mFactory.GetCell(QSize(40, 30), "CELL").toImage();
    EXPECT_EQ(plain.pixelColor(20, 15), QColor(0xA3, 0xB9, 0xC3));
    // The stripes change the field; the record stripes differ from the soundcheck ones.
    int striped = 0;
    for (int x = 3; x < 37; ++x)
        striped += cell.pixelColor(x, 6) != plain.pixelColor(x, 6);
    EXPECT_GT(striped, 5);
    EXPECT_NE(mFactory.GetCell(QSize(40, 30), "CELL_VSRECORD").toImage(), mFactory.GetCell(QSize(40, 30), "CELL_VS").toImage());

    const QPixmap end = mFactory.GetCustomWidget(QSize(10, 30), "PROGRESS_BAR_END");
    EXPECT_EQ(end.size(), QSize(30, 30));
    EXPECT_EQ(end.toImage().pixelColor(15, 15), kTransparent);

    const QImage radio = mFactory.GetCustomWidget(QSize(20, 10), "RADIO_BUTTON *ON*").toImage();
    EXPECT_GT(radio.pixelColor(10, 5).alpha(), 200); // the disc 8 across at (6, 1)
    EXPECT_EQ(radio.pixelColor(4, 5).alpha(), 0);
    EXPECT_EQ(radio.pixelColor(16, 5).alpha(), 0);
    EXPECT_GT(radio.pixelColor(10, 5).blue(), radio.pixelColor(10, 5).red());
    const QImage led = mFactory.GetCustomWidget(QSize(12, 12), "LED GREEN*OFF*").toImage();
    EXPECT_LT(led.pixelColor(6, 6).alpha(), 250);

    const QImage down = mFactory.GetCustomWidget(QSize(20, 12), "EDITOR_ARROW_DOWN ").toImage();
    EXPECT_EQ(down.pixelColor(10, 4).alpha(), 0); // an outline only
    EXPECT_GT(down.pixelColor(10, 1).alpha(), 100);
    const QImage up = mFactory.GetCustomWidget(QSize(20, 12), "EDITOR_ARROW_UP ENABLED").toImage();
    EXPECT_EQ(up.pixelColor(10, 8), QColor(0x28, 0xAA, 0xE1));

    const QImage amm = mFactory.GetUserControlMeter(QSize(100, 64), "AMM_VALUE_WIDGET WITH_SLIDER ON GLOW").toImage();
    EXPECT_EQ(amm.pixelColor(50, 45), QColor(255, 255, 255));
    EXPECT_EQ(amm.pixelColor(50, 47).alpha(), 0);
    EXPECT_EQ(amm.pixelColor(1, 51), QColor(0, 0, 0));
    EXPECT_EQ(amm.pixelColor(50, 57), QColor(0xF7, 0xAD, 0x34));
    EXPECT_EQ(amm.pixelColor(50, 61), QColor(0, 0, 0));

    cRecordingEventLogger logger;
    EXPECT_TRUE(mFactory.GetCustomWidget(QSize(10, 10), "SPINNER").isNull());
    EXPECT_TRUE(mFactory.GetUserControlMeter(QSize(10, 10), "METER").isNull());
    EXPECT_EQ(logger.ErrorCount(), 2);
}

TEST_F(cControlLookTest, ValueBoxesAndPanArcs)
{
    const QImage active = mFactory.GetValueWidgetBase(QSize(80, 40), "VALUE_ACTIVE").toImage();
    EXPECT_TRUE(Near(active.pixelColor(40, 1), kOrange, 3)); // 2 pixels of outline round (1, 1, 78, 38)
    EXPECT_TRUE(Near(active.pixelColor(0, 20), kOrange, 3));
    EXPECT_TRUE(Near(active.pixelColor(1, 1), kOrange, 3)); // square top-left corner
    EXPECT_LT(active.pixelColor(79, 0).alpha(), 20);        // rounded top-right corner
    const QColor face = active.pixelColor(40, 10);
    EXPECT_GT(face.blue(), face.red() + 40);
    EXPECT_EQ(face.alpha(), 255);

    const QImage slider = mFactory.GetValueWidgetBase(QSize(80, 40), "VALUE_INACTIVE_SLIDER_PEQ_BAND_3").toImage();
    const QColor band(50, 100, 190);
    EXPECT_TRUE(Near(slider.pixelColor(40, 26), band, 3)); // the box's bottom edge
    EXPECT_EQ(slider.pixelColor(40, 28).alpha(), 0);        // the gap
    EXPECT_TRUE(Near(slider.pixelColor(40, 30), band, 3)); // the strip's top edge
    EXPECT_TRUE(Near(mFactory.GetValueWidgetBase(QSize(80, 40), "VALUE_INACTIVE RED PEQ_BAND_2").toImage().pixelColor(40, 1),
                     QColor(50, 190, 190), 3));

    const QImage pan = mFactory.GetPanWidgetBase(QSize(100, 60), "PAN_ACTIVE").toImage();
    // The arc's top at y 14, 8 wide: orange rims round a dark middle, the tick across it.
    EXPECT_TRUE(Near(pan.pixelColor(30, 16), QColor(35, 31, 32), 10));
    EXPECT_TRUE(Near(pan.pixelColor(50, 12), kOrange, 3));
    EXPECT_EQ(pan.pixelColor(50, 30).alpha(), 0);
    EXPECT_GT(pan.pixelColor(8, 25).alpha(), 100);  // the ends at x 8 and 92
    EXPECT_GT(pan.pixelColor(92, 25).alpha(), 100);
    const auto inked = [](const QImage& image, QRect box) {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += image.pixelColor(x, y).alpha() > 0;
        return count;
    };
    EXPECT_GT(inked(pan, QRect(4, 4, 6, 8)), 0);  // "L"
    EXPECT_GT(inked(pan, QRect(90, 4, 6, 8)), 0); // "R"
    const QImage bare = mFactory.GetPanWidgetBase(QSize(100, 60), "PAN_ACTIVE NO_LR").toImage();
    EXPECT_TRUE(Near(bare.pixelColor(50, 4), QColor(35, 31, 32), 10)); // 10 higher, no tick
    EXPECT_EQ(inked(bare, QRect(4, 4, 4, 6)), 0); // no labels
    const QImage aux = mFactory.GetPanWidgetBase(QSize(100, 60), "PAN_INACTIVE_AUX").toImage();
    EXPECT_TRUE(Near(aux.pixelColor(50, 10), QColor(73, 200, 206), 30));

    const QImage list = mFactory.GetListSelectionWidgetBase(QSize(100, 40), "LIST_SELECTION*DISABLED").toImage();
    EXPECT_EQ(list.pixelColor(50, 0), QColor(82, 87, 92));
    EXPECT_EQ(list.pixelColor(50, 20), QColor(0, 0, 0));
    const QImage handle = mFactory.GetListSelectionWidgetHandle(QSize(40, 40), "LIST_SELECTION_HANDLE").toImage();
    EXPECT_EQ(handle.pixelColor(20, 20), QColor(35, 31, 32));
    EXPECT_EQ(handle.pixelColor(20, 36), QColor(0, 174, 239));
}

} // namespace
