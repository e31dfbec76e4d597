#pragma once

#include "QtGUIComponents/Widgets/Font.h"

#include <QColor>

class cFontManager;
class cProjectFontManager;
struct sListboxFontStyles;

// The touch screen's table of text looks (a font and a colour each), for one font scale per
// process (the screen scaling factor over the platform's font scale): made by Init, freed by
// Cleanup before a new scale. It owns no font: every style points into the project and base font
// managers' tables, which live exactly as long as this one.
class cTouchScreenFontManager
{
public:
    static constexpr int kStyleCount = 54;
    // The project font manager's styles copied into the first entries of the table.
    static constexpr int kCopiedStyleCount = 52;

    // Does nothing while a table exists; otherwise sets up the project (and base) font managers
    // at this scale and builds the table.
    static void Init(float scale);
    // Empties the shared tab looks, frees the table and the font managers under it.
    static void Cleanup();
    // Dies with a fatal message before Init: nothing may draw text before the fonts.
    static cTouchScreenFontManager* Instance();
    // 0 while not set up.
    static float GetScale();
    // The touch-screen list boxes' styles, in the base list box's order (selected item, normal,
    // touched item, inactive item); null while not set up.
    static const sListboxFontStyles* GetListboxStyles();

    // A style by its number; a number outside the table is traced and gives style 0.
    const sFontStyle& Style(int index) const;
    // The text of every tab: 12 point regular, inactive light grey, active black, highlighted amber.
    const sFontStyle& InactiveTabText() const { return mInactiveTab; }
    const sFontStyle& ActiveTabText() const { return mActiveTab; }
    const sFontStyle& HighlightedTabText() const { return mHighlightedTab; }
    // The base table's 10 and 9 point regular fonts in white.
    const sFontStyle& White10() const { return mStyles[kCopiedStyleCount]; }
    const sFontStyle& White9() const { return mStyles[kCopiedStyleCount + 1]; }
    // The title of popups and setup menus.
    const sFontStyle& TitleText() const;

    const cFontManager* Base() const { return mBase; }
    const cProjectFontManager* Project() const { return mProject; }

private:
    cTouchScreenFontManager();

    const cFontManager* mBase;
    const cProjectFontManager* mProject;
    QColor mWhite;
    QColor mTabInactiveColour;
    QColor mTabActiveColour;
    QColor mTabHighlightColour;
    sFontStyle mStyles[kStyleCount];
    sFontStyle mInactiveTab;
    sFontStyle mActiveTab;
    sFontStyle mHighlightedTab;
};
