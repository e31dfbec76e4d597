#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/Encryption.h"
#include "StageBox/Core/Users/LastShowRecalledManager.h"
#include "StageBox/Core/Users/UserProfileManager.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(RKBoxUsersTest, TheRackKeepsProfilesAndTheLastShowWhereItsSettingsSay)
{
    cRKBoxTestRack rack;
    QTemporaryDir folder;
    rack.Settings().mUserProfilesDirectory = folder.path() + "/Profiles/";
    rack.Settings().mLastRecalledShowFilePath = folder.path() + "/Shows/Last.dat";
    rack.Settings().mAdminDefaultPassword = "front-of-house";
    cRKBox& root = rack.Build();
    ASSERT_NE(root.GetUserProfileManager(), nullptr);
    EXPECT_EQ(QDir(folder.path() + "/Profiles").entryList(QDir::Files).size(), 10);
    EXPECT_EQ(root.GetUserProfileManager()->GetUserProfile(0).GetPasswordValue(),
              cEncryption::EncryptPassword("front-of-house"));

    PostToObject(rack.System(), *root.GetLastShowRecalledManager(), PARAMETER_BASE + 1, {'T', 'o', 'u', 'r', 0});
    // Both are gone with the rack, and found again by the next one.
    cRKBox& again = rack.Build();
    EXPECT_EQ(again.GetLastShowRecalledManager()->GetLastShowRecalled(), "Tour");
    EXPECT_TRUE(QFile::exists(folder.path() + "/Shows/Last.dat"));
}

TEST(RKBoxUsersTest, WithoutPathsTheFilesGoToTheDataFolder)
{
    cRKBoxTestRack rack;
    cRKBox& root = rack.Build();
    PostToObject(rack.System(), *root.GetLastShowRecalledManager(), PARAMETER_BASE + 1, {'T', 'o', 'u', 'r', 0});
    EXPECT_TRUE(QFile::exists(rack.Settings().mDataDirectory + "UserProfiles/Admin.prof"));
    EXPECT_TRUE(QFile::exists(rack.Settings().mDataDirectory + "StageBoxLastShowRecalled.dat"));
}

} // namespace
