#include "QRVCommon/Archive/ArchiveExtractLimits.h"

sArchiveExtractLimits sArchiveExtractLimits::ForShow()
{
    sArchiveExtractLimits limits;
    // A stored show unpacks to about 13 MB in some 1,100 entries, its largest file well under
    // a megabyte: these leave room for a few times that, and bound what an inflating file costs
    // before it is refused to a fraction of a second of unpacking.
    limits.mMaximumEntryBytes = qint64(16) * 1024 * 1024;
    limits.mMaximumTotalBytes = qint64(64) * 1024 * 1024;
    limits.mMaximumEntries = 8192;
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
