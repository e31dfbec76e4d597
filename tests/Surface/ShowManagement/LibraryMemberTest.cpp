#include "QRVCommon/Shows/LibraryFile.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "Surface/Core/ShowManagement/LibraryArchiverRestorer.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTextStream>

// The member that carries the user libraries, through whole stored shows and on its own.

namespace {

using cManager = cShowFileManager;

QString RunPython(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start("python3", QStringList{"-c", script} + arguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return "ERROR " + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

// The show member's file inside a stored show, as python's tarfile reads it; "-" when absent.
const char* const kReadLibraryFile = R"(
import sys, tarfile
show = tarfile.open(sys.argv[1], 'r:gz')
name = 'Show/Libraries/Library.dat'
print(show.extractfile(name).read().decode() if name in show.getnames() else '-', end='')
)";

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

std::vector<UBYTE> LibraryPayload(const cLibraryData& library)
{
    cKVNetMessage message;
    library.PutLibraryInMessage(message, cLibraryFileManager::P_USER_ADDED);
    return PayloadOf(message);
}

class LibraryMemberTest : public ::testing::Test
{
protected:
    LibraryMemberTest()
    {
        const sLibraryFileLocations files{mShows.Folder("Libraries/Factory/Library.dat"),
                                          mShows.Folder("Libraries/User/Library.dat"), "Libraries/Library.dat"};
        mLibraries = std::make_unique<cLibraryFileManager>(files, [] { return QString(); });
        mShows.Settle();
    }
    ~LibraryMemberTest() override
    {
        mShows.Destroy();
        mLibraries.reset();
    }
    QString UserFile() const { return mLibraries->LibraryFilePath(LIBRARY_LOCATION_USER); }
    void BuildWithTheLibraryMember()
    {
        mShows.Build([](cShowFileManager&) {
            sShowMembers members;
            members.mMainSet.push_back(std::make_unique<cLibraryArchiverRestorer>());
            return members;
        });
    }
    void Store(const char* name)
    {
        mShows.Command(cManager::CMD_ARCHIVE, UserKey(name));
        ASSERT_EQ(mShows.LastByte(cManager::REPLY_ARCHIVE), cManager::ARCHIVE_STARTED);
        ASSERT_TRUE(mShows.RunUntil([&] { return !mShows.Received(cManager::P_ARCHIVE_COMPLETE).empty(); }));
        ASSERT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORED);
    }
    void Recall(const char* name, bool partial)
    {
        mShows.mClient.ClearReceived();
        mShows.Recall(UserKey(name), false, partial);
        ASSERT_EQ(mShows.LastByte(cManager::REPLY_RECALL), cManager::RECALL_STARTED);
        if (!partial)
            mShows.GrantAndReport();
        ASSERT_TRUE(mShows.RunUntil([&] { return !mShows.Received(cManager::P_RECALL_COMPLETED).empty(); }));
    }
    QStringList UserNames() const
    {
        QStringList names;
        for (const auto& library : *mLibraries->GetLibrariesList(LIBRARY_LOCATION_USER))
            names << library->GetKey().mName;
        return names;
    }

    cShowFixture mShows;
    std::unique_ptr<cLibraryFileManager> mLibraries;
};

} // namespace

TEST_F(LibraryMemberTest, AShowBringsBackTheUserLibrariesOnFullAndPartialRecalls)
{
    cLibraryData vox(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    vox.AddLibraryData({1, 2, 171}, LIBRARY_OBJECT_GATE);
    PostToObject(mShows.mSystem, *mLibraries, cLibraryFileManager::P_USER_ADDED, LibraryPayload(vox));
    const QByteArray stored = ReadBytes(UserFile());
    ASSERT_TRUE(stored.startsWith("2\n[Library]\n[Library Data Version]\n2\n[Gate]\nVox\n1\n"));
    BuildWithTheLibraryMember();
    Store("Libs");
    // The show holds a copy of the user file, byte for byte.
    EXPECT_EQ(RunPython(kReadLibraryFile, {mShows.UserShows() + "Libs.tar.gz"}).toUtf8(), stored);

    cRecordingNetObject client("Library Client", cLibraryFileManager::kNumberOfParameters);
    AddListener(mShows.mSystem, *mLibraries, cLibraryFileManager::P_USER_CLEARED, client,
                cLibraryFileManager::P_USER_CLEARED, false);
    AddListener(mShows.mSystem, *mLibraries, cLibraryFileManager::P_USER_ADDED, client,
                cLibraryFileManager::P_USER_ADDED, false);
    for (bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "partial" : "full");
        cLibraryData other(QStringLiteral("Other"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
        PostToObject(mShows.mSystem, *mLibraries, cLibraryFileManager::P_USER_CLEARED, {});
        PostToObject(mShows.mSystem, *mLibraries, cLibraryFileManager::P_USER_ADDED, LibraryPayload(other));
        ASSERT_EQ(UserNames(), QStringList({"Other"}));
        client.ClearReceived();

        Recall("Libs", partial);
        EXPECT_EQ(UserNames(), QStringList({"Vox"}));
        EXPECT_EQ(*mLibraries->GetLibraryData(vox.GetKey()), vox);
        EXPECT_EQ(ReadBytes(UserFile()), stored);
        EXPECT_EQ(client.ReceivedWithMethod(cLibraryFileManager::P_USER_CLEARED).size(), 1u);
        EXPECT_EQ(client.ReceivedWithMethod(cLibraryFileManager::P_USER_ADDED).size(), 1u);
    }
}

TEST_F(LibraryMemberTest, AShowWithoutLibrariesLeavesTheUserLibraries)
{
    cLibraryData vox(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    ASSERT_TRUE(QFile::remove(UserFile()));
    BuildWithTheLibraryMember();
    Store("None");
    EXPECT_EQ(RunPython(kReadLibraryFile, {mShows.UserShows() + "None.tar.gz"}), QStringLiteral("-"));

    PostToObject(mShows.mSystem, *mLibraries, cLibraryFileManager::P_USER_ADDED, LibraryPayload(vox));
    const QByteArray before = ReadBytes(UserFile());
    Recall("None", false);
    EXPECT_EQ(UserNames(), QStringList({"Vox"}));
    EXPECT_EQ(ReadBytes(UserFile()), before);
}

TEST_F(LibraryMemberTest, TheMemberOnItsOwn)
{
    cLibraryArchiverRestorer member;
    EXPECT_TRUE(member.IsPartialRecallRestorer());
    EXPECT_STREQ(member.GetMemberName(), "cLibraryArchiverRestorer");
    const QDir tree(mShows.Folder("Tree"));

    // A user file that cannot be copied fails the store instead of leaving the show without it.
    WriteBytes(UserFile(), "2\n" + QByteArray(64 * 1024, '\n'));
    {
        cFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        member.Archive(tree);
    }
    EXPECT_TRUE(member.GetArchiveFailed());
    EXPECT_FALSE(QFile::exists(tree.filePath("Libraries/Library.dat")));
    member.Archive(tree);
    EXPECT_FALSE(member.GetArchiveFailed());
    EXPECT_EQ(ReadBytes(tree.filePath("Libraries/Library.dat")), ReadBytes(UserFile()));

    // A show's file that is a link out of its tree is not read.
    const QString outside = mShows.Folder("Outside.dat");
    WriteBytes(outside, "2\n");
    QFile::remove(tree.filePath("Libraries/Library.dat"));
    ASSERT_TRUE(QFile::link(outside, tree.filePath("Libraries/Library.dat")));
    cLibraryData kept(QStringLiteral("Kept"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    PostToObject(mShows.mSystem, *mLibraries, cLibraryFileManager::P_USER_ADDED, LibraryPayload(kept));
    member.Restore(tree, 10);
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Could not open file"));
    EXPECT_EQ(UserNames(), QStringList({"Kept"}));
}
