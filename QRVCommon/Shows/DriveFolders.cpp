#include "QRVCommon/Shows/DriveFolders.h"

#include "KVNet/Core/DebugTrace.h"

#include <QDir>
#include <QFileInfo>

bool MakeFolderBelow(const QString& driveFolder, const QString& folder)
{
    if (!driveFolder.isEmpty()) {
        const QString drive = QDir(driveFolder).absolutePath();
        const QString target = QDir(folder).absolutePath();
        if (!target.startsWith(drive + QLatin1Char('/'))) {
            DebugErrTrace(TRACE_HERE, "Could not create directory %s: it is not below the USB drive %s",
                          qPrintable(folder), qPrintable(driveFolder));
            return false;
        }
        if (!QFileInfo(drive).isDir()) {
            DebugErrTrace(TRACE_HERE, "Could not create directory %s: the USB drive %s is not there",
                          qPrintable(folder), qPrintable(driveFolder));
            return false;
        }
    }
    if (!QDir().mkpath(folder)) {
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(folder));
        return false;
    }
    return true;
}
