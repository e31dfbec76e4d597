#include "TouchScreen/Core/Common/TabWidgetStyles.h"

#include "QRVQtGUIComponents/TabBar.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <memory>

std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mFreeTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mFreeFixedWidthTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mTitleTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mGangingTitleTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mMainTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mSubTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mMainFixedWidthTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mTopEdgeTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mLeftEdgeTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mGangingLeftEdgeTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mTopEdgeShortTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mBottomEdgeShortTabWidgetStyle;
std::unique_ptr<sTabWidgetStyle> cTabWidgetStyles::mAMMTabWidgetStyle;

namespace {

const char kNormalTab[] = "NORMAL_TAB";
const char kTransparent[] = "TRANSPARENT";
const char kBlueBorder[] = "TAB_PANE_TRANSPARENT_BLUE_BORDER";
const char kGreyBlueBlueBorder[] = "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER";

} // namespace

const sTabWidgetStyle* cTabWidgetStyles::Build(std::unique_ptr<sTabWidgetStyle>& style, const char* name, int width,
                                               int spacing, int margin, int freeLength, int orientation,
                                               const char* paneKey, int paneMargin)
{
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
    return Build(mFreeFixedWidthTabWidgetStyle, "FREE", width, 6, 3, 0, 1, kTransparent, 0);
}

const sTabWidgetStyle* cTabWidgetStyles::GetTitleTabWidgetStyle()
{
    return Build(mTitleTabWidgetStyle, "MAIN", 0, 6, 0, 1, 1, kTransparent, 0);
}

const sTabWidgetStyle* cTabWidgetStyles::GetMainTabWidgetStyle()
{
    return Build(mMainTabWidgetStyle, "MAIN", 0, 6, 0, 1, 1, kBlueBorder, 0);
}

const sTabWidgetStyle* cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle()
{
    return Build(mMainFixedWidthTabWidgetStyle, "MAIN", 130, 6, 0, 0, 1, kBlueBorder, 0);
}

const sTabWidgetStyle* cTabWidgetStyles::GetLeftEdgeTabWidgetStyle()
{
    return Build(mLeftEdgeTabWidgetStyle, "LEFT_EDGE", 0, 6, 0, 0, 2, kGreyBlueBlueBorder, 5);
}

const sTabWidgetStyle* cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle()
{
    return Build(mTopEdgeShortTabWidgetStyle, "TOP_EDGE", 100, 6, 0, 0, 1, kGreyBlueBlueBorder, 5);
}

const sTabWidgetStyle* cTabWidgetStyles::GetAMMTabWidgetStyle()
{
    // The style scales its lengths, so they are cut back first to stay 65 and 8 pixels on screen.
    const double factor = cScreenScaling::GetScalingFactor();
    return Build(mAMMTabWidgetStyle, "AMM", static_cast<UWORD>(65 / factor), static_cast<UWORD>(8 / factor), 0, 0, 1,
               "AMM_INPUT_ASSIGN_INPUTS_PANEL", 0);
}

void cTabWidgetStyles::Reset()
{
    for (std::unique_ptr<sTabWidgetStyle>* style :
         {&mFreeTabWidgetStyle, &mFreeFixedWidthTabWidgetStyle, &mTitleTabWidgetStyle, &mGangingTitleTabWidgetStyle,
          &mMainTabWidgetStyle, &mSubTabWidgetStyle, &mMainFixedWidthTabWidgetStyle, &mTopEdgeTabWidgetStyle,
          &mLeftEdgeTabWidgetStyle, &mGangingLeftEdgeTabWidgetStyle, &mTopEdgeShortTabWidgetStyle,
          &mBottomEdgeShortTabWidgetStyle, &mAMMTabWidgetStyle})
        style->reset();
}
