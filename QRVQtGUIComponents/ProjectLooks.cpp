#include "QRVQtGUIComponents/ProjectLooks.h"

#include "QRVQtGUIComponents/ProjectDrawingUtility.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"

cUILooks::sFontTable ProjectFonts()
{
    return {&cProjectFontManager::Init, &cProjectFontManager::Cleanup};
}

cUILooks::sOptions ProjectLooks()
{
    cUILooks::sOptions options;
    options.mFonts = {ProjectFonts()};
    options.mMakeGraphicsFactory = [] { return std::make_unique<cProjectGraphicsFactory>(); };
    options.mMakeSwitchImageFactory = [] { return std::make_unique<cProjectSwitchImageFactory>(); };
    options.mMakeDrawingUtility = [] { return std::make_unique<cProjectDrawingUtility>(); };
    options.mUISettings = true;
    return options;
}
