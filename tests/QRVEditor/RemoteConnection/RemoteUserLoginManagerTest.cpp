#include "QRVEditor/RemoteConnection/RemoteUserLoginManager.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Encryption.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<UBYTE> Packed(const cUserProfile& profile)
{
    cKVNetMessage message(profile.GetKVNetMessageLength());
    profile.PackKVNetMessage(message, 0);
    return PayloadOf(message);
}

cUserProfile Profile(const char* name, bool enabled, const char* password = "", bool remoteSetup = false)
{
    cUserProfile profile;
    profile.SetName(name);
    profile.SetEnabled(enabled);
    profile.SetPasswordValue(cEncryption::EncryptPassword(password));
    profile.SetPermission(cUserProfileLoginInfo::kRemoteSetupPermission, remoteSetup);
    return profile;
}

class RemoteUserLoginManagerTest : public ::testing::Test
{
protected:
    RemoteUserLoginManagerTest()
    {
        QObject::connect(&mManager, &cRemoteUserLoginManager::AllUserProfilesReceived,
                         [this] { mSignals.push_back("all received"); });
        QObject::connect(&mManager, &cRemoteUserLoginManager::ActiveUsersUpdated,
                         [this] { mSignals.push_back("active users"); });
    }

    void Send(UWORD user, const std::vector<UBYTE>& payload)
    {
        PostToObject(mSystem, mManager, UWORD(PARAMETER_BASE + user), payload);
    }
    void Send(UWORD user, const cUserProfile& profile) { Send(user, Packed(profile)); }
    // Every user but those given, disabled and without a password.
    void SendTheRest(const std::vector<UWORD>& sent)
    {
        for (UWORD user = 0; user < 10; ++user) {
            if (std::find(sent.begin(), sent.end(), user) == sent.end())
                Send(user, Profile("", false));
        }
    }

    cKVNetTestSystem mSystem;
    cRemoteUserLoginManager mManager;
    std::vector<std::string> mSignals;
};

TEST_F(RemoteUserLoginManagerTest, ProfilesInAnyOrderCompleteAtTheTenthDistinctUser)
{
    const UWORD order[] = {7, 2, 9, 2, 0, 5, 1, 8, 3, 6};
    for (UWORD user : order)
        Send(user, Profile("U", false));
    EXPECT_TRUE(mSignals.empty()) << "user 4 has not arrived; user 2 came twice";
    Send(4, Profile("U", false));
    EXPECT_EQ(mSignals, (std::vector<std::string>{"all received", "active users"}));

    // Every later profile is stored and announced again.
    Send(3, Profile("Late", true));
    EXPECT_EQ(mSignals.size(), 4u);
    EXPECT_TRUE(mManager.UserIsActive(3));
}

TEST_F(RemoteUserLoginManagerTest, APasswordIsCheckedByItsTransformOnly)
{
    Send(0, Profile("Admin", true));
    Send(1, Profile("Front", true, "secret"));
    SendTheRest({0, 1});

    EXPECT_FALSE(mManager.UserHasPassword(0));
    for (const char* text : {"", "anything", "secret"})
        EXPECT_TRUE(mManager.CheckPassword(text, 0)) << "a blank password takes \"" << text << "\"";

    EXPECT_TRUE(mManager.UserHasPassword(1));
    EXPECT_EQ(mManager.UserPasswordHash(1), cEncryption::EncryptPassword("secret"));
    EXPECT_TRUE(mManager.CheckPassword("secret", 1));
    for (const char* text : {"", "Secret", "secre", "secretsecretsecretX"})
        EXPECT_FALSE(mManager.CheckPassword(text, 1)) << "\"" << text << "\"";
}

TEST_F(RemoteUserLoginManagerTest, TheActiveUsersAreListedInOrder)
{
    Send(0, Profile("Admin", false));
    SendTheRest({0});
    EXPECT_TRUE(mManager.OnlyAdminActive()) << "the administrator's own flag is not looked at";

    Send(0, Profile("Admin", true, "", true));
    Send(3, Profile("Monitors", true));
    Send(7, Profile("Gäst", true, "x", true));
    EXPECT_FALSE(mManager.OnlyAdminActive());
    const QList<cUserProfileLoginInfo> users = mManager.GetActiveUsers();
    ASSERT_EQ(users.size(), 3);
    EXPECT_EQ(users[0].mUserID, 0);
    EXPECT_EQ(users[0].mUserName, "Admin");
    EXPECT_TRUE(users[0].mHasPushPermission);
    EXPECT_EQ(users[1].mUserID, 3);
    EXPECT_EQ(users[1].mUserName, "Monitors");
    EXPECT_FALSE(users[1].mHasPushPermission);
    EXPECT_EQ(users[2].mUserID, 7);
    EXPECT_EQ(users[2].mUserName, QString::fromUtf8("Gäst"));
    EXPECT_TRUE(users[2].mHasPushPermission);
}

TEST_F(RemoteUserLoginManagerTest, AUserOutOfRangeIsTracedAndRefused)
{
    SendTheRest({});
    EXPECT_FALSE(mManager.UserIsActive(10));
    EXPECT_FALSE(mManager.UserHasPassword(10));
    EXPECT_FALSE(mManager.CheckPassword("", 10));
    EXPECT_EQ(mManager.UserPasswordHash(10), 0u);
    EXPECT_EQ(mSystem.Log().CountErrors("User 10 out of range"), 4);
}

// A profile cut short is refused and the user still counts as missing; one of another version
// counts as received, as a new record.
TEST_F(RemoteUserLoginManagerTest, AProfileCutShortIsNotReceived)
{
    std::vector<UBYTE> cut = Packed(Profile("Front", true, "secret"));
    cut.resize(10);
    Send(1, cut);
    Send(2, std::vector<UBYTE>());
    std::vector<UBYTE> otherVersion = Packed(Profile("Future", true));
    otherVersion[0] = 2;
    Send(5, otherVersion);
    for (UWORD user = 0; user < 10; ++user) {
        if (user != 1 && user != 2 && user != 5)
            Send(user, Profile("", false));
    }
    EXPECT_TRUE(mSignals.empty());
    EXPECT_TRUE(mSystem.Log().HasError("Profile of user 1 refused"));
    EXPECT_TRUE(mSystem.Log().HasError("Profile of user 2 refused"));
    Send(1, Profile("Front", true, "secret"));
    Send(2, Profile("", false));
    EXPECT_EQ(mSignals.size(), 2u);
    EXPECT_FALSE(mManager.UserIsActive(5)) << "another version leaves a new record";
    EXPECT_TRUE(mManager.CheckPassword("secret", 1));
}

TEST_F(RemoteUserLoginManagerTest, TenSynchronisedLinksReadTheLiveProfiles)
{
    mManager.CreateConnection("rack-a/", 0);
    mSystem.DeliverAll(50);
    EXPECT_EQ(gSystemBuilder->GetLinksRequested(), 10u);
    const sParameterLinkingCommand head = gSystemBuilder->GetHead();
    EXPECT_STREQ(head.mSourcePath, "rack-a/User Profile Manager");
    EXPECT_STREQ(head.mDestinationPath, "Editor User Login Manager");
    EXPECT_EQ(head.mSourceParam, 0x1000);
    EXPECT_EQ(head.mDestParam, 0x1000);
    EXPECT_NE(head.mSync, 0);
    EXPECT_EQ(head.mBidirect, 0);
}

} // namespace
