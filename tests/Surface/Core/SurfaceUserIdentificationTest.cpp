#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/Encryption.h"
#include "QRVCommon/UserProfile.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "tests/Surface/SurfaceTestApplication.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<UBYTE> ProfileMessage(const cUserProfile& profile)
{
    cKVNetMessage message(profile.GetKVNetMessageLength());
    profile.PackKVNetMessage(message, 0);
    return PayloadOf(message);
}

// A surface whose user identification receives its ten profiles as the rack's profile manager
// sends them, with a scene manager stand-in on the start-scene parameter.
class SurfaceUserIdentificationTest : public ::testing::Test
{
protected:
    SurfaceUserIdentificationTest()
    {
        mApplication.mSettings.mSRAMFilePath = mFile.Path();
        mSurface = mApplication.MakeSurface();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mStorageFile.Path(), 4096, false, false);
        Create();
    }
    void Create()
    {
        mIdentification.reset();
        mIdentification = std::make_unique<cSurfaceUserIdentification>(mSurface.get(), mStorage.get(), "");
        mIdentification->Init();
        mSystem.DeliverAll();
        AddListener(mSystem, *mIdentification, cUserIdentification::kSceneRecallParameter, mSceneManager, 0x1000,
                    false);
        AddListener(mSystem, *mIdentification, cUserIdentification::kCurrentUserParameter, mSceneManager, 0x1001,
                    false);
    }
    void SendProfiles(ULONG adminPassword, int count = cUserIdentification::kNumberOfUsers)
    {
        for (int user = 0; user < count; ++user) {
            cUserProfile profile;
            if (user == 0)
                profile.CreateAdminProfile(adminPassword);
            profile.SetEnabled(user != 3);
            if (user == 1)
                profile.SetStartScene(42);
            const std::string name = "User " + std::to_string(user);
            profile.SetName(name.c_str());
            PostToObject(mSystem, *mIdentification, UWORD(cUserIdentification::kFirstProfileParameter + user),
                         ProfileMessage(profile));
        }
    }
    void LogIn(UWORD user) { PostToObject(mSystem, *mIdentification, 0x1000, {UBYTE(user >> 8), UBYTE(user)}); }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cTemporaryStorageFile mStorageFile;
    cSurfaceTestApplication mApplication;
    cSurfaceTestApplication::tSurface mSurface;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cRecordingNetObject mSceneManager{"Scene Manager Stand-in", 4};
    std::unique_ptr<cSurfaceUserIdentification> mIdentification;
};

TEST_F(SurfaceUserIdentificationTest, ABlankAdministratorUnlocksTheSurfaceOnceTenProfilesArrived)
{
    EXPECT_TRUE(mSurface->IsSurfaceLocked());
    SendProfiles(cUserIdentification::BlankPasswordValue(), 9);
    EXPECT_TRUE(mSurface->IsSurfaceLocked());
    EXPECT_EQ(mIdentification->GetCurrentUserProfile(), nullptr);
    SendProfiles(cUserIdentification::BlankPasswordValue());
    EXPECT_FALSE(mSurface->IsSurfaceLocked());
    ASSERT_NE(mIdentification->GetCurrentUserProfile(), nullptr);
    EXPECT_EQ(mIdentification->GetCurrentUser(), 0);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::History, "User 0 logged in"), 1);
    EXPECT_EQ(cUserIdentification::BlankPasswordValue(), cEncryption::EncryptPassword(""));
}

TEST_F(SurfaceUserIdentificationTest, APasswordKeepsTheSurfaceLockedUntilALogin)
{
    SendProfiles(cEncryption::EncryptPassword("secret"));
    EXPECT_TRUE(mSurface->IsSurfaceLocked());
    EXPECT_FALSE(mIdentification->GetCurrentUserPermission(eUserPermissions(0)));
    LogIn(0);
    EXPECT_FALSE(mSurface->IsSurfaceLocked());
    EXPECT_TRUE(mIdentification->GetCurrentUserPermission(eUserPermissions(0)));
}

TEST_F(SurfaceUserIdentificationTest, ADifferentUserRecallsTheirStartSceneAndTheSameUserDoesNot)
{
    SendProfiles(cUserIdentification::BlankPasswordValue());
    mSceneManager.ClearReceived();
    LogIn(1);
    const auto recalls = mSceneManager.ReceivedWithMethod(0x1000);
    ASSERT_EQ(recalls.size(), 1u);
    EXPECT_EQ(PayloadOf(recalls.front()), (std::vector<UBYTE>{0, 42, 0}));
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::History, "User 1 logged in"), 1);
    EXPECT_EQ(mIdentification->GetPreviousUser(), 0);

    mSceneManager.ClearReceived();
    LogIn(1);
    EXPECT_TRUE(mSceneManager.ReceivedWithMethod(0x1000).empty()) << "the same user again";
    EXPECT_EQ(mSceneManager.ReceivedWithMethod(0x1001).size(), 1u) << "but the login is informed on";
    LogIn(2);
    const auto newRecord = mSceneManager.ReceivedWithMethod(0x1000);
    ASSERT_EQ(newRecord.size(), 1u) << "a new record starts at scene 0";
    EXPECT_EQ(PayloadOf(newRecord.front()), (std::vector<UBYTE>{0, 0, 0}));
    EXPECT_EQ(mSurface->GetUserChangeCount(), 3) << "the first login, user 1, user 2";
}

TEST_F(SurfaceUserIdentificationTest, InvalidOrInactiveUsersChangeNothingButAreInformedOn)
{
    SendProfiles(cUserIdentification::BlankPasswordValue());
    mSceneManager.ClearReceived();
    LogIn(10);
    LogIn(3);
    EXPECT_EQ(mIdentification->GetCurrentUser(), 0);
    EXPECT_EQ(mSceneManager.ReceivedWithMethod(0x1001).size(), 2u);
    EXPECT_TRUE(mSystem.Log().HasError("User ID 10 is not valid"));
    EXPECT_TRUE(mSystem.Log().HasError("User ID 3 Profile is not active"));
}

TEST_F(SurfaceUserIdentificationTest, MalformedProfilesAreRefusedAndNotCounted)
{
    SendProfiles(cUserIdentification::BlankPasswordValue(), 9);
    PostToObject(mSystem, *mIdentification, UWORD(cUserIdentification::kFirstProfileParameter + 9), {1, 'x'});
    EXPECT_FALSE(mIdentification->IsInitialInquiryComplete());
    EXPECT_TRUE(mSurface->IsSurfaceLocked());
}

TEST_F(SurfaceUserIdentificationTest, EveryStartBeginsFromUserZeroInItsStorage)
{
    SendProfiles(cUserIdentification::BlankPasswordValue());
    LogIn(2);
    const UWORD* words = reinterpret_cast<const UWORD*>(mStorage->GetNextFreeAddress()) - 3;
    EXPECT_EQ(words[0], cSurfaceUserIdentification::kStartSentinel);
    EXPECT_EQ(words[1], 2);
    EXPECT_EQ(words[2], cSurfaceUserIdentification::kEndSentinel);

    mStorage = std::make_unique<cNonVolatileStorageManager>(mStorageFile.Path(), 4096, false, false);
    Create();
    const UWORD* again = reinterpret_cast<const UWORD*>(mStorage->GetNextFreeAddress()) - 3;
    EXPECT_EQ(again[1], 0);
    SendProfiles(cUserIdentification::BlankPasswordValue());
    EXPECT_EQ(mIdentification->GetCurrentUser(), 0);
}

} // namespace
