#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"

namespace {
float sScale = 0.0f;
}

void cTouchScreenFontManager::Init(float scale)
{
    if (sScale != 0.0f) {
        DebugErrTrace(TRACE_HERE, "The touch-screen fonts are already set up");
        return;
    }
    sScale = scale;
    cProjectFontManager::Init(scale);
}

void cTouchScreenFontManager::Cleanup()
{
    sScale = 0.0f;
    cProjectFontManager::Cleanup();
}

float cTouchScreenFontManager::GetScale()
{
    return sScale;
}
