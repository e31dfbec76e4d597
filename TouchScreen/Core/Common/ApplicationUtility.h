#pragma once

#include <QString>

// The fonts the touch screen draws in, added to the application's font database once per
// process and removed at its end. The console's resource fonts are not carried here: each entry
// of the table stands in the free font installed for its family, and the family's name is made
// to resolve to it.
class cApplicationUtility
{
public:
    static constexpr int kFontCount = 28;

    // Loads the table's fonts in order; returns how many were added.
    static int RegisterFonts();
    // Adds one font file; a file that cannot be added is traced and false returned.
    static bool LoadFont(const QString& path);
    static void UnRegisterFonts();
    // How often RegisterFonts ran in this process.
    static int GetRegistrationCount();
};
