#pragma once

struct sListboxFontStyles;

// The touch screen's font table, for one font scale per process (the screen scaling factor over
// the platform's font scale): set up by Init, freed by Cleanup before a new scale. The tables the
// forms read are the project font manager's.
class cTouchScreenFontManager
{
public:
    static void Init(float scale);
    static void Cleanup();
    // 0 while not set up.
    static float GetScale();
    // The touch-screen list boxes' styles, in the base list box's order (selected item, normal,
    // touched item, inactive item); null while not set up.
    static const sListboxFontStyles* GetListboxStyles();
};
