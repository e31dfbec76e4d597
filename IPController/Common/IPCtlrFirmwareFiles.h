#pragma once

#include "IPController/Common/IPControllerManagerType.h"

#include <QString>

// Where the firmware images and version texts of the remote controller models lie: the
// program's device firmware folder, rooted once at start-up (a test roots it in a folder of its
// own). Simulated units and unknown types have no files: their paths are empty.
class cIPCtlrFirmwareFiles
{
public:
    // A folder without a trailing separator gets one; an empty one leaves every path empty.
    static void SetFolder(const QString& folder);
    static QString Folder();

    // True for the models that carry firmware (unit types 3, 4, 6 and 8).
    static bool HasFirmware(UBYTE unitType);
    static QString ImagePath(UBYTE unitType);
    static QString VersionPath(UBYTE unitType);
};
