#pragma once

#include <memory>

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

    // The shared styles, empty until first asked for. The getters above fill theirs; the forms
    // that own a look (the ganging tabs, the permissions tabs) fill theirs through Build.
    static std::unique_ptr<sTabWidgetStyle> mFreeTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mFreeFixedWidthTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mTitleTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mGangingTitleTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mMainTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mSubTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mMainFixedWidthTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mTopEdgeTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mLeftEdgeTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mGangingLeftEdgeTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mTopEdgeShortTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mBottomEdgeShortTabWidgetStyle;
    static std::unique_ptr<sTabWidgetStyle> mAMMTabWidgetStyle;

    // The style in a slot, built with these sizes (unscaled) and the tab text looks on first use.
    static const sTabWidgetStyle* Build(std::unique_ptr<sTabWidgetStyle>& slot, const char* name, int width,
                                        int spacing, int margin, int freeLength, int orientation,
                                        const char* paneKey, int paneMargin);
};
