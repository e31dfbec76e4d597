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

// Says why a step failed: into the caller's failure when it asked for it, else as an error trace.
bool Fail(QString* failure, const QString& why)
{
    if (failure != nullptr)
        *failure = why;
    else
        DebugErrTrace(TRACE_HERE, "%s", qPrintable(why));
    return false;
}

bool WriteInPlace(const QString& path, const QByteArray& bytes, QString* failure)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(failure, QStringLiteral("Could not open file %1").arg(path));
    QString error = WriteFlushAndSync(file, bytes, false);
    file.close();
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = file.errorString();
    if (!error.isEmpty())
        return Fail(failure, QStringLiteral("Could not write file %1: %2").arg(path, error));
    return true;
}

} // namespace

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, eReplaceFileSync sync, QString* failure)
{
    const QFileInfo target(path);
    if (target.isDir())
        return Fail(failure, QStringLiteral("Could not write file %1: it is a folder").arg(path));
    if (target.exists() && !target.isFile())
        return WriteInPlace(path, bytes, failure);

    const QString besidePath = path + QLatin1String(kBesideSuffix);
    // What an earlier failure left beside goes first; the new file is then created, never
    // opened through a link someone left under that name.
    QFile::remove(besidePath);
    QFile beside(besidePath);
    if (!beside.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Fail(failure, QStringLiteral("Could not open file %1").arg(besidePath));
    if (target.exists())
        beside.setPermissions(target.permissions());
    QString error = WriteFlushAndSync(beside, bytes, sync == REPLACE_AND_SYNC);
    beside.close();
    if (error.isEmpty() && beside.error() != QFileDevice::NoError)
        error = beside.errorString();
    if (!error.isEmpty()) {
        QFile::remove(besidePath);
        return Fail(failure, QStringLiteral("Could not write file %1: %2").arg(path, error));
    }
    // rename replaces the old file in one step; QFile::rename would refuse an existing target.
    if (std::rename(QFile::encodeName(besidePath).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(besidePath);
        return Fail(failure, QStringLiteral("Could not replace file %1: %2").arg(path, why));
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
