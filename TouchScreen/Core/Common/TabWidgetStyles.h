#pragma once

struct sTabWidgetStyle;

// The shared looks of the touch screen's tab bars, each built on its getter's first call (at the
// scale and fonts of that moment) and the same pointer on every later call until Reset, which
// the font table's Cleanup runs: a style pointer is valid only until then.
class cTabWidgetStyles
{
public:
    // "FREE": 70 pixels wide after scaling, for the channel frames of the assignment forms.
    static const sTabWidgetStyle* GetFreeFixedWidthTabWidgetStyle();
    // "MAIN", tabs sharing a free-length bar: the title rows of the menus.
    static const sTabWidgetStyle* GetTitleTabWidgetStyle();
    // "MAIN", tabs sharing a free-length bar over a blue-bordered pane: the I/O port page.
    static const sTabWidgetStyle* GetMainTabWidgetStyle();
    // "MAIN", 130 wide, over a blue-bordered pane.
    static const sTabWidgetStyle* GetMainFixedWidthTabWidgetStyle();
    // "LEFT_EDGE": a column of tabs read upwards.
    static const sTabWidgetStyle* GetLeftEdgeTabWidgetStyle();
    // "TOP_EDGE", 100 wide.
    static const sTabWidgetStyle* GetTopEdgeShortTabWidgetStyle();
    // "AMM": 65 pixels wide, 8 apart at every scale, over the AMM input assignment's inputs pane.
    static const sTabWidgetStyle* GetAMMTabWidgetStyle();

    // Deletes every style built and empties its slot.
    static void Reset();

    // The slots the forms' own getters fill, deleted by Reset with the rest.
    enum eSlot {
        FREE_TAB_STYLE,
        FREE_FIXED_WIDTH_TAB_STYLE,
        TITLE_TAB_STYLE,
        GANGING_TITLE_TAB_STYLE,
        MAIN_TAB_STYLE,
        SUB_TAB_STYLE,
        MAIN_FIXED_WIDTH_TAB_STYLE,
        TOP_EDGE_TAB_STYLE,
        LEFT_EDGE_TAB_STYLE,
        GANGING_LEFT_EDGE_TAB_STYLE,
        TOP_EDGE_SHORT_TAB_STYLE,
        BOTTOM_EDGE_SHORT_TAB_STYLE,
        AMM_TAB_STYLE,
        TAB_STYLE_SLOT_COUNT
    };
    // The style in a slot, built with these sizes (unscaled) and the tab text looks on first use.
    static const sTabWidgetStyle* Get(eSlot slot, const char* name, int width, int spacing, int margin,
                                      int freeLength, int orientation, const char* paneKey, int paneMargin);
};
