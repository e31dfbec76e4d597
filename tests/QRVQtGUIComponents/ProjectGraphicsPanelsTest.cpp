#include "tests/QRVQtGUIComponents/GraphicsTestFixture.h"
#include "tests/support/RecordingEventLogger.h"

namespace {

using cPanelTest = cProjectGraphicsTest;

TEST_F(cPanelTest, BackgroundKeysPickTheirColourInOrder)
{
    const QSize size(200, 100);
    const struct
    {
        const char* mStyle;
        QColor mCentre;
    } cases[] = {
        {"NORTH_WEST_MAIN", QColor(0, 0, 0)},
        {"WEST_MAIN", QColor(82, 87, 92)},
        {"GREY_INNER_SUB_PANEL", QColor(80, 80, 80)},
        {"TEXT_ENTRY_PANEL", QColor(255, 255, 255)},
        {"AMM_CHANNEL_STRIP", QColor(20, 60, 70)},
        {"PEQ_BAND_2", QColor::fromHsv(QColor(50, 190, 190).hue(), QColor(50, 190, 190).saturation(), 130).toRgb()},
        {"NO_SUCH_PANEL", QColor(255, 105, 180)},
        {"DEFAULT|-BGCOLOUR:#112233--FGCOLOUR:#445566-|", QColor(0x11, 0x22, 0x33)},
    };
    for (const auto& c : cases) {
        const QPixmap panel = mFactory.GetPanel(size, c.mStyle);
        ASSERT_EQ(panel.size(), size) << c.mStyle;
        EXPECT_TRUE(Near(At(panel, 100, 50), c.mCentre, 1)) << c.mStyle;
    }
    EXPECT_EQ(At(mFactory.GetPanel(size, "DEFAULT|-BGCOLOUR:#112233--FGCOLOUR:#445566-|"), 0, 50), QColor(0x44, 0x55, 0x66));
    EXPECT_TRUE(Near(At(mFactory.GetPanel(size, "DEFAULT_SILVER_BORDER"), 0, 50), QColor(167, 169, 172)));
    // The band boxes have no border ring.
    EXPECT_EQ(At(mFactory.GetPanel(size, "PEQ_BAND_2"), 0, 50), At(mFactory.GetPanel(size, "PEQ_BAND_2"), 100, 50));
}

TEST_F(cPanelTest, ScreenSidePanelsHideTheBorderOnTheirScreenEdges)
{
    const QSize size(200, 100);
    const QPixmap northWest = mFactory.GetPanel(size, "NORTH_WEST_MAIN");
    EXPECT_EQ(At(northWest, 0, 0), QColor(0, 0, 0));   // no border on top or left
    EXPECT_GT(At(northWest, 199, 50).red(), 150);       // the silver border towards the middle
    EXPECT_GT(At(northWest, 100, 99).red(), 150);
    const QPixmap west = mFactory.GetPanel(size, "WEST_MAIN");
    EXPECT_EQ(At(west, 0, 50), QColor(82, 87, 92));
    EXPECT_GT(At(west, 100, 0).red(), 150);
}

TEST_F(cPanelTest, TabPaneRingLeavesATransparentHole)
{
    const QPixmap pane = mFactory.GetPanel(QSize(200, 100), "TAB_PANE_TRANSPARENT_BLUE_BORDER");
    const QColor blue(0, 173, 238);
    EXPECT_EQ(At(pane, 0, 50), blue);
    EXPECT_EQ(At(pane, 100, 0), blue);
    EXPECT_EQ(At(pane, 199, 50), blue);
    EXPECT_EQ(At(pane, 100, 99), blue);
    EXPECT_EQ(At(pane, 1, 50).alpha(), 0); // one pixel at scale 1
    EXPECT_EQ(At(pane, 100, 50).alpha(), 0);
    // Corners: 10 at the top, 3 at the bottom.
    EXPECT_LT(At(pane, 0, 3).alpha(), 128);
    EXPECT_EQ(At(pane, 0, 95), blue);

    cScreenScaling::SetScalingFactor(1.5);
    const QPixmap scaled = mFactory.GetPanel(QSize(200, 100), "TAB_PANE_TRANSPARENT_BLUE_BORDER");
    EXPECT_EQ(At(scaled, 1, 50), blue); // ceil(1.5) = 2 pixels
    EXPECT_EQ(At(scaled, 2, 50).alpha(), 0);
}

TEST_F(cPanelTest, TitleBarsLieOverTheTopOrDownTheLeft)
{
    const QSize size(200, 100);
    const QColor bar(5, 151, 192);
    const QPixmap top = mFactory.GetPanel(size, "DEFAULT_TITLEBAR");
    EXPECT_EQ(At(top, 100, 18), bar);
    EXPECT_EQ(At(top, 100, 50), QColor(82, 87, 92));
    const QPixmap side = mFactory.GetPanel(size, "DEFAULT_TITLE_SIDE");
    EXPECT_EQ(At(side, 18, 50), bar);
    EXPECT_EQ(At(side, 35, 50), bar);
    EXPECT_EQ(At(side, 37, 50), QColor(82, 87, 92));
    EXPECT_EQ(At(mFactory.GetPanel(size, "DEFAULT_TITLE_COMPRESSED"), 100, 33), QColor(82, 87, 92));
    EXPECT_EQ(At(mFactory.GetPanel(size, "DEFAULT_TITLE_TWO_LINE"), 100, 48), bar);
    EXPECT_EQ(At(mFactory.GetPanel(size, "DEFAULT_TITLE|-FGCOLOUR:#FF0000-|"), 100, 18), QColor(255, 0, 0));
}

TEST_F(cPanelTest, TabBarRoomAndPatterns)
{
    const QSize size(200, 100);
    const QPixmap tabbed = mFactory.GetPanel(size, "DEFAULT_TABBAR_TOP");
    EXPECT_EQ(At(tabbed, 100, 31).alpha(), 0);
    EXPECT_GT(At(tabbed, 100, 32).alpha(), 0);

    const QPixmap striped = mFactory.GetPanel(QSize(400, 400), "DEFAULT|-BGPATTERN:CONSTRUCTION_STRIPES-|");
    const QPixmap plain = mFactory.GetPanel(QSize(400, 400), "DEFAULT");
    EXPECT_NE(striped.toImage().copy(0, 0, 364, 364), plain.toImage().copy(0, 0, 364, 364));
    EXPECT_EQ(striped.toImage().copy(366, 0, 30, 400), plain.toImage().copy(366, 0, 30, 400));
    EXPECT_EQ(mFactory.GetPanel(QSize(400, 400), "DEFAULT|-BGPATTERN:PLAID-|").toImage(), plain.toImage());
}

TEST_F(cPanelTest, ProgressBarPieces)
{
    const QSize size(120, 20);
    const QPixmap trough = mFactory.GetCustomWidget(size, "PROGRESS_BAR_BACKGROUND");
    EXPECT_EQ(At(trough, 0, 0), QColor(29, 29, 29));
    const QPixmap lit = mFactory.GetCustomWidget(size, "PROGRESS_BAR");
    EXPECT_EQ(At(lit, 1, 10).alpha(), 0);
    EXPECT_EQ(At(lit, 2, 10), QColor(209, 211, 212));
    EXPECT_EQ(At(lit, 117, 10), QColor(209, 211, 212));
    EXPECT_EQ(At(lit, 118, 10).alpha(), 0);
    EXPECT_EQ(mFactory.GetCustomWidget(size, "PROGRESS_BAR_END").size(), QSize(20, 20));
}

} // namespace
