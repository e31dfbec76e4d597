#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/Show.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <sys/wait.h>
#include <unistd.h>

// The show lists and the simple commands of the "Show File Manager": sync, delete, rename, copy,
// free space and the USB drive coming and going.

namespace {

using cManager = cShowFileManager;

TEST(ShowTest, TheKeyComesFromTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Gig.tar.gz");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(10240, 'x'));
    file.close();
    const QDateTime modified(QDate(2017, 3, 5), QTime(14, 7, 9));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    cShow show(QFileInfo(path), SHOW_LOCATION_USER);
    EXPECT_EQ(show.GetShowKey().mName, "Gig");
    EXPECT_EQ(show.GetShowKey().mSize, 10);
    EXPECT_EQ(show.GetShowKey().mDate, "05.03.17  02:07:09PM");
    EXPECT_EQ(show.GetShowKey().mLocation, SHOW_LOCATION_USER);

    ASSERT_TRUE(file.resize(1023));
    show.CreateShowKey(SHOW_LOCATION_USB);
    EXPECT_EQ(show.GetShowKey().mSize, 0);

    // A failed rename leaves file and key as they were.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("Taken.tar.gz")));
    EXPECT_FALSE(show.ReNameShowFile("Taken"));
    EXPECT_EQ(show.GetShowKey().mName, "Gig");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(show.ReNameShowFile("Encore 1.2"));
    EXPECT_EQ(show.GetShowKey().mName, "Encore 1.2");
    EXPECT_TRUE(QFile::exists(folder.filePath("Encore 1.2.tar.gz")));
}

class ShowFileManagerTest : public ::testing::Test
{
protected:
    cShowFixture mShows;
};

TEST_F(ShowFileManagerTest, ListsWalkOnlyShowFilesAndShowFoldersAtAnyDepth)
{
    mShows.MakeFile(mShows.UserShows() + "Gig.tar.gz");
    mShows.MakeFile(mShows.UserShows() + "Notes.txt");
    mShows.MakeFile(mShows.UserShows() + "Old.tar.gz/Inner.tar.gz");
    mShows.MakeFile(mShows.UserShows() + "Plain/Hidden.tar.gz");
    mShows.MakeFile(mShows.UserShows() + "Old.tar.gz/Deeper.tar.gz/Deepest.tar.gz");
    mShows.MakeFile(mShows.Folder("Elsewhere/Linked.tar.gz"));
    ASSERT_TRUE(QFile::link(mShows.Folder("Elsewhere/Linked.tar.gz"), mShows.UserShows() + "Link.tar.gz"));
    ASSERT_TRUE(QFile::link(mShows.UserShows(), mShows.UserShows() + "Loop.tar.gz"));
    mShows.MakeFile(mShows.InternalShows() + "Vantor Reconf.tar.gz");
    mShows.Build();

    std::vector<QString> user;
    for (const auto& show : *mShows.mManager->GetShowsList(SHOW_LOCATION_USER))
        user.push_back(show->GetShowKey().mName);
    EXPECT_EQ(user, (std::vector<QString>{"Gig", "Deepest", "Inner"}));
    EXPECT_EQ(mShows.mManager->GetShowsList(SHOW_LOCATION_INTERNAL)->size(), 1u);
    EXPECT_EQ(mShows.mManager->GetShowsList(SHOW_LOCATION_INVALID), nullptr);
    EXPECT_EQ(mShows.mManager->GetShowsList(eShowLocation(7)), nullptr);
    EXPECT_EQ(mShows.mManager->GetTotalProgressSteps(), 1049);
    // The gain tracking member is made with the configuration members and held in place 17.
    ASSERT_NE(mShows.mManager->GetGainTrackingMember(), nullptr);
    EXPECT_EQ(mShows.mManager->MainSet()[16].get(), mShows.mManager->GetGainTrackingMember());
}

// A program killed while it packed a show leaves its hidden staging file beside the shows; the
// next start removes it, but never one that a living program may be packing now.
TEST_F(ShowFileManagerTest, AStartRemovesOnlyTheStagingFilesOfEndedPrograms)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const QString ended = QStringLiteral(".storing-%1-00000000000000ab").arg(child);
    // Where the drive has no unnamed files, the archive's own temporary file has a name too.
    const QString endedUnfinished = ended + QStringLiteral(".aB3xYz");
    const QString living = QStringLiteral(".storing-1-00000000000000cd");
    const QString own = QStringLiteral(".storing-%1-00000000000000ef").arg(QCoreApplication::applicationPid());
    for (const QString& folder : {mShows.UserShows(), mShows.InternalShows()})
        for (const QString& name : {ended, endedUnfinished, living, own})
            mShows.MakeFile(folder + name);
    mShows.Build();

    for (const QString& folder : {mShows.UserShows(), mShows.InternalShows()}) {
        EXPECT_FALSE(QFile::exists(folder + ended)) << qPrintable(folder);
        EXPECT_FALSE(QFile::exists(folder + endedUnfinished)) << qPrintable(folder);
        EXPECT_TRUE(QFile::exists(folder + living)) << qPrintable(folder);
        EXPECT_TRUE(QFile::exists(folder + own)) << qPrintable(folder);
    }
}

TEST_F(ShowFileManagerTest, SyncSendsEveryKeyThenTheLastShowRecalled)
{
    mShows.MakeFile(mShows.UserShows() + "A.tar.gz");
    mShows.MakeFile(mShows.UserShows() + "B.tar.gz");
    mShows.MakeFile(mShows.InternalShows() + "Vantor Reconf.tar.gz");
    mShows.Build();
    PostToObject(mShows.mSystem, *mShows.mManager, cManager::P_RACK_LAST_SHOW_RECALLED,
                 {'L', 'a', 's', 't', 0}, INVALID_HANDLE);
    mShows.mClient.ClearReceived();
    mShows.Command(cManager::CMD_SYNC, std::vector<UBYTE>{});
    const std::vector<cKVNetMessage> received = mShows.mClient.Received();
    ASSERT_EQ(received.size(), 4u);
    std::vector<QString> names;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(received[i].mMethod, cManager::P_SHOW_ADDED);
        sShowKey key;
        key.GetShowKeyFromMessage(received[i]);
        names.push_back(key.mName);
    }
    EXPECT_EQ(names, (std::vector<QString>{"A", "B", "Vantor Reconf"}));
    EXPECT_EQ(received[3].mMethod, cManager::P_LAST_SHOW_RECALLED);
    EXPECT_EQ(received[3].GetDataBufferUBYTE(0), 0);
    EXPECT_STREQ(received[3].GetDataBufferString(1), "Last");
}

// Linked to the rack, the manager learns the last show from the rack's answer to the link; a
// client that syncs before it is answered with that name once it is in, and only once.
TEST(ShowFileManagerLinkedTest, ASyncBeforeTheRackNamesItsLastShowIsAnsweredWithItsName)
{
    cShowFixture shows(64, true);
    shows.MakeFile(shows.UserShows() + "A.tar.gz");
    shows.Build();
    shows.Settle();
    shows.mClient.ClearReceived();
    shows.Command(cManager::CMD_SYNC, std::vector<UBYTE>{});
    shows.Command(cManager::CMD_SYNC, std::vector<UBYTE>{});
    EXPECT_EQ(shows.KeysReceived(cManager::P_SHOW_ADDED), (std::vector<QString>{"A", "A"}));
    EXPECT_TRUE(shows.Received(cManager::P_LAST_SHOW_RECALLED).empty()) << "told before the rack has said";

    PostToObject(shows.mSystem, *shows.mManager, cManager::P_RACK_LAST_SHOW_RECALLED, {'G', 'i', 'g', 0},
                 shows.mClient.GetHandle());
    shows.Settle();
    std::vector<cKVNetMessage> told = shows.Received(cManager::P_LAST_SHOW_RECALLED);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].GetDataBufferUBYTE(0), cManager::RECALL_COMPLETE);
    EXPECT_STREQ(told[0].GetDataBufferString(1), "Gig");

    // From then on a sync is answered at once.
    shows.mClient.ClearReceived();
    shows.Command(cManager::CMD_SYNC, std::vector<UBYTE>{});
    told = shows.Received(cManager::P_LAST_SHOW_RECALLED);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_STREQ(told[0].GetDataBufferString(1), "Gig");
}

// A show file copied into the user shows' folder while the program runs is listed, and one taken
// away is unlisted, as the folder changes; a folder made only later is watched from then on.
TEST_F(ShowFileManagerTest, ShowsPutIntoOrTakenFromTheUserFolderFollowItOnDisk)
{
    QDir(mShows.UserShows()).removeRecursively();
    mShows.Build();
    const auto until = [&](const std::function<bool()>& condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 5000) {
            mShows.Settle();
            QThread::msleep(5);
        }
        return condition();
    };
    const auto listed = [&] {
        std::vector<QString> names;
        for (const auto& show : *mShows.mManager->GetShowsList(SHOW_LOCATION_USER))
            names.push_back(show->GetShowKey().mName);
        std::sort(names.begin(), names.end());
        return names;
    };
    mShows.mClient.ClearReceived();
    mShows.MakeFile(mShows.UserShows() + "Festival.tar.gz");
    ASSERT_TRUE(until([&] { return !mShows.KeysReceived(cManager::P_SHOW_ADDED).empty(); }))
        << "the folder made after the start";
    EXPECT_EQ(mShows.KeysReceived(cManager::P_SHOW_ADDED), (std::vector<QString>{"Festival"}));
    mShows.MakeFile(mShows.UserShows() + "Encore.tar.gz");
    mShows.MakeFile(mShows.UserShows() + "notes.txt");
    ASSERT_TRUE(until([&] { return listed().size() == 2; }));
    EXPECT_EQ(listed(), (std::vector<QString>{"Encore", "Festival"}));

    mShows.mClient.ClearReceived();
    ASSERT_TRUE(QFile::remove(mShows.UserShows() + "Festival.tar.gz"));
    ASSERT_TRUE(until([&] { return !mShows.KeysReceived(cManager::P_SHOW_REMOVED).empty(); }));
    EXPECT_EQ(mShows.KeysReceived(cManager::P_SHOW_REMOVED), (std::vector<QString>{"Festival"}));
    EXPECT_TRUE(mShows.KeysReceived(cManager::P_SHOW_ADDED).empty()) << "Encore is told once";
    EXPECT_EQ(listed(), (std::vector<QString>{"Encore"}));
}

TEST_F(ShowFileManagerTest, DeleteRemovesTheFileOrKeepsTheShowListed)
{
    mShows.MakeFile(mShows.UserShows() + "Gig.tar.gz");
    mShows.MakeFile(mShows.UserShows() + "Gone.tar.gz");
    mShows.MakeFile(mShows.FactoryShows() + "Factory.tar.gz");
    mShows.Build();
    QFile::remove(mShows.UserShows() + "Gone.tar.gz");

    const struct
    {
        sShowKey mKey;
        int mResult;
        bool mFileLeft;
    } cases[] = {
        {UserKey("Gone", SHOW_LOCATION_USER), cManager::DELETE_FAILED, false},
        {UserKey("Missing", SHOW_LOCATION_USER), cManager::DELETE_NO_SUCH_SHOW, false},
        {UserKey("Gig", eShowLocation(9)), cManager::DELETE_NO_SUCH_SHOW, true},
        {UserKey("Factory", SHOW_LOCATION_FACTORY), cManager::DELETE_DONE, false},
        {UserKey("Gig", SHOW_LOCATION_USER), cManager::DELETE_DONE, false},
    };
    for (const auto& c : cases) {
        mShows.mClient.ClearReceived();
        mShows.Command(cManager::CMD_DELETE, c.mKey);
        EXPECT_EQ(mShows.LastByte(cManager::REPLY_DELETE), c.mResult) << qPrintable(c.mKey.mName);
    }
    EXPECT_EQ(mShows.KeysReceived(cManager::P_SHOW_REMOVED), std::vector<QString>{"Gig"});
    EXPECT_FALSE(QFile::exists(mShows.UserShows() + "Gig.tar.gz"));
    EXPECT_FALSE(QFile::exists(mShows.FactoryShows() + "Factory.tar.gz"));
    // The vanished show stays listed.
    ASSERT_EQ(mShows.mManager->GetShowsList(SHOW_LOCATION_USER)->size(), 1u);
    EXPECT_EQ(mShows.mManager->GetShowsList(SHOW_LOCATION_USER)->front()->GetShowKey().mName, "Gone");
}

TEST_F(ShowFileManagerTest, RenameRefusesDuplicatesAndUnsafeNames)
{
    mShows.MakeFile(mShows.UserShows() + "Gig.tar.gz");
    mShows.MakeFile(mShows.UserShows() + "Other.tar.gz");
    mShows.MakeFile(mShows.FactoryShows() + "Factory.tar.gz");
    mShows.Build();
    auto rename = [&](const sShowKey& key, const char* to) {
        mShows.mClient.ClearReceived();
        cKVNetMessage message;
        key.PutShowKeyInMessage(message, cManager::CMD_RENAME, QString::fromUtf8(to));
        mShows.Command(cManager::CMD_RENAME, PayloadOf(message));
        return mShows.LastByte(cManager::REPLY_RENAME);
    };
    EXPECT_EQ(rename(UserKey("Gig", SHOW_LOCATION_USER), "Other"), cManager::RENAME_NAME_EXISTS);
    EXPECT_EQ(rename(UserKey("Nope", SHOW_LOCATION_USER), "X"), cManager::RENAME_NO_SUCH_SHOW);
    for (const char* unsafe : {"../Escaped", "a/b", "", ".hidden", ".."})
        EXPECT_EQ(rename(UserKey("Gig", SHOW_LOCATION_USER), unsafe), cManager::RENAME_FAILED) << unsafe;
    EXPECT_FALSE(QFile::exists(mShows.Folder("Shows/Escaped.tar.gz")));
    EXPECT_EQ(rename(UserKey("Factory", SHOW_LOCATION_FACTORY), "Mine"), cManager::RENAME_DONE);
    EXPECT_TRUE(QFile::exists(mShows.FactoryShows() + "Mine.tar.gz"));

    // Its own name in other case is no duplicate.
    EXPECT_EQ(rename(UserKey("Gig", SHOW_LOCATION_USER), "GIG"), cManager::RENAME_DONE);
    EXPECT_EQ(mShows.KeysReceived(cManager::P_SHOW_REMOVED), std::vector<QString>{"Gig"});
    EXPECT_EQ(mShows.KeysReceived(cManager::P_SHOW_ADDED), std::vector<QString>{"GIG"});
    EXPECT_TRUE(QFile::exists(mShows.UserShows() + "GIG.tar.gz"));
}

TEST_F(ShowFileManagerTest, CopyGoesBetweenTheUSBDriveAndTheUserShows)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mShows.Folder("Settings"));
    QSettings().remove(cUSBHotPlugFileManager::kDriveSetting);
    const QString drive = mShows.Folder("USB/");
    cUSBHotPlugFileManager usb(drive, drive);
    mShows.mUSBHotPlug = &usb;
    mShows.MakeFile(drive + "Kelvane-Orvex/Shows/Gig.tar.gz");
    mShows.MakeFile(drive + "Kelvane-Orvex/Shows/Festival.tar.gz");
    mShows.MakeFile(mShows.UserShows() + "Gig.tar.gz");
    mShows.MakeFile(mShows.FactoryShows() + "Factory.tar.gz");
    mShows.MakeFile(mShows.InternalShows() + "Vantor Reconf.tar.gz");
    mShows.Build();
    QElapsedTimer timer;
    timer.start();
    while (!usb.IsUSBPresent() && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(usb.IsUSBPresent());
    // The drive arriving, as its link delivers it.
    mShows.Command(cManager::P_USB_CHANGED, std::vector<UBYTE>{1});
    ASSERT_EQ(mShows.mManager->GetShowsList(SHOW_LOCATION_USB)->size(), 2u);
    EXPECT_EQ(mShows.LastByte(cManager::P_LIST_REPLACED), SHOW_LOCATION_USB);

    auto copy = [&](const sShowKey& key) {
        mShows.mClient.ClearReceived();
        mShows.Command(cManager::CMD_COPY, key);
        return mShows.LastByte(cManager::REPLY_COPY);
    };
    EXPECT_EQ(copy(UserKey("Gig", SHOW_LOCATION_USB)), cManager::COPY_NAME_EXISTS);
    EXPECT_EQ(copy(UserKey("Nope", SHOW_LOCATION_USB)), cManager::COPY_NO_SUCH_SHOW);
    EXPECT_EQ(copy(UserKey("Festival", SHOW_LOCATION_USB)), cManager::COPY_DONE);
    EXPECT_TRUE(QFile::exists(mShows.UserShows() + "Festival.tar.gz"));
    EXPECT_EQ(copy(UserKey("Factory", SHOW_LOCATION_FACTORY)), cManager::COPY_DONE);
    EXPECT_EQ(copy(UserKey("Vantor Reconf", SHOW_LOCATION_INTERNAL)), cManager::COPY_DONE);
    EXPECT_TRUE(QFile::exists(drive + "Kelvane-Orvex/Shows/Factory.tar.gz"));
    EXPECT_TRUE(QFile::exists(drive + "Kelvane-Orvex/Shows/Vantor Reconf.tar.gz"));
    EXPECT_EQ(mShows.mManager->GetShowsList(SHOW_LOCATION_USB)->size(), 4u);

    // Unplugged: the list is replaced by nothing.
    mShows.mClient.ClearReceived();
    usb.SetUSBFileLocations(QString(), QString());
    mShows.Command(cManager::P_USB_CHANGED, std::vector<UBYTE>{0});
    EXPECT_EQ(mShows.LastByte(cManager::P_LIST_REPLACED), SHOW_LOCATION_USB);
    EXPECT_TRUE(mShows.Received(cManager::P_SHOW_ADDED).empty());
    EXPECT_TRUE(mShows.mManager->GetShowsList(SHOW_LOCATION_USB)->empty());
    mShows.Destroy();
}

// A member whose archive completes once the test lets it: the store waits on it meanwhile.
class cGateMember final : public cArchiverRestorerBase
{
public:
    explicit cGateMember(const bool& open) : mOpen(open) {}
    bool GetArchiveComplete() const override { return mOpen; }
    void Archive(const QDir&) override {}
    void Restore(const QDir&, UBYTE) override {}
    const char* GetMemberName() const override { return "cGateMember"; }

private:
    const bool& mOpen;
};

// The archive manager's end of packing stops the archive progress: no tick reports it after.
TEST_F(ShowFileManagerTest, AFinishedCompressionStopsTheArchiveProgress)
{
    bool membersDone = false;
    mShows.Build([&membersDone](cShowFileManager& manager) {
        sShowMembers members = CreateShowMembers(manager);
        members.mMainSet[4] = std::make_unique<cGateMember>(membersDone);
        return members;
    });
    mShows.Command(cManager::CMD_ARCHIVE, UserKey("Gig"));
    ASSERT_EQ(mShows.LastByte(cManager::REPLY_ARCHIVE), cManager::ARCHIVE_STARTED);
    mShows.mSystem.Tick();
    mShows.Settle();
    EXPECT_FALSE(mShows.Received(cManager::P_ARCHIVE_PROGRESS).empty());
    static_cast<cArchiveProgressListener&>(*mShows.mManager).Finished();
    mShows.mClient.ClearReceived();
    mShows.mSystem.Tick();
    mShows.Settle();
    EXPECT_TRUE(mShows.Received(cManager::P_ARCHIVE_PROGRESS).empty());
    membersDone = true;
    ASSERT_TRUE(mShows.RunUntil([&] { return !mShows.Received(cManager::P_ARCHIVE_COMPLETE).empty(); }));
}

// The show being stored is not listed until its file is whole, yet its name is taken: another
// client renaming or copying a show to that name would lose that show when the store's file
// took its place.
TEST_F(ShowFileManagerTest, TheNameOfAShowBeingStoredIsTakenUntilItIsStored)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mShows.Folder("Settings"));
    QSettings().remove(cUSBHotPlugFileManager::kDriveSetting);
    const QString drive = mShows.Folder("USB/");
    cUSBHotPlugFileManager usb(drive, drive);
    mShows.mUSBHotPlug = &usb;
    mShows.MakeFile(drive + "Kelvane-Orvex/Shows/Gig.tar.gz", 10);
    mShows.MakeFile(mShows.UserShows() + "Band.tar.gz", 20);
    bool membersDone = false;
    mShows.Build([&membersDone](cShowFileManager& manager) {
        sShowMembers members = CreateShowMembers(manager);
        members.mMainSet[4] = std::make_unique<cGateMember>(membersDone);
        return members;
    });
    QElapsedTimer timer;
    timer.start();
    while (!usb.IsUSBPresent() && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(usb.IsUSBPresent());
    mShows.Command(cManager::P_USB_CHANGED, std::vector<UBYTE>{1});
    auto stored = [&] { return !mShows.Received(cManager::P_ARCHIVE_COMPLETE).empty(); };

    mShows.Command(cManager::CMD_ARCHIVE, UserKey("Gig"));
    ASSERT_EQ(mShows.LastByte(cManager::REPLY_ARCHIVE), cManager::ARCHIVE_STARTED);
    cKVNetMessage rename;
    UserKey("Band").PutShowKeyInMessage(rename, cManager::CMD_RENAME, "Gig");
    mShows.Command(cManager::CMD_RENAME, PayloadOf(rename));
    EXPECT_EQ(mShows.LastByte(cManager::REPLY_RENAME), cManager::RENAME_NAME_EXISTS);
    mShows.Command(cManager::CMD_COPY, UserKey("Gig", SHOW_LOCATION_USB));
    EXPECT_EQ(mShows.LastByte(cManager::REPLY_COPY), cManager::COPY_NAME_EXISTS);
    membersDone = true;
    ASSERT_TRUE(mShows.RunUntil(stored));
    EXPECT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORED);
    EXPECT_EQ(QFileInfo(mShows.UserShows() + "Band.tar.gz").size(), 20);
    EXPECT_GT(QFileInfo(mShows.UserShows() + "Gig.tar.gz").size(), 1000);
    EXPECT_EQ(QFileInfo(mShows.UserShows() + "Gig.tar.gz").permissions(),
              QFileInfo(mShows.UserShows() + "Band.tar.gz").permissions())
        << "the rights of any new file";
    EXPECT_EQ(mShows.mManager->GetShowsList(SHOW_LOCATION_USER)->size(), 2u);
    // The show just stored is the last show, told as a recall's is, so the rack keeps it, but as
    // no recall's end.
    const std::vector<cKVNetMessage> told = mShows.Received(cManager::P_LAST_SHOW_RECALLED);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].GetDataBufferUBYTE(0), cManager::LAST_SHOW_STORED);
    EXPECT_STREQ(told[0].GetDataBufferString(1), "Gig");
    EXPECT_EQ(mShows.mManager->GetLastShowRecalled(), "Gig");

    // A file that comes to the name by other means (another program; a drive that ignores letter
    // case) stays as it is: the new show fails to store, visibly, and leaves nothing beside it.
    membersDone = false;
    mShows.mClient.ClearReceived();
    mShows.Command(cManager::CMD_ARCHIVE, UserKey("Encore"));
    ASSERT_EQ(mShows.LastByte(cManager::REPLY_ARCHIVE), cManager::ARCHIVE_STARTED);
    mShows.MakeFile(mShows.UserShows() + "Encore.tar.gz", 30);
    membersDone = true;
    ASSERT_TRUE(mShows.RunUntil(stored));
    EXPECT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORE_FAILED);
    EXPECT_TRUE(mShows.Received(cManager::P_SHOW_ADDED).empty());
    EXPECT_EQ(QFileInfo(mShows.UserShows() + "Encore.tar.gz").size(), 30);
    EXPECT_EQ(QDir(mShows.UserShows()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    EXPECT_TRUE(mShows.Received(cManager::P_LAST_SHOW_RECALLED).empty()) << "a failed store names nothing";

    // Nor is the show the editor stores for itself a person's last show.
    mShows.mClient.ClearReceived();
    mShows.Command(cManager::CMD_ARCHIVE, UserKey("Vantor Reconf", SHOW_LOCATION_INTERNAL));
    ASSERT_EQ(mShows.LastByte(cManager::REPLY_ARCHIVE), cManager::ARCHIVE_STARTED);
    ASSERT_TRUE(mShows.RunUntil(stored));
    EXPECT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORED);
    EXPECT_TRUE(mShows.Received(cManager::P_LAST_SHOW_RECALLED).empty());
    EXPECT_EQ(mShows.mManager->GetLastShowRecalled(), "Gig");
    mShows.Destroy();
}

TEST_F(ShowFileManagerTest, NothingIsStoredOrCopiedToAUSBDriveThatIsNotThere)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mShows.Folder("Settings"));
    QSettings().remove(cUSBHotPlugFileManager::kDriveSetting);
    // The chosen folder plays the drive: its existence is the drive's presence.
    const QString drive = mShows.Folder("Stick");
    ASSERT_TRUE(QDir().mkpath(drive));
    cUSBHotPlugFileManager usb(drive, drive);
    mShows.mUSBHotPlug = &usb;
    mShows.MakeFile(mShows.UserShows() + "Gig.tar.gz");
    mShows.Build();
    auto waitFor = [&](bool present) {
        QElapsedTimer timer;
        timer.start();
        while (usb.IsUSBPresent() != present && timer.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return usb.IsUSBPresent() == present;
    };
    ASSERT_TRUE(waitFor(true));
    mShows.Command(cManager::P_USB_CHANGED, std::vector<UBYTE>{1});
    auto store = [&](const char* name) {
        mShows.mClient.ClearReceived();
        mShows.Command(cManager::CMD_ARCHIVE, UserKey(name, SHOW_LOCATION_USB));
        return mShows.LastByte(cManager::REPLY_ARCHIVE);
    };
    auto copyGig = [&] {
        mShows.mClient.ClearReceived();
        mShows.Command(cManager::CMD_COPY, UserKey("Gig", SHOW_LOCATION_USER));
        return mShows.LastByte(cManager::REPLY_COPY);
    };

    // Taken out after the store was accepted, before the show was packed: nothing is packed onto
    // a folder made again on the local disk.
    ASSERT_EQ(store("Encore"), cManager::ARCHIVE_STARTED);
    ASSERT_TRUE(QDir(drive).removeRecursively());
    ASSERT_TRUE(mShows.RunUntil([&] { return !mShows.Received(cManager::P_ARCHIVE_COMPLETE).empty(); }));
    EXPECT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORE_FAILED);
    EXPECT_TRUE(mShows.Received(cManager::P_SHOW_ADDED).empty());
    EXPECT_FALSE(QFileInfo::exists(drive));
    EXPECT_TRUE(mShows.mManager->GetShowsList(SHOW_LOCATION_USB)->empty());

    // Gone before the watch polled, and once it has told: both refused with their answers.
    for (bool polled : {false, true}) {
        if (polled) {
            ASSERT_TRUE(waitFor(false));
        }
        EXPECT_EQ(store("Festival"), cManager::ARCHIVE_LOCATION_REFUSED) << polled;
        EXPECT_EQ(copyGig(), cManager::COPY_FAILED) << polled;
        EXPECT_TRUE(mShows.Received(cManager::P_SHOW_ADDED).empty()) << polled;
        EXPECT_FALSE(QFileInfo::exists(drive)) << polled << ": the drive's folder is never made";
    }
    mShows.Command(cManager::P_USB_CHANGED, std::vector<UBYTE>{0});
    EXPECT_TRUE(mShows.mManager->GetShowsList(SHOW_LOCATION_USB)->empty());

    // Back: a copy makes the folders below the drive's own.
    ASSERT_TRUE(QDir().mkpath(drive));
    ASSERT_TRUE(waitFor(true));
    mShows.Command(cManager::P_USB_CHANGED, std::vector<UBYTE>{1});
    EXPECT_EQ(copyGig(), cManager::COPY_DONE);
    EXPECT_TRUE(QFile::exists(drive + "/Kelvane-Orvex/Shows/Gig.tar.gz"));
    EXPECT_EQ(mShows.mManager->GetShowsList(SHOW_LOCATION_USB)->size(), 1u);
    mShows.Destroy();
}

TEST_F(ShowFileManagerTest, FreeSpaceNeedsAHundredMebibytes)
{
    mShows.Build();
    for (const auto& c : {std::make_pair(qint64(104857599), 0), std::make_pair(qint64(104857600), 1)}) {
        mShows.mFreeBytes = c.first;
        mShows.mClient.ClearReceived();
        mShows.Command(cManager::CMD_FREE_SPACE, std::vector<UBYTE>{});
        EXPECT_EQ(mShows.LastByte(cManager::REPLY_FREE_SPACE), c.second) << c.first;
    }
}

TEST_F(ShowFileManagerTest, ShortCommandsFindNoShow)
{
    mShows.MakeFile(mShows.UserShows() + "Gig.tar.gz");
    mShows.Build();
    const std::vector<UBYTE> cut = {'G', 'i', 'g', 0, 1};
    const std::pair<UWORD, UWORD> commands[] = {{cManager::CMD_DELETE, cManager::REPLY_DELETE},
                                                {cManager::CMD_RENAME, cManager::REPLY_RENAME},
                                                {cManager::CMD_COPY, cManager::REPLY_COPY},
                                                {cManager::CMD_RECALL, cManager::REPLY_RECALL},
                                                {cManager::CMD_ARCHIVE, cManager::REPLY_ARCHIVE}};
    for (const auto& command : commands) {
        mShows.mClient.ClearReceived();
        mShows.Command(command.first, cut);
        EXPECT_NE(mShows.LastByte(command.second), 0) << command.first;
    }
    EXPECT_TRUE(QFile::exists(mShows.UserShows() + "Gig.tar.gz"));
}

} // namespace
