#include "QRVCommon/Archive/ArchiveExtractLimits.h"

sArchiveExtractLimits sArchiveExtractLimits::ForShow()
{
    sArchiveExtractLimits limits;
    limits.mMaximumEntryBytes = qint64(64) * 1024 * 1024;
    limits.mMaximumTotalBytes = qint64(1024) * 1024 * 1024;
    limits.mMaximumEntries = 100000;
    return limits;
}

bool sArchiveExtractLimits::IsExpected(const QString& relativePath, bool isDirectory) const
{
    if (mExpectedNames.isEmpty())
        return true;
    for (const QString& name : mExpectedNames) {
        if (!name.endsWith(QLatin1Char('/'))) {
            if (relativePath == name)
                return true;
            continue;
        }
        if (relativePath.startsWith(name))
            return true;
        // "ExportedEventLogs" and "ExportedEventLogs/StageBox" as folders of their own.
        if (isDirectory && name.startsWith(relativePath + QLatin1Char('/')))
            return true;
    }
    return false;
}
