#include "TouchScreen/Core/Common/TabWidgetStyles.h"

#include "QRVQtGUIComponents/TabBar.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <array>
#include <memory>

namespace {

std::array<std::unique_ptr<sTabWidgetStyle>, cTabWidgetStyles::TAB_STYLE_SLOT_COUNT> sSlots;

const char kNormalTab[] = "NORMAL_TAB";
const char kTransparent[] = "TRANSPARENT";
const char kBlueBorder[] = "TAB_PANE_TRANSPARENT_BLUE_BORDER";
const char kGreyBlueBlueBorder[] = "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER";

} // namespace

const sTabWidgetStyle* cTabWidgetStyles::Get(eSlot slot, const char* name, int width, int spacing, int margin,
                                             int freeLength, int orientation, const char* paneKey, int paneMargin)
{
    std::unique_ptr<sTabWidgetStyle>& style = sSlots[slot];
    if (!style) {
        const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
        style = std::make_unique<sTabWidgetStyle>(
            QString::fromLatin1(name), QString::fromLatin1(kNormalTab), QString::fromLatin1(kNormalTab),
            fonts->InactiveTabText(), fonts->ActiveTabText(), fonts->HighlightedTabText(), UWORD(width),
            UWORD(spacing), UWORD(margin), freeLength, orientation, QString::fromLatin1(paneKey), UBYTE(paneMargin));
    }
    return style.get();
}

const sTabWidgetStyle* cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle()
{
    // The style scales its width, so the base width is cut back first: 70 pixels on screen (or
    // just under, as the division truncates).
    const int width = static_cast<UWORD>(70 / cScreenScaling::GetScalingFactor());
    return Get(FREE_FIXED_WIDTH_TAB_STYLE, "FREE", width, 6, 3, 0, 1, kTransparent, 0);
}

const sTabWidgetStyle* cTabWidgetStyles::GetTitleTabWidgetStyle()
{
    return Get(TITLE_TAB_STYLE, "MAIN", 0, 6, 0, 1, 1, kTransparent, 0);
}

const sTabWidgetStyle* cTabWidgetStyles::GetMainTabWidgetStyle()
{
    return Get(MAIN_TAB_STYLE, "MAIN", 0, 6, 0, 1, 1, kBlueBorder, 0);
}

const sTabWidgetStyle* cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle()
{
    return Get(MAIN_FIXED_WIDTH_TAB_STYLE, "MAIN", 130, 6, 0, 0, 1, kBlueBorder, 0);
}

const sTabWidgetStyle* cTabWidgetStyles::GetLeftEdgeTabWidgetStyle()
{
    return Get(LEFT_EDGE_TAB_STYLE, "LEFT_EDGE", 0, 6, 0, 0, 2, kGreyBlueBlueBorder, 5);
}

const sTabWidgetStyle* cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle()
{
    return Get(TOP_EDGE_SHORT_TAB_STYLE, "TOP_EDGE", 100, 6, 0, 0, 1, kGreyBlueBlueBorder, 5);
}

const sTabWidgetStyle* cTabWidgetStyles::GetAMMTabWidgetStyle()
{
    // The style scales its lengths, so they are cut back first to stay 65 and 8 pixels on screen.
    const double factor = cScreenScaling::GetScalingFactor();
    return Get(AMM_TAB_STYLE, "AMM", static_cast<UWORD>(65 / factor), static_cast<UWORD>(8 / factor), 0, 0, 1,
               "AMM_INPUT_ASSIGN_INPUTS_PANEL", 0);
}

void cTabWidgetStyles::Reset()
{
    for (std::unique_ptr<sTabWidgetStyle>& style : sSlots)
        style.reset();
}
