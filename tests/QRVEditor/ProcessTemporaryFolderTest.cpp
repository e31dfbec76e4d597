#include "QRVEditor/ProcessTemporaryFolder.h"

#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <fcntl.h>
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

// An owner file that is no regular file of this user (a FIFO, whose open waited for a writer for
// good, before the window; a link; a folder) leaves its folder alone, said once; the abandoned
// folder beside them still goes, a link inside it as a link.
TEST(ProcessTemporaryFolderTest, AnOwnerFileThatIsNoFileLeavesItsFolderAloneAndSaysSoOnce)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString outside = UnlockedFolder(parent.path() + "/outside", "kept");
    QFile kept(outside + "/TempShow/Version.txt");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    const QString abandoned = UnlockedFolder(parent.path(), "Vantor-abandoned");
    ASSERT_TRUE(QDir().mkpath(abandoned + "/TempShow/Show/Scenes"));
    ASSERT_TRUE(QFile::link(outside, abandoned + "/TempShow/Show/link"));

    const struct
    {
        const char* mName;
        std::function<bool(const QByteArray& owner)> mMake;
    } owners[] = {
        {"Vantor-fifo", [](const QByteArray& owner) { return ::mkfifo(owner.constData(), 0600) == 0; }},
        {"Vantor-linked", [&](const QByteArray& owner) {
             return ::symlink(QFile::encodeName(outside + "/.owner").constData(), owner.constData()) == 0;
         }},
        {"Vantor-folder", [](const QByteArray& owner) { return ::mkdir(owner.constData(), 0700) == 0; }},
    };
    for (const auto& owner : owners) {
        const QString folder = parent.path() + '/' + owner.mName;
        ASSERT_TRUE(QDir().mkpath(folder + "/TempShow"));
        ASSERT_TRUE(owner.mMake(QFile::encodeName(folder + '/' + cProcessTemporaryFolder::kOwnerFileName)));
    }

    cRecordingEventLogger log;
    auto removing =
        std::async(std::launch::async, [&] { return cProcessTemporaryFolder::RemoveAbandoned(parent.path()); });
    if (removing.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // A writer lets the waiting open go, so the test ends.
        const QByteArray fifo = QFile::encodeName(parent.path() + "/Vantor-fifo/.owner");
        ::close(::open(fifo.constData(), O_WRONLY | O_NONBLOCK));
        removing.wait();
        FAIL() << "the start waited on the FIFO";
    }
    EXPECT_EQ(removing.get(), 1);
    EXPECT_FALSE(QFileInfo::exists(abandoned));
    EXPECT_TRUE(QFileInfo::exists(kept.fileName())) << "a link inside is removed as a link";
    for (const auto& owner : owners) {
        SCOPED_TRACE(owner.mName);
        EXPECT_TRUE(QFileInfo::exists(parent.path() + '/' + owner.mName + "/TempShow"));
        const std::string folder = QFile::encodeName(parent.path() + '/' + owner.mName).toStdString();
        EXPECT_EQ(log.CountErrors("Left-over temporary folder " + folder + " left alone"), 1);
    }
    EXPECT_EQ(log.ErrorCount(), 3);
}

// A folder checked as left over and then swapped for a link to another folder (the exchange a
// local user can make at any moment) never has that other folder emptied: the removal holds the
// folder it checked, not its name.
TEST(ProcessTemporaryFolderTest, AFolderSwappedForALinkAfterItsCheckNeverEmptiesWhereTheLinkPoints)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString outside = UnlockedFolder(parent.path() + "/outside", "target");
    const QString swapped = parent.path() + "/Vantor-swap";
    const QString aside = parent.path() + "/aside";
    const QByteArray swappedName = QFile::encodeName(swapped);
    const QByteArray asideName = QFile::encodeName(aside);
    ASSERT_TRUE(QFile::link(outside, aside));
    const auto exchange = [&] {
        return ::renameat2(AT_FDCWD, swappedName.constData(), AT_FDCWD, asideName.constData(), RENAME_EXCHANGE) == 0;
    };
    cRecordingEventLogger log;
    std::atomic<bool> swapping{false};
    int swaps = 0;
    // Each round makes the abandoned folder again and swaps it with the link while it is removed.
    for (int round = 0; round < 200; ++round) {
        QFile file(outside + "/TempShow/Version.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        if (QFileInfo(swapped).isSymLink())
            ASSERT_TRUE(exchange());
        UnlockedFolder(parent.path(), "Vantor-swap");
        swapping = true;
        std::thread swapper([&] {
            while (swapping) {
                if (exchange())
                    ++swaps;
            }
        });
        cProcessTemporaryFolder::RemoveAbandoned(parent.path());
        swapping = false;
        swapper.join();
        ASSERT_TRUE(QFileInfo::exists(outside + "/TempShow/Version.txt")) << "round " << round;
        ASSERT_TRUE(QFileInfo::exists(outside + '/' + cProcessTemporaryFolder::kOwnerFileName)) << "round " << round;
    }
    EXPECT_GT(swaps, 0);
}
