#include "Common/Qt/ReplaceFile.h"

#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const char kBesideSuffix[] = ".new";

// Empty when the bytes reached the disk, else why not. A buffered write only fails at the flush
// (a full disk, a device that takes nothing), so both results count.
QString WriteFlushAndSync(QFile& file, const QByteArray& bytes, bool sync)
{
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    // A file system that cannot sync a file (EINVAL) keeps it the way it always does.
    if (sync && ::fdatasync(file.handle()) != 0 && errno != EINVAL)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

bool WriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return false;
    }
    QString error = WriteFlushAndSync(file, bytes, false);
    file.close();
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = file.errorString();
    if (!error.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "Could not write file %s: %s", qPrintable(path), qPrintable(error));
        return false;
    }
    return true;
}

} // namespace

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, eReplaceFileSync sync)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        DebugErrTrace(TRACE_HERE, "Could not write file %s: it is a folder", qPrintable(path));
        return false;
    }
    if (target.exists() && !target.isFile())
        return WriteInPlace(path, bytes);

    const QString besidePath = path + QLatin1String(kBesideSuffix);
    // What an earlier failure left beside goes first; the new file is then created, never
    // opened through a link someone left under that name.
    QFile::remove(besidePath);
    QFile beside(besidePath);
    if (!beside.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(besidePath));
        return false;
    }
    if (target.exists())
        beside.setPermissions(target.permissions());
    QString error = WriteFlushAndSync(beside, bytes, sync == REPLACE_AND_SYNC);
    beside.close();
    if (error.isEmpty() && beside.error() != QFileDevice::NoError)
        error = beside.errorString();
    if (!error.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "Could not write file %s: %s", qPrintable(path), qPrintable(error));
        QFile::remove(besidePath);
        return false;
    }
    // rename replaces the old file in one step; QFile::rename would refuse an existing target.
    if (std::rename(QFile::encodeName(besidePath).constData(), QFile::encodeName(path).constData()) != 0) {
        DebugErrTrace(TRACE_HERE, "Could not replace file %s: %s", qPrintable(path), std::strerror(errno));
        QFile::remove(besidePath);
        return false;
    }
    // The new content is in place whatever happens here; an unsynced folder only leaves the
    // rename to the system's own flush.
    if (sync == REPLACE_AND_SYNC)
        SyncFolder(target.absolutePath());
    return true;
}

bool ReplaceFileWithCopy(const QString& from, const QString& to)
{
    // A device or a pipe may never end: only a file is copied.
    if (!QFileInfo(from).isFile()) {
        DebugErrTrace(TRACE_HERE, "Could not copy %s: it is no file", qPrintable(from));
        return false;
    }
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(from));
        return false;
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        DebugErrTrace(TRACE_HERE, "Could not read file %s: %s", qPrintable(from), qPrintable(source.errorString()));
        return false;
    }
    return ReplaceFileContents(to, bytes);
}
