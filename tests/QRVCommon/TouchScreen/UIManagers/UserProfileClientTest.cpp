#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Encryption.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "StageBox/Core/Users/UserProfileManager.h"
#include "StageBox/Core/Root/RKBox.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using tSpy = std::unique_ptr<QSignalSpy>;

class cRecordingLoginListener : public cUserLoginListener
{
public:
    void LoginResult(UWORD user, bool success) override { mResults.emplace_back(user, success); }
    std::vector<std::pair<UWORD, bool>> mResults;
};

cUserProfile EnabledProfile(const char* name, ULONG password)
{
    cUserProfile profile;
    profile.SetName(name);
    profile.SetPasswordValue(password);
    profile.SetEnabled(true);
    for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i)
        profile.SetPermission(static_cast<eUserPermissions>(i), true);
    return profile;
}

cKVNetMessage PackedProfile(const cUserProfile& profile)
{
    cKVNetMessage message(profile.GetKVNetMessageLength());
    profile.PackKVNetMessage(message, 0);
    return message;
}

// The client alone on a messaging system: messages arrive as the surface and the rack would send
// them, and a recorder linked to the current user and profile parameters hears what it sends.
class UserProfileClientTest : public ::testing::Test
{
protected:
    UserProfileClientTest()
    {
        qRegisterMetaType<UWORD>("UWORD");
        for (UWORD method = cUIUserProfileManager::P_CURRENT_USER; method < 0x100C; ++method)
            AddListener(mSystem, mClient, method, mSent, method, false);
        mSent.ClearReceived();
        LinkAsSource(mClient, mSurface, cUIUserProfileManager::P_CURRENT_USER);
        LinkAsSource(mClient, mSurface, cUIUserProfileManager::P_PREVIOUS_USER);
        LinkAsSource(mClient, mRack, cUIUserProfileManager::P_FIRST_PROFILE, cUIUserProfileManager::kNumberOfUsers);
    }
    // A profile, as the rack sends it.
    void Post(UWORD method, const cKVNetMessage& payload)
    {
        cKVNetMessage message(payload);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mClient.GetHandle();
        message.mSource = mRack.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        mSystem.DeliverAll();
    }
    void PostUser(UWORD user)
    {
        SendParameterBytes(mSystem, mClient, 0x1000, {UBYTE(user >> 8), UBYTE(user)}, mSurface);
    }
    void PostProfile(UWORD user, const cUserProfile& profile) { Post(UWORD(0x1002 + user), PackedProfile(profile)); }
    void Tick()
    {
        mSystem.Tick();
        mSystem.DeliverAll();
    }
    int Errors(const std::string& text) const { return mSystem.Log().CountErrors(text); }

    mutable cKVNetTestSystem mSystem;
    cUIUserProfileManager mClient;
    cRecordingNetObject mSent{"Sent Profiles", 0x10};
    cRecordingNetObject mSurface{"Surface Users Stand-In"};
    cRecordingNetObject mRack{"Rack Profiles Stand-In"};
};

TEST_F(UserProfileClientTest, ALoginNeedsAnEnabledProfileAndTheRightPasswordValue)
{
    const ULONG password = cEncryption::EncryptPassword("secret");
    cUserProfile engineer = EnabledProfile("Engineer", password);
    engineer.SetEnabled(false);
    PostProfile(3, engineer);
    cRecordingLoginListener listener;
    EXPECT_FALSE(mClient.LoginUser(3, password, &listener));
    engineer.SetEnabled(true);
    PostProfile(3, engineer);
    EXPECT_FALSE(mClient.LoginUser(3, password + 1, &listener));
    EXPECT_FALSE(mClient.LoginUser(10, password, &listener));
    EXPECT_EQ(Errors("Unknown User ID 10"), 1);
    EXPECT_EQ(listener.mResults, (std::vector<std::pair<UWORD, bool>>{{3, false}, {3, false}, {10, false}}));
    EXPECT_TRUE(mClient.CurrentUserNeedsLogin());
    Tick();
    EXPECT_TRUE(mSent.ReceivedWithMethod(0x1000).empty());

    EXPECT_TRUE(mClient.LoginUser(3, password, &listener));
    EXPECT_EQ(listener.mResults.back(), (std::pair<UWORD, bool>{3, true}));
    EXPECT_EQ(mClient.GetCurrentUser(), 3);
    Tick();
    const std::vector<cKVNetMessage> sent = mSent.ReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].GetDataBufferUWORD(0), 3);
}

TEST_F(UserProfileClientTest, TheFirstLoginReportsEveryPermissionAndASecondOneOnlyTheLogin)
{
    cUserProfile engineer = EnabledProfile("Engineer", 7);
    engineer.SetPermission(eUserPermissions(12), false);
    PostProfile(2, engineer);
    // Nobody logged in: every permission is granted.
    EXPECT_TRUE(mClient.GetCurrentUserPermission(eUserPermissions(12)));

    QSignalSpy initial(&mClient, &cUIUserProfileManager::InitialLogin);
    QSignalSpy logins(&mClient, &cUIUserProfileManager::UserLogin);
    QSignalSpy users(&mClient, &cUIUserProfileManager::CurrentUserChanged);
    QSignalSpy permissions(&mClient, &cUIUserProfileManager::PermissionChanged);
    std::vector<std::string> order;
    QObject::connect(&mClient, &cUIUserProfileManager::InitialLogin, [&order] { order.push_back("initial"); });
    QObject::connect(&mClient, &cUIUserProfileManager::UserLogin, [&order] { order.push_back("login"); });
    QObject::connect(&mClient, &cUIUserProfileManager::PermissionChanged, [&order] {
        if (order.back() != "permissions")
            order.push_back("permissions");
    });
    ASSERT_TRUE(mClient.LoginUser(2, 7, nullptr));
    EXPECT_EQ(order, (std::vector<std::string>{"initial", "login", "permissions"}));
    EXPECT_EQ(permissions.count(), USER_PERMISSION_COUNT);
    EXPECT_EQ(users.count(), 1);
    EXPECT_FALSE(mClient.GetCurrentUserPermission(eUserPermissions(12)));
    Tick();
    mSent.ClearReceived();

    initial.clear();
    logins.clear();
    users.clear();
    permissions.clear();
    ASSERT_TRUE(mClient.LoginUser(2, 7, nullptr));
    EXPECT_EQ(logins.count(), 1);
    EXPECT_EQ(initial.count() + users.count() + permissions.count(), 0);
    Tick();
    EXPECT_TRUE(mSent.Received().empty());
}

TEST_F(UserProfileClientTest, TheSurfacesUserIsCheckedAndNobodyLogsOut)
{
    PostProfile(4, EnabledProfile("Monitor", 1));
    QSignalSpy users(&mClient, &cUIUserProfileManager::CurrentUserChanged);
    QSignalSpy permissions(&mClient, &cUIUserProfileManager::PermissionChanged);
    PostUser(10);
    EXPECT_EQ(Errors("Unknown User ID 10"), 1);
    EXPECT_EQ(users.count(), 0);
    EXPECT_TRUE(mSent.ReceivedWithMethod(0x1000).empty()) << "a refused user is not passed on";
    SendParameterBytes(mSystem, mClient, 0x1000, {4}, mSurface);
    EXPECT_EQ(Errors("Current user message of 1 bytes"), 1);

    PostUser(4);
    EXPECT_EQ(mClient.GetCurrentUser(), 4);
    ASSERT_EQ(users.count(), 1);
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1000).size(), 1u) << "passed on to the drivers";

    cUserProfile restricted = EnabledProfile("Monitor", 1);
    restricted.SetPermission(eUserPermissions(30), false);
    permissions.clear();
    PostProfile(4, restricted);
    ASSERT_EQ(permissions.count(), 1) << "the current user's changed permission";
    EXPECT_FALSE(permissions.at(0).at(0).toBool());

    permissions.clear();
    PostUser(0xFFFF);
    EXPECT_TRUE(mClient.CurrentUserNeedsLogin());
    ASSERT_EQ(users.count(), 2);
    EXPECT_EQ(users.at(1).at(0).value<UWORD>(), 0xFFFF);
    // Against the no-user profile only the withdrawn permission differs.
    ASSERT_EQ(permissions.count(), 1);
    EXPECT_TRUE(permissions.at(0).at(0).toBool());
    EXPECT_EQ(permissions.at(0).at(1).value<eUserPermissions>(), 30);
}

TEST_F(UserProfileClientTest, ABadProfileMessageIsRefusedWholeAndKeepsTheStoredProfile)
{
    const cUserProfile stored = EnabledProfile("Stored", 5);
    PostProfile(1, stored);
    mSent.ClearReceived();
    QSignalSpy changed(&mClient, &cUIUserProfileManager::UserProfileChanged);

    cKVNetMessage wrongVersion = PackedProfile(EnabledProfile("Other", 6));
    wrongVersion.SetDataBufferUBYTE(2, 0);
    cKVNetMessage cutShort = PackedProfile(EnabledProfile("Other", 6));
    cutShort.SetLength(UWORD(cutShort.GetLength() - 1));
    cKVNetMessage unterminated(4);
    for (int i = 0; i < 4; ++i)
        unterminated.SetDataBufferUBYTE(i == 0 ? 1 : 'A', i);
    for (const cKVNetMessage& bad : {wrongVersion, cutShort, unterminated, cKVNetMessage(0)})
        Post(0x1003, bad);
    EXPECT_EQ(Errors("Version mismatch 2"), 1);
    EXPECT_EQ(Errors("User profile 1 refused"), 4);
    EXPECT_TRUE(mClient.GetUserProfile(1) == stored);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(mSent.Received().empty());
}

TEST_F(UserProfileClientTest, TheInquiryCompletesOnceAfterTheUserAndAllTenProfiles)
{
    QSignalSpy complete(&mClient, &cUIUserProfileManager::UserProfileInquiryComplete);
    PostUser(0xFFFF);
    for (UWORD user = 0; user < 9; ++user)
        PostProfile(user, cUserProfile());
    EXPECT_EQ(complete.count(), 0);
    EXPECT_FALSE(mClient.IsInquiryComplete());
    PostProfile(9, cUserProfile());
    EXPECT_EQ(complete.count(), 1);
    EXPECT_TRUE(mClient.IsInquiryComplete());
    PostProfile(9, EnabledProfile("Late", 1));
    PostUser(9);
    EXPECT_EQ(complete.count(), 1);
}

TEST_F(UserProfileClientTest, AProfileSetHereGoesOnTheNextTickFromACopy)
{
    QSignalSpy changed(&mClient, &cUIUserProfileManager::UserProfileChanged);
    QSignalSpy active(&mClient, &cUIUserProfileManager::NumberOfActiveUsersChanged);
    QSignalSpy permissions(&mClient, &cUIUserProfileManager::PermissionChanged);
    cUserProfile first = EnabledProfile("First", 9);
    Tick();
    Tick();
    ASSERT_TRUE(mClient.IsRestingFromTicks()) << "the client rests until something is marked";
    mClient.SetUserProfile(5, first);
    mClient.SetUserProfile(5, first);
    mClient.SetUserProfile(12, first);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(active.count(), 1);
    EXPECT_EQ(permissions.count(), 0);
    EXPECT_EQ(Errors("Unknown User ID 12"), 1);
    // A newer profile stored before the tick is the one that goes.
    cUserProfile second = first;
    second.SetName("Second");
    mClient.SetUserProfile(5, second);
    EXPECT_TRUE(mSent.Received().empty());
    Tick();
    const std::vector<cKVNetMessage> sent = mSent.ReceivedWithMethod(0x1007);
    ASSERT_EQ(sent.size(), 1u);
    cUserProfile read;
    ASSERT_TRUE(read.UnpackKVNetMessage(sent[0], 0));
    EXPECT_TRUE(read == second);
    Tick();
    EXPECT_EQ(mSent.Received().size(), 1u);
    EXPECT_TRUE(mClient.IsRestingFromTicks());
}

// A form storing profiles while the ticks pack them: every profile sent is one that was stored,
// whole, never a mix of two or one being replaced.
TEST_F(UserProfileClientTest, TicksPackWholeProfilesWhileAFormStoresNewOnes)
{
    const cUserProfile shortName = EnabledProfile("A", 1);
    cUserProfile longName = EnabledProfile("ABCDEFGHIJKLMNOP", 2);
    longName.SetText(std::string(154, 'x').c_str());
    std::atomic<bool> done{false};
    std::thread form([&] {
        for (int i = 0; i < 2000; ++i)
            mClient.SetUserProfile(8, i % 2 == 0 ? longName : shortName);
        done = true;
    });
    while (!done)
        Tick();
    form.join();
    Tick();
    const std::vector<cKVNetMessage> sent = mSent.ReceivedWithMethod(0x100A);
    ASSERT_FALSE(sent.empty());
    for (const cKVNetMessage& message : sent) {
        cUserProfile read;
        ASSERT_TRUE(read.UnpackKVNetMessage(message, 0));
        EXPECT_TRUE(read == shortName || read == longName);
    }
}

TEST_F(UserProfileClientTest, ASceneRecallFollowsOnlyALoginThatChangesTheUser)
{
    cUserProfile withScene = EnabledProfile("Band", 1);
    withScene.SetStartScene(12);
    PostProfile(6, withScene);
    cUserProfile withoutScene = EnabledProfile("No Scene", 1);
    withoutScene.SetStartScene(cUserProfile::kNoStartScene);
    PostProfile(7, withoutScene);
    // Nobody logged in and no previous user on the surface.
    EXPECT_FALSE(mClient.LoginWillCauseSceneRecall(6));
    SendParameterBytes(mSystem, mClient, 0x1001, {0, 6}, mSurface);
    EXPECT_FALSE(mClient.LoginWillCauseSceneRecall(6)) << "the surface's previous user";
    SendParameterBytes(mSystem, mClient, 0x1001, {0, 2}, mSurface);
    EXPECT_TRUE(mClient.LoginWillCauseSceneRecall(6));
    EXPECT_FALSE(mClient.LoginWillCauseSceneRecall(7));
    ASSERT_TRUE(mClient.LoginUser(6, 1, nullptr));
    EXPECT_FALSE(mClient.LoginWillCauseSceneRecall(6)) << "the current user";
}

TEST(UserProfileRecordTest, NamesAndCommentsTravelWholeAndEveryCharacterCounts)
{
    cUserProfile profile = EnabledProfile("ABCDEFGHIJKLMNOP", 0x12345678);
    std::string comment(154, 'c');
    profile.SetText(comment.c_str());
    profile.SetStartScene(499);
    profile.SetPermission(eUserPermissions(49), false);
    cKVNetMessage message = PackedProfile(profile);
    EXPECT_EQ(message.GetLength(), 16 + 154 + 60);
    cUserProfile read;
    ASSERT_TRUE(read.UnpackKVNetMessage(message, 0));
    EXPECT_TRUE(read == profile);
    EXPECT_STREQ(read.GetName(), "ABCDEFGHIJKLMNOP");

    cUserProfile other = profile;
    comment[99] = 'd';
    other.SetText(comment.c_str());
    EXPECT_TRUE(other != profile);
    cUserProfile copied;
    copied.CopyPermissions(profile);
    EXPECT_FALSE(copied.HasPermission(eUserPermissions(49)));
}

// The client on the editor's offline rack and surface: it takes the rack's profiles and the
// surface's user when linked, and a profile changed here reaches the rack's stored file.
class UserProfileClientOfflineTest : public ::testing::Test, protected cOfflineRackAndSurface
{
protected:
    UserProfileClientOfflineTest()
    {
        qRegisterMetaType<UWORD>("UWORD");
        cMessagesPollLocker lock;
        mClient = std::make_unique<cUIUserProfileManager>();
        mComplete = std::make_unique<QSignalSpy>(mClient.get(), &cUIUserProfileManager::UserProfileInquiryComplete);
    }
    ~UserProfileClientOfflineTest() override
    {
        cMessagesPollLocker lock;
        mClient.reset();
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            mRack.System().Tick();
            mRack.DeliverAll();
        }
    }

    std::unique_ptr<cUIUserProfileManager> mClient;
    tSpy mComplete;
};

TEST_F(UserProfileClientOfflineTest, LinkedItMirrorsBothSidesAndItsChangesReachTheRacksFile)
{
    Settle();
    EXPECT_EQ(mComplete->count(), 1);
    cUserProfileManager& rack = *mRack.Root().GetUserProfileManager();
    for (UBYTE user = 0; user < 10; ++user)
        EXPECT_TRUE(mClient->GetUserProfile(user) == rack.GetUserProfile(user)) << "user " << int(user);
    EXPECT_EQ(mClient->GetCurrentUser(), mSurface->GetUserIdentification()->GetCurrentUser());

    cUserProfile engineer = EnabledProfile("Engineer", cEncryption::EncryptPassword("mix"));
    engineer.SetText("Front of house");
    mClient->SetUserProfile(3, engineer);
    Settle();
    EXPECT_TRUE(rack.GetUserProfile(3) == engineer);
    cUserProfile stored;
    ASSERT_TRUE(cUserProfileManager::ReadUserProfile(rack.GetUserProfileFilePath(3), stored));
    EXPECT_TRUE(stored == engineer);

    ASSERT_TRUE(mClient->LoginUser(3, cEncryption::EncryptPassword("mix"), nullptr));
    Settle();
    EXPECT_EQ(mSurface->GetUserIdentification()->GetCurrentUser(), 3);
    EXPECT_EQ(mComplete->count(), 1);
}

} // namespace
