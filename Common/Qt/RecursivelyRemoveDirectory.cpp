#include "Common/Qt/RecursivelyRemoveDirectory.h"

#include "KVNet/Core/DebugTrace.h"

#include <QDir>

bool RecursivelyRemoveDirectory(const QString& folder)
{
    if (folder.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "RecursivelyRemoveDirectory - no folder given");
        return false;
    }
    QDir directory(folder);
    if (!directory.exists())
        return true;
    if (!directory.removeRecursively()) {
        DebugErrTrace(TRACE_HERE, "RecursivelyRemoveDirectory - could not remove %s", qPrintable(folder));
        return false;
    }
    return true;
}
