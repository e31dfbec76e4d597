#pragma once

#include "QRVCommon/Shows/LibraryFileLocations.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentityFiles.h"

#include <QString>

// Where the surface keeps what it must find again after a restart. The program fills it from its
// file locations; a test roots every path in a folder of its own.
struct sSurfaceSettings
{
    // The surface's battery-backed memory file.
    QString mSRAMFilePath;
    // The identity's files: unit name, the rack's host name and offline mode, network settings.
    sSurfaceIdentityFiles mIdentityFiles;
    // The data folder of the USB audio mode and the external screen files; empty: the folder of
    // the battery-backed memory file.
    QString mDataDirectory;
    // The processing libraries' files; without a user file the surface keeps no libraries.
    sLibraryFileLocations mLibraryFiles;
};
