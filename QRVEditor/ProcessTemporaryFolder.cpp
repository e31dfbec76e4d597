#include "QRVEditor/ProcessTemporaryFolder.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const cProcessTemporaryFolder::kNamePrefix = "Vantor-";
const char* const cProcessTemporaryFolder::kOwnerFileName = ".owner";

namespace {

QString Parent(const QString& parent)
{
    return parent.isEmpty() ? QDir::tempPath() : parent;
}

} // namespace

cProcessTemporaryFolder::cProcessTemporaryFolder(const QString& parent)
    : mFolder(Parent(parent) + QLatin1Char('/') + QLatin1String(kNamePrefix) + QStringLiteral("XXXXXX"))
    , mOwner(QCoreApplication::applicationPid())
{
    mFolder.setAutoRemove(false);
    if (!mFolder.isValid()) {
        DebugErrTrace(TRACE_HERE, "Could not make a temporary folder in %s: %s", qPrintable(Parent(parent)),
                      qPrintable(mFolder.errorString()));
        return;
    }
    if (!HoldOwnerFile())
        DebugErrTrace(TRACE_HERE, "Temporary folder %s has no owner file: a later start cannot tell it is left over",
                      qPrintable(mFolder.path()));
    const int removed = RemoveAbandoned(Parent(parent));
    if (removed > 0)
        DebugTrace(TRACE_HERE, "Removed %d temporary folder(s) left by ended programs", removed);
}

cProcessTemporaryFolder::~cProcessTemporaryFolder()
{
    Remove();
}

void cProcessTemporaryFolder::Remove()
{
    if (mRemoved || QCoreApplication::applicationPid() != mOwner)
        return;
    mRemoved = true;
    if (mFolder.isValid())
        mFolder.remove();
    if (mOwnerFile >= 0)
        ::close(mOwnerFile);
    mOwnerFile = -1;
}

QString cProcessTemporaryFolder::Path() const
{
    return mFolder.isValid() ? mFolder.path() : QString();
}

// The owner file gets its lock under a name of its own and only then its real name, so that no
// one sees it unlocked while this process lives.
bool cProcessTemporaryFolder::HoldOwnerFile()
{
    const QByteArray folder = QFile::encodeName(mFolder.path());
    const QByteArray making = folder + "/.owner-making";
    const QByteArray owner = folder + '/' + kOwnerFileName;
    const int file = ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0)
        return false;
    if (::flock(file, LOCK_EX | LOCK_NB) != 0 || ::rename(making.constData(), owner.constData()) != 0) {
        ::close(file);
        ::unlink(making.constData());
        return false;
    }
    const QByteArray pid = QByteArray::number(mOwner) + '\n';
    // The lock is what counts; the number is for a person looking at the folder.
    [[maybe_unused]] const ssize_t written = ::write(file, pid.constData(), size_t(pid.size()));
    mOwnerFile = file;
    return true;
}

int cProcessTemporaryFolder::RemoveAbandoned(const QString& parent)
{
    const QDir folder(parent);
    const QStringList names =
        folder.entryList({QLatin1String(kNamePrefix) + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString& name : names) {
        const QString path = folder.absoluteFilePath(name);
        const QByteArray encoded = QFile::encodeName(path);
        struct stat status = {};
        if (::lstat(encoded.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        const QByteArray owner = encoded + '/' + kOwnerFileName;
        const int file = ::open(owner.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (file < 0)
            continue;
        struct stat ownerStatus = {};
        // Locked by a live process (this one's own folder too): in use.
        if (::fstat(file, &ownerStatus) != 0 || ownerStatus.st_uid != ::geteuid() || !S_ISREG(ownerStatus.st_mode) ||
            ::flock(file, LOCK_EX | LOCK_NB) != 0) {
            ::close(file);
            continue;
        }
        // Removed while the lock is held: no one else takes this folder as left over meanwhile.
        if (QDir(path).removeRecursively())
            ++removed;
        else
            DebugErrTrace(TRACE_HERE, "Could not remove the left-over temporary folder %s", encoded.constData());
        ::close(file);
    }
    return removed;
}
