#include "Common/Qt/RecursivelyRemoveDirectory.h"

#include "KVNet/Core/DebugTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The folder's contents, depth first; true when every entry went.
bool RemoveContents(const QString& folder)
{
    bool removed = true;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            if (!RemoveContents(entry.absoluteFilePath()))
                removed = false;
            if (!QDir().rmdir(entry.absoluteFilePath())) {
                DebugErrTrace(TRACE_HERE, "Unable to remove directory: %s", qPrintable(entry.absoluteFilePath()));
                removed = false;
            }
            continue;
        }
        if (!QFile::remove(entry.absoluteFilePath())) {
            DebugErrTrace(TRACE_HERE, "Unable to remove file: %s", qPrintable(entry.absoluteFilePath()));
            removed = false;
        }
    }
    return removed;
}

} // namespace

bool RecursivelyRemoveDirectory(const QString& folder, eEmptyParents parents)
{
    if (folder.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "RecursivelyRemoveDirectory - no folder given");
        return false;
    }
    const QFileInfo info(folder);
    // A link given as the folder is taken away itself: what it points at is not ours to empty.
    if (info.isSymLink()) {
        if (QFile::remove(info.absoluteFilePath()))
            return true;
        DebugErrTrace(TRACE_HERE, "Unable to remove file: %s", qPrintable(info.absoluteFilePath()));
        return false;
    }
    if (!info.isDir())
        return true;
    const QString path = info.absoluteFilePath();
    bool removed = RemoveContents(path);
    if (!QDir(path).exists())
        return removed;
    const bool folderGone = parents == eEmptyParents::REMOVE ? QDir().rmpath(path) : QDir().rmdir(path);
    if (!folderGone) {
        DebugErrTrace(TRACE_HERE, "Unable to remove directory: %s", qPrintable(path));
        removed = false;
    }
    return removed;
}
