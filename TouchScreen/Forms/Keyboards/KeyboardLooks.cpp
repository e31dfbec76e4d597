#include "TouchScreen/Forms/Keyboards/KeyboardLooks.h"

#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"

namespace {

constexpr int kKeyStyle = 6;    // Arial 12 charcoal
constexpr int kLegendStyle = 0; // Arial 10 charcoal
constexpr int kTitleStyle = 23; // Arial 14 white

} // namespace

sKeyboardLooks KeyboardLooks()
{
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    return {&fonts->Style(kKeyStyle), &fonts->Style(kLegendStyle), &fonts->Style(kTitleStyle),
            fonts->Base()->mArial12.mFont};
}
