#pragma once

#include "QtGUIComponents/Widgets/FontManager.h"

#include <QColor>
#include <QFont>

// The touch screen's font table on top of the base table: forty fonts of other families, scaled
// for the screen as the base fonts are, and 143 ready-made styles (a font and a colour). One
// table per process from Init to Cleanup; read-only in between, so any GUI code may read it.
class cProjectFontManager
{
public:
    static constexpr int kFontCount = 40;
    static constexpr int kStyleCount = 143;

    // Makes the base table and then this one; a second call has no effect.
    static void Init(float fontScalingFactor);
    // Frees this table and then the base table; harmless without a table.
    static void Cleanup();
    // Dies with a fatal message when no table exists: nothing may draw text before the fonts.
    static cProjectFontManager* Instance();

    // The families the table names that this machine lacks are drawn in the nearest installed
    // family; each substitution is one line of a table.
    static void InstallFontSubstitutes();

    const cFontManager* Base() const { return mBase; }
    const QFont& SourceFont(int index) const;
    const sFont& Font(int index) const;
    // A style by its number; a number outside the table is traced and gives style 0.
    const sFontStyle& Style(int index) const;

    ~cProjectFontManager();

private:
    explicit cProjectFontManager(float factor);

    // The one manager; null until Init and after Cleanup.
    static cProjectFontManager* instance;

    const cFontManager* mBase;
    QFont mSourceFonts[kFontCount];
    sFont mFonts[kFontCount];
    QColor mColours[kStyleCount];
    sFontStyle mStyles[kStyleCount];
};
