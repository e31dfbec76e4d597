#pragma once

#include <QString>

// Where the program keeps its files. Every directory ends with a separator. Paths are worked out
// from the home folder on first use and kept; nothing is created here: whoever writes into a
// directory creates it first.
class cFileLocations
{
public:
    // The per-version data folder.
    static QString DataDirectory();
    // The folder of the user profile files, in the data folder.
    static QString UserProfilesDirectory();
    // "StageBoxLastShowRecalled.dat", in the data folder.
    static QString StageBoxLastRecalledShowFilePath();
    // The GUI-test folder, where the object maps of widget trees are written and merged.
    static QString SquishDirectory();
    static QString SquishObjectMapFilePath();
    static QString SquishObjectListFilePath();
};
