#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"

namespace {
float sScale = 0.0f;
sListboxFontStyles sListboxStyles;
} // namespace

void cTouchScreenFontManager::Init(float scale)
{
    if (sScale != 0.0f) {
        DebugErrTrace(TRACE_HERE, "The touch-screen fonts are already set up");
        return;
    }
    sScale = scale;
    cProjectFontManager::Init(scale);
    const cFontManager* fonts = cProjectFontManager::Instance()->Base();
    sListboxStyles = {fonts->mBlack12, fonts->mWhite12, fonts->mBlack12, fonts->mGrey12};
    cQRVListboxWidget::SetTouchScreenFontStyles(&sListboxStyles);
}

void cTouchScreenFontManager::Cleanup()
{
    sScale = 0.0f;
    cQRVListboxWidget::SetTouchScreenFontStyles(nullptr);
    cProjectFontManager::Cleanup();
}

const sListboxFontStyles* cTouchScreenFontManager::GetListboxStyles()
{
    return sScale != 0.0f ? &sListboxStyles : nullptr;
}

float cTouchScreenFontManager::GetScale()
{
    return sScale;
}
