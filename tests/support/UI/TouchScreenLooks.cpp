#include "tests/support/UI/TouchScreenLooks.h"

#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

cUILooks::sOptions TouchScreenLooks()
{
    cUILooks::sOptions options;
    options.mMoreFonts = {{&cTouchScreenFontManager::Init, &cTouchScreenFontManager::Cleanup}};
    return options;
}
