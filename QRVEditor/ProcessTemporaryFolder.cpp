#include "QRVEditor/ProcessTemporaryFolder.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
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

// Empties the open folder through descriptors alone, never following a link (a link goes as a
// link), and never into another file system mounted below it. False, with errno, on the first
// entry that stays.
bool EmptyFolderAt(int folder, dev_t device)
{
    const int listing = ::dup(folder);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (entries == nullptr) {
        if (listing >= 0)
            ::close(listing);
        return false;
    }
    // The names first: the folder is not changed while it is read.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    for (const std::string& name : names) {
        struct stat status = {};
        if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            return false;
        }
        if (!S_ISDIR(status.st_mode)) {
            if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT)
                return false;
            continue;
        }
        const int child = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0)
            return false;
        struct stat opened = {};
        const bool same = ::fstat(child, &opened) == 0 && opened.st_dev == device;
        if (!same)
            errno = EXDEV;
        const bool emptied = same && EmptyFolderAt(child, device);
        const int error = errno;
        ::close(child);
        errno = error;
        if (!emptied || ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0)
            return false;
    }
    return true;
}

// Empties the open folder, then removes its name from the parent only while that name is still
// this folder.
bool RemoveFolderAt(int parent, const char* name, int folder, const struct stat& status)
{
    if (!EmptyFolderAt(folder, status.st_dev))
        return false;
    struct stat now = {};
    if (::fstatat(parent, name, &now, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (now.st_dev != status.st_dev || now.st_ino != status.st_ino) {
        errno = ESTALE;
        return false;
    }
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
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
    const QByteArray parentPath = QFile::encodeName(parent);
    const int parentFolder = ::open(parentPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFolder < 0)
        return 0;
    const QStringList names =
        QDir(parent).entryList({QLatin1String(kNamePrefix) + QLatin1Char('*')},
                               QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString& name : names) {
        const QByteArray entry = QFile::encodeName(name);
        // Every step below goes through this descriptor, never the path again: a folder swapped
        // for a link once checked cannot turn the removal to what the link points at.
        const int folder = ::openat(parentFolder, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            continue;
        struct stat status = {};
        if (::fstat(folder, &status) != 0 || status.st_uid != ::geteuid()) {
            ::close(folder);
            continue;
        }
        // Opened without waiting: a FIFO or a device there held the start in open() for good.
        const int file = ::openat(folder, kOwnerFileName, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (file < 0) {
            if (errno == ELOOP)
                DebugErrTrace(TRACE_HERE, "Left-over temporary folder %s/%s left alone: its owner file is a link",
                              parentPath.constData(), entry.constData());
            ::close(folder);
            continue;
        }
        struct stat ownerStatus = {};
        const bool regular = ::fstat(file, &ownerStatus) == 0 && S_ISREG(ownerStatus.st_mode) &&
                             ownerStatus.st_uid == ::geteuid();
        if (!regular)
            DebugErrTrace(TRACE_HERE,
                          "Left-over temporary folder %s/%s left alone: its owner file is no regular file of this user",
                          parentPath.constData(), entry.constData());
        // Locked by a live process (this one's own folder too): in use.
        if (regular && ::flock(file, LOCK_EX | LOCK_NB) == 0) {
            // Removed while the lock is held: no one else takes this folder as left over meanwhile.
            if (RemoveFolderAt(parentFolder, entry.constData(), folder, status))
                ++removed;
            else
                DebugErrTrace(TRACE_HERE, "Could not remove the left-over temporary folder %s/%s: %s",
                              parentPath.constData(), entry.constData(), std::strerror(errno));
        }
        ::close(file);
        ::close(folder);
    }
    ::close(parentFolder);
    return removed;
}
