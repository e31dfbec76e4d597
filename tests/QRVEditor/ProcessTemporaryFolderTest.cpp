#include "QRVEditor/ProcessTemporaryFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A killed program cannot remove its temporary folder; the next one made removes it, and never
// a folder whose program still runs, one of another user, or anything reached through a link.

namespace {

// The folder a program made before it was killed outright (no destructor, no exit handler).
QString FolderOfAKilledProgram(const QString& parent)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return QString();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const auto* folder = new cProcessTemporaryFolder(parent);
        const QByteArray path = QFile::encodeName(folder->Path());
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], path.constData(), size_t(path.size()));
        ::close(pipe[1]);
        ::raise(SIGKILL);
        ::_exit(1);
    }
    ::close(pipe[1]);
    QByteArray path;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        path.append(buffer, int(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? QFile::decodeName(path) : QString();
}

// A folder as a killed program leaves it, but for the one thing that makes it another's.
QString UnlockedFolder(const QString& parent, const QString& name)
{
    const QString folder = parent + '/' + name;
    QDir().mkpath(folder + "/TempShow");
    QFile owner(folder + '/' + cProcessTemporaryFolder::kOwnerFileName);
    owner.open(QIODevice::WriteOnly);
    return folder;
}

} // namespace

TEST(ProcessTemporaryFolderTest, ANewFolderRemovesTheFoldersOfKilledProgramsOnly)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString killed = FolderOfAKilledProgram(parent.path());
    ASSERT_FALSE(killed.isEmpty());
    ASSERT_TRUE(QDir().mkpath(killed + "/TempShow/Show/Scenes"));
    ASSERT_TRUE(QDir(killed).exists()) << "a killed program leaves its folder";

    auto living = std::make_unique<cProcessTemporaryFolder>(parent.path());
    ASSERT_FALSE(living->Path().isEmpty());
    EXPECT_FALSE(QDir(killed).exists()) << "the next folder made removes the killed program's";

    // A folder being made (no owner file yet), one of another user and a link to a folder that
    // looks left over all stay; so does a living program's.
    ASSERT_TRUE(QDir().mkpath(parent.path() + "/Vantor-making"));
    const QString elsewhere = UnlockedFolder(parent.path() + "/elsewhere", "Vantor-target");
    ASSERT_TRUE(QFile::link(elsewhere, parent.path() + "/Vantor-link"));
    const QString otherUser = UnlockedFolder(parent.path(), "Vantor-other");
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        ASSERT_EQ(::chown(QFile::encodeName(otherUser).constData(), 65534, 65534), 0);
    const cProcessTemporaryFolder second(parent.path());
    EXPECT_TRUE(QDir(living->Path()).exists());
    EXPECT_TRUE(QDir(second.Path()).exists());
    EXPECT_TRUE(QDir(parent.path() + "/Vantor-making").exists());
    EXPECT_TRUE(QDir(elsewhere).exists());
    EXPECT_TRUE(QFileInfo(parent.path() + "/Vantor-link").isSymLink());
    if (asRoot)
        EXPECT_TRUE(QDir(otherUser).exists());

    // Its own end removes a folder; one the process's own user left unlocked goes at the next.
    const QString ended = living->Path();
    living.reset();
    EXPECT_FALSE(QDir(ended).exists());
    const QString abandoned = UnlockedFolder(parent.path(), "Vantor-abandoned");
    EXPECT_EQ(cProcessTemporaryFolder::RemoveAbandoned(parent.path()), 1);
    EXPECT_FALSE(QDir(abandoned).exists());
}

TEST(ProcessTemporaryFolderTest, TheFolderIsItsOwnersAlone)
{
    QTemporaryDir parent;
    const cProcessTemporaryFolder folder(parent.path());
    struct stat status = {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder.Path()).constData(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_TRUE(QFileInfo(folder.Path()).fileName().startsWith(cProcessTemporaryFolder::kNamePrefix));
    EXPECT_TRUE(QFile::exists(folder.Path() + '/' + cProcessTemporaryFolder::kOwnerFileName));
}
