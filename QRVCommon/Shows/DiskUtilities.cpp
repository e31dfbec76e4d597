#include "QRVCommon/Shows/DiskUtilities.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

qint64 DetermineFreeDiskSpace(const QString& path)
{
    // A folder not made yet lies on the volume of its nearest existing parent.
    QFileInfo info(path);
    QDir folder(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    while (!folder.exists() && folder.cdUp()) {
    }
    const QStorageInfo storage(folder.absolutePath());
    if (!storage.isValid() || !storage.isReady())
        return 0;
    const qint64 available = storage.bytesAvailable();
    return available > 0 ? available : 0;
}
