#pragma once

#include "QtGUIComponents/Widgets/FontManager.h"

// The project's font table on top of the base table; the touch-screen and FX font managers
// initialise and clean up through it.
class cProjectFontManager
{
public:
    static void Init(float fontScalingFactor);
    static void Cleanup();
    // Dies with a fatal message when no table exists.
    static cProjectFontManager* Instance();

    const cFontManager* Base() const { return mBase; }

private:
    explicit cProjectFontManager(const cFontManager* base) : mBase(base) {}

    const cFontManager* mBase;
};
