#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"

#include "KVNet/Core/DebugTrace.h"

namespace {
float sScale = 0.0f;
}

void cFXGUIFontManager::Init(float scale)
{
    if (sScale != 0.0f) {
        DebugErrTrace(TRACE_HERE, "The FX fonts are already set up");
        return;
    }
    sScale = scale;
}

void cFXGUIFontManager::Cleanup()
{
    sScale = 0.0f;
}

float cFXGUIFontManager::GetScale()
{
    return sScale;
}
