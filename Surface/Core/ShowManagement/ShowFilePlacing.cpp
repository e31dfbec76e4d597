#include "Surface/Core/ShowManagement/ShowFilePlacing.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kernel's own no-replace rename: the check and the move are one step.
int RenameExclusive(const char* from, const char* to)
{
#if defined(__linux__)
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#elif defined(__APPLE__)
    return ::renamex_np(from, to, RENAME_EXCL);
#else
    errno = ENOSYS;
    return -1;
#endif
}

bool Unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP || error == EPERM;
}

const QLatin1String kStagingPrefix(".storing-");

} // namespace

QString StagingFileName(const QString& folder)
{
    return folder + kStagingPrefix + QStringLiteral("%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

int RemoveAbandonedStagingFiles(const QString& folder)
{
    const QDir place(folder);
    const QStringList names =
        place.entryList({kStagingPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString& name : names) {
        bool isNumber = false;
        const qint64 maker = name.mid(kStagingPrefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&isNumber);
        // A process that lives (or that this user may not even ask about) may be packing it now.
        if (!isNumber || maker <= 0 || maker == QCoreApplication::applicationPid() || ::kill(pid_t(maker), 0) == 0 ||
            errno != ESRCH)
            continue;
        const QByteArray path = QFile::encodeName(place.absoluteFilePath(name));
        struct stat status = {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        if (::unlink(path.constData()) == 0)
            ++removed;
        else
            DebugErrTrace(TRACE_HERE, "Could not remove the left-over show file %s: %s", path.constData(),
                          std::strerror(errno));
    }
    return removed;
}

bool PlaceShowFile(const QString& packed, const QString& target, bool replace)
{
    const QByteArray from = QFile::encodeName(packed);
    const QByteArray to = QFile::encodeName(target);
    if (replace) {
        if (std::rename(from.constData(), to.constData()) == 0)
            return true;
        DebugErrTrace(TRACE_HERE, "Unable to rename file %s to %s: %s", from.constData(), to.constData(),
                      std::strerror(errno));
        return false;
    }
    if (RenameExclusive(from.constData(), to.constData()) == 0)
        return true;
    int error = errno;
    if (Unsupported(error)) {
        // A file system without the no-replace rename: a hard link is made only where no file
        // is; one without hard links (a FAT drive) is checked just before the move.
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return true;
        }
        error = errno;
        if (Unsupported(error)) {
            const QFileInfo place(target);
            if (place.exists() || place.isSymLink()) {
                error = EEXIST;
            } else {
                if (std::rename(from.constData(), to.constData()) == 0)
                    return true;
                error = errno;
            }
        }
    }
    if (error == EEXIST)
        DebugErrTrace(TRACE_HERE, "Show file %s not stored: a file of its name came there meanwhile", to.constData());
    else
        DebugErrTrace(TRACE_HERE, "Unable to rename file %s to %s: %s", from.constData(), to.constData(),
                      std::strerror(error));
    return false;
}
