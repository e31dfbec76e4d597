#include "TouchScreen/Core/Common/TabWidgetStyles.h"

#include "QRVQtGUIComponents/TabBar.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <memory>

namespace {

std::unique_ptr<sTabWidgetStyle> sMain;
std::unique_ptr<sTabWidgetStyle> sSub;
std::unique_ptr<sTabWidgetStyle> sLeftEdge;

const sTabWidgetStyle* Make(std::unique_ptr<sTabWidgetStyle>& slot, const char* name, UWORD length, int orientation)
{
    if (!slot) {
        cFontManager* fonts = cFontManager::Instance();
        slot = std::make_unique<sTabWidgetStyle>(name, "FIRST_TAB", "LAST_TAB", fonts->mWhite12, fonts->mBlack12,
                                                 fonts->mWhite12Bold, length, 6, 0, 0, orientation,
                                                 "TRANSPARENT_PANE", 0);
    }
    return slot.get();
}

} // namespace

const sTabWidgetStyle* cTabWidgetStyles::Main()
{
    return Make(sMain, "MAIN", 130, 1);
}

const sTabWidgetStyle* cTabWidgetStyles::Sub()
{
    return Make(sSub, "FREE", 110, 1);
}

const sTabWidgetStyle* cTabWidgetStyles::LeftEdge()
{
    return Make(sLeftEdge, "LEFT_EDGE", 100, 2);
}

void cTabWidgetStyles::Reset()
{
    sMain.reset();
    sSub.reset();
    sLeftEdge.reset();
}
