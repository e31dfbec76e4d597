#include "StageBox/Core/Users/UserProfileManager.h"

#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/Encryption.h"
#include "tests/support/ParameterMessaging.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<UBYTE> MessageOf(const cUserProfile& profile)
{
    cKVNetMessage message(profile.GetKVNetMessageLength());
    profile.PackKVNetMessage(message, 0);
    return PayloadOf(message);
}

QStringList FileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class UserProfileManagerTest : public ::testing::Test
{
protected:
    UserProfileManagerTest() { Start(); }
    ~UserProfileManagerTest() override
    {
        mManager.reset();
        mListener.reset();
    }

    // A start of the rack: the manager is built again on the same folder.
    void Start(const QString& adminPassword = QString())
    {
        mListener.reset();
        mManager.reset();
        mManager = std::make_unique<cUserProfileManager>(mDirectory, adminPassword);
        mListener = std::make_unique<cRecordingNetObject>("User Profile Listener", 16);
        mSystem.DeliverAll();
        for (UWORD user = 0; user < cUserProfileManager::kNumberOfUsers; ++user)
            AddListener(mSystem, *mManager, UWORD(PARAMETER_BASE + user), *mListener, UWORD(PARAMETER_BASE + user), false);
    }
    QString Path(const char* name) const { return mDirectory + name; }

    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    QString mDirectory = mFolder.path() + "/Data/UserProfiles/";
    std::unique_ptr<cUserProfileManager> mManager;
    std::unique_ptr<cRecordingNetObject> mListener;
};

TEST_F(UserProfileManagerTest, AStartWritesEveryMissingProfile)
{
    QStringList expected = {"Admin.prof"};
    for (int n = 2; n <= 10; ++n)
        expected << QString("User %1.prof").arg(n, 3, 10, QChar('0'));
    EXPECT_EQ(QDir(mDirectory).entryList(QDir::Files, QDir::Name), expected);
    for (const QString& name : expected)
        EXPECT_EQ(FileLines(mDirectory + name).size(), 56) << name.toStdString();

    const QStringList admin = FileLines(Path("Admin.prof"));
    EXPECT_EQ(admin.mid(0, 6), QStringList({"1", "Admin", QString::number(cEncryption::EncryptPassword("")), "1", "",
                                            "65535"}));
    EXPECT_EQ(admin.mid(6), QStringList(QVector<QString>(50, "1").toList()));

    const QStringList user2 = FileLines(Path("User 002.prof"));
    EXPECT_EQ(user2.mid(0, 6), QStringList({"1", "User 2", "0", "0", "", "0"}));
    EXPECT_EQ(user2[6 + 7], "1");
    EXPECT_EQ(user2[6 + 8], "0");
    EXPECT_EQ(user2[6 + 49], "1");
    EXPECT_STREQ(mManager->GetUserProfile(9).GetName(), "User 10");
}

TEST_F(UserProfileManagerTest, TheAdministratorsDefaultPasswordIsASetting)
{
    QDir(mDirectory).removeRecursively();
    Start("stage-door");
    EXPECT_EQ(mManager->GetUserProfile(0).GetPasswordValue(), cEncryption::EncryptPassword("stage-door"));
    // The setting counts only while there is no administrator file.
    Start();
    EXPECT_EQ(mManager->GetUserProfile(0).GetPasswordValue(), cEncryption::EncryptPassword("stage-door"));
}

TEST_F(UserProfileManagerTest, User0TakesOnlyItsPasswordStartSceneAndText)
{
    cUserProfile sent;
    sent.SetName("Intruder");
    sent.SetPasswordValue(777);
    sent.SetStartScene(15);
    sent.SetText("Main show");
    for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i)
        sent.SetPermission(static_cast<eUserPermissions>(i), false);
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, MessageOf(sent));

    cUserProfile expected;
    expected.CreateAdminProfile(777);
    expected.SetStartScene(15);
    expected.SetText("Main show");
    EXPECT_EQ(mManager->GetUserProfile(0), expected);
    const QStringList admin = FileLines(Path("Admin.prof"));
    EXPECT_EQ(admin.mid(0, 6), QStringList({"1", "Admin", "777", "1", "Main show", "15"}));
    EXPECT_EQ(admin.mid(6), QStringList(QVector<QString>(50, "1").toList()));
    // The links learn the administrator as it now is, not what was sent.
    const std::vector<cKVNetMessage> informed = mListener->ReceivedWithMethod(PARAMETER_BASE + 0);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(PayloadOf(informed[0]), MessageOf(expected));

    // And it stays so over a restart.
    Start();
    EXPECT_EQ(mManager->GetUserProfile(0), expected);
}

TEST_F(UserProfileManagerTest, AnyUserIsRewrittenStoredAndInformed)
{
    cUserProfile sent;
    sent.SetName("Monitors");
    sent.SetEnabled(true);
    sent.SetPermission(static_cast<eUserPermissions>(33), true);
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 4, MessageOf(sent));
    EXPECT_EQ(mManager->GetUserProfile(4), sent);
    EXPECT_EQ(FileLines(Path("User 005.prof"))[1], "Monitors");
    ASSERT_EQ(mListener->ReceivedWithMethod(PARAMETER_BASE + 4).size(), 1u);
    Start();
    EXPECT_EQ(mManager->GetUserProfile(4), sent);

    // A newly linked object is sent the profile.
    cRecordingNetObject late("Late User Profile Listener", 4);
    mSystem.DeliverAll();
    AddListener(mSystem, *mManager, PARAMETER_BASE + 4, late, PARAMETER_BASE + 1, true);
    ASSERT_EQ(late.ReceivedWithMethod(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(PARAMETER_BASE + 1)[0]), MessageOf(sent));
}

TEST_F(UserProfileManagerTest, UnreadableMessagesChangeNothing)
{
    cUserProfile sent;
    sent.SetName("Monitors");
    std::vector<UBYTE> wrongVersion = MessageOf(sent);
    wrongVersion[0] = 3;
    std::vector<UBYTE> cutShort = MessageOf(sent);
    cutShort.pop_back();
    const QStringList before = FileLines(Path("User 003.prof"));
    for (const std::vector<UBYTE>& payload : {wrongVersion, cutShort, std::vector<UBYTE>()})
        PostToObject(mSystem, *mManager, PARAMETER_BASE + 2, payload);
    EXPECT_STREQ(mManager->GetUserProfile(2).GetName(), "User 3");
    EXPECT_EQ(FileLines(Path("User 003.prof")), before);
    EXPECT_TRUE(mListener->ReceivedWithMethod(PARAMETER_BASE + 2).empty());

    EXPECT_EQ(mManager->GetUserProfile(10), cUserProfile());
    EXPECT_TRUE(mSystem.Log().HasError("Invalid User ID 10"));
}

TEST_F(UserProfileManagerTest, ACorruptFileWithoutAGoodCopyIsReplacedByTheDefaultAtStart)
{
    for (const char* name : {"User 007.prof", "User 007.prof.bak"}) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("9\nOld\n");
    }
    QFile admin(Path("Admin.prof"));
    ASSERT_TRUE(admin.open(QIODevice::WriteOnly | QIODevice::Truncate));
    admin.write("1\nAdmin\nnot a number\n");
    admin.close();
    QFile::remove(Path("Admin.prof.bak"));
    Start();
    EXPECT_STREQ(mManager->GetUserProfile(6).GetName(), "User 7");
    EXPECT_EQ(FileLines(Path("User 007.prof")).size(), 56);
    EXPECT_EQ(mManager->GetUserProfile(0).GetPasswordValue(), cEncryption::EncryptPassword(""));
    EXPECT_EQ(FileLines(Path("Admin.prof")).size(), 56);
}

// A profile rewritten in place and cut by a crash, as older programs left it: the copy beside
// it keeps the administrator's password from going back to the blank one.
TEST_F(UserProfileManagerTest, ATornAdministratorFileComesBackFromItsCopy)
{
    cUserProfile sent;
    sent.SetPasswordValue(cEncryption::EncryptPassword("front-of-house"));
    sent.SetText("Main show");
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, MessageOf(sent));
    const QStringList whole = FileLines(Path("Admin.prof"));
    EXPECT_EQ(FileLines(Path("Admin.prof.bak")), whole);
    for (int cutAt : {0, 2, 9, 40}) {
        SCOPED_TRACE(cutAt);
        QFile admin(Path("Admin.prof"));
        ASSERT_TRUE(admin.resize(cutAt));
        Start();
        EXPECT_EQ(mManager->GetUserProfile(0).GetPasswordValue(), cEncryption::EncryptPassword("front-of-house"));
        EXPECT_STREQ(mManager->GetUserProfile(0).GetText(), "Main show");
        EXPECT_EQ(FileLines(Path("Admin.prof")), whole) << "the file is whole again";
    }
    EXPECT_TRUE(mSystem.Log().HasError("taken from its copy"));

    // A file taken away is a reset to the defaults: the copy does not bring it back later.
    ASSERT_TRUE(QFile::remove(Path("Admin.prof")));
    Start();
    EXPECT_EQ(mManager->GetUserProfile(0).GetPasswordValue(), cEncryption::EncryptPassword(""));
    EXPECT_FALSE(QFile::exists(Path("Admin.prof.bak")));
}

TEST_F(UserProfileManagerTest, AFolderThatCannotBeMadeLeavesTheDefaultsInMemory)
{
    QFile blocker(mFolder.path() + "/Blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    mManager.reset();
    const cUserProfileManager manager(mFolder.path() + "/Blocked/UserProfiles", QString());
    EXPECT_TRUE(mSystem.Log().HasError("Could not create directory"));
    EXPECT_STREQ(manager.GetUserProfile(0).GetName(), "Admin");
    EXPECT_STREQ(manager.GetUserProfile(1).GetName(), "User 2");
}

TEST_F(UserProfileManagerTest, WithoutAFolderNothingIsWrittenWhereTheProcessRuns)
{
    mManager.reset();
    const QString before = QDir::currentPath();
    QTemporaryDir runFolder;
    ASSERT_TRUE(QDir::setCurrent(runFolder.path()));
    {
        cUserProfileManager manager{QString()};
        mSystem.DeliverAll();
        PostToObject(mSystem, manager, PARAMETER_BASE + 3, MessageOf(cUserProfile()));
        EXPECT_STREQ(manager.GetUserProfile(0).GetName(), "Admin");
    }
    QDir::setCurrent(before);
    EXPECT_TRUE(QDir(runFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(UserProfileManagerTest, RemovingTheFilesRemovesTheFolder)
{
    mManager->RemoveAllUserProfilesFiles();
    EXPECT_FALSE(QDir(mDirectory).exists());
}

} // namespace
