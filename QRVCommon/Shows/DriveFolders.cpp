#include "QRVCommon/Shows/DriveFolders.h"

#include "KVNet/Core/DebugTrace.h"

#include <QDir>
#include <QFileInfo>

bool MakeFolderBelow(const QString& driveFolder, const QString& folder, QString* failure)
{
    const auto fail = [failure](const QString& why) {
        if (failure != nullptr)
            *failure = why;
        else
            DebugErrTrace(TRACE_HERE, "%s", qPrintable(why));
        return false;
    };
    if (!driveFolder.isEmpty()) {
        const QString drive = QDir(driveFolder).absolutePath();
        const QString target = QDir(folder).absolutePath();
        if (!target.startsWith(drive + QLatin1Char('/')))
            return fail(QStringLiteral("Could not create directory %1: it is not below the USB drive %2")
                            .arg(folder, driveFolder));
        if (!QFileInfo(drive).isDir())
            return fail(QStringLiteral("Could not create directory %1: the USB drive %2 is not there")
                            .arg(folder, driveFolder));
    }
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Could not create directory %1").arg(folder));
    return true;
}
