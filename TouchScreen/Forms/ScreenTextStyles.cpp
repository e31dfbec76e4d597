#include "TouchScreen/Forms/ScreenTextStyles.h"

#include "QtGUIComponents/Widgets/FontManager.h"

namespace {

// Styles hold pointers to their colours, so the colours have static storage.
const QColor kWhite(255, 255, 255);
const QColor kLightGrey(209, 211, 212);
const QColor kGrey(128, 128, 128);

} // namespace

namespace ScreenTextStyles {

sFontStyle Title()
{
    return sFontStyle(&cFontManager::Instance()->mArial16, &kWhite);
}

sFontStyle Value()
{
    return sFontStyle(&cFontManager::Instance()->mArial12, &kLightGrey);
}

sFontStyle Label()
{
    return sFontStyle(&cFontManager::Instance()->mArial12, &kGrey);
}

sFontStyle SplashLine()
{
    return sFontStyle(&cFontManager::Instance()->mArial20, &kLightGrey);
}

} // namespace ScreenTextStyles
