#include "TouchScreen/Core/Common/TouchScreenLooks.h"

#include "QRVQtGUIComponents/ProjectLooks.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

cUILooks::sOptions TouchScreenLooks()
{
    cUILooks::sOptions options = ProjectLooks();
    options.mFonts.push_back({&cTouchScreenFontManager::Init, &cTouchScreenFontManager::Cleanup});
    return options;
}
