#pragma once

// The fonts the program's resources carry, added to the application's font database once per
// process and removed at its end.
class cApplicationUtility
{
public:
    // Adds every font under ":/Fonts"; returns how many were added.
    static int RegisterFonts();
    static void UnRegisterFonts();
    // How often RegisterFonts ran in this process.
    static int GetRegistrationCount();
};
