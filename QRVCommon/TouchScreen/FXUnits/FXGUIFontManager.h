#pragma once

// The FX panels' font table, for one font scale per process: set up by Init, freed by Cleanup
// before a new scale.
class cFXGUIFontManager
{
public:
    static void Init(float scale);
    static void Cleanup();
    // 0 while not set up.
    static float GetScale();
};
