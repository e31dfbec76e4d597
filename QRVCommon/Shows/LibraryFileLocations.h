#pragma once

#include <QString>

// Where the three "Library.dat" files are.
struct sLibraryFileLocations
{
    QString mFactoryFile;
    QString mUserFile;
    // Relative: appended to the USB drive's folder.
    QString mUSBFile;
};
