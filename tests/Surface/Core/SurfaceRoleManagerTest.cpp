#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/RoleProfile.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"
#include "tests/Surface/Core/RoleProfileRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct sRecordingRoleListener : cSurfaceRoleListener
{
    void RoleChanged(UBYTE role) override { mRoles.push_back(role); }
    void CurrentRoleProfileChanged() override { ++mProfileChanges; }
    std::vector<UBYTE> mRoles;
    int mProfileChanges = 0;
};

// The role manager linked to a stand-in of the rack's "Role Manager" in the same process, whose
// parameter 0x1000 + role passes on whatever profile record it is sent.
class SurfaceRoleManagerTest : public ::testing::Test
{
protected:
    SurfaceRoleManagerTest() { Restart(); }
    void Restart()
    {
        mRoles.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x10000, false, true);
        mRoles = std::make_unique<cSurfaceRoleManager>(*mStorage, &mListener);
        mRoles->Init("");
        mSystem.DeliverAll();
        AddListener(mSystem, *mRoles, cSurfaceRoleManager::kRoleParameter, mObserver, 0x1000, false);
    }
    // Sends a profile from the rack's parameter of that role; true when it reached the surface.
    bool ProfileOfRoleArrives(UBYTE role, UWORD first, UWORD last)
    {
        PostToObject(mSystem, mRack, UWORD(0x1000 + role), RoleProfileRecord(first, last));
        return mRoles->GetCurrentRoleProfile().GetStartScene() == first &&
               mRoles->GetCurrentRoleProfile().GetEndScene() == last;
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cRecordingNetObject mRack{"Role Manager", 8};
    cRecordingNetObject mObserver{"Role Test Observer", 2};
    sRecordingRoleListener mListener;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceRoleManager> mRoles;
};

TEST_F(SurfaceRoleManagerTest, TheProfileLinkMovesWithTheRoleAndTheRoleIsKept)
{
    EXPECT_TRUE(ProfileOfRoleArrives(0, 10, 20));
    for (UWORD scene : {9, 21})
        EXPECT_FALSE(mRoles->IsSceneAllowed(scene)) << scene;
    for (UWORD scene : {10, 20, 500, 65535})
        EXPECT_TRUE(mRoles->IsSceneAllowed(scene)) << scene;

    mRoles->SetCurrentRoleID(3);
    mRoles->SetCurrentRoleID(3);
    mSystem.DeliverAll();
    EXPECT_EQ(mListener.mRoles, std::vector<UBYTE>{3}) << "the same role twice changes nothing";
    EXPECT_FALSE(ProfileOfRoleArrives(0, 30, 40)) << "the old role's link is gone";
    EXPECT_TRUE(ProfileOfRoleArrives(3, 50, 60));

    const int changes = mListener.mProfileChanges;
    mObserver.ClearReceived();
    AddListener(mSystem, *mRoles, cSurfaceRoleManager::kProfileParameter, mObserver, 0x1001, false);
    EXPECT_TRUE(ProfileOfRoleArrives(3, 50, 60));
    EXPECT_EQ(mListener.mProfileChanges, changes) << "an equal profile";
    EXPECT_EQ(mObserver.ReceivedWithMethod(0x1001).size(), 1u) << "but informed on";

    Restart();
    EXPECT_EQ(mRoles->GetCurrentRoleID(), 3) << "kept in storage";
    EXPECT_TRUE(ProfileOfRoleArrives(3, 70, 80)) << "linked to the stored role";

    mObserver.ClearReceived();
    mRoles->ForceNoRole();
    mSystem.DeliverAll();
    EXPECT_EQ(mRoles->GetCurrentRoleID(), 0);
    ASSERT_EQ(mObserver.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mObserver.ReceivedWithMethod(0x1000)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_TRUE(ProfileOfRoleArrives(0, 1, 2));
    EXPECT_FALSE(ProfileOfRoleArrives(3, 5, 6));
    mObserver.ClearReceived();
    mRoles->ForceNoRole();
    mSystem.DeliverAll();
    EXPECT_TRUE(mObserver.Received().empty()) << "no role: nothing to do";
}

TEST_F(SurfaceRoleManagerTest, BadRolesAndRecordsAreRefusedWhole)
{
    cRecordingNetObject requester("Role Test Requester");
    PostToObject(mSystem, *mRoles, M_ALL_SET_CURRENT_STORE, {2, 4});
    PostToObject(mSystem, *mRoles, M_ALL_SET_CURRENT_STORE, {1});
    PostToObject(mSystem, *mRoles, M_ALL_SET_CURRENT_STORE, {1, 6});
    PostToObject(mSystem, *mRoles, cSurfaceRoleManager::kRoleParameter, {200});
    EXPECT_EQ(mRoles->GetCurrentRoleID(), 0);
    EXPECT_TRUE(mSystem.Log().HasError("Bad version number in cSurfaceRoleManager message, Version = 2"));
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid Role"), 2);
    EXPECT_TRUE(mListener.mRoles.empty());

    // A profile of another version or cut short would open every scene: refused whole.
    EXPECT_TRUE(ProfileOfRoleArrives(0, 10, 20));
    AddListener(mSystem, *mRoles, cSurfaceRoleManager::kProfileParameter, mObserver, 0x1001, false);
    mObserver.ClearReceived();
    const int changes = mListener.mProfileChanges;
    std::vector<UBYTE> otherVersion = RoleProfileRecord(0, 499);
    otherVersion[0] = 2;
    std::vector<UBYTE> cutShort = RoleProfileRecord(0, 499, "LONGNAME");
    cutShort.resize(8);
    for (const std::vector<UBYTE>& record : {otherVersion, cutShort, std::vector<UBYTE>{}})
        PostToObject(mSystem, mRack, 0x1000, record);
    EXPECT_EQ(mRoles->GetCurrentRoleProfile().GetStartScene(), 10);
    EXPECT_EQ(mRoles->GetCurrentRoleProfile().GetEndScene(), 20);
    EXPECT_EQ(mListener.mProfileChanges, changes);
    EXPECT_TRUE(mObserver.ReceivedWithMethod(0x1001).empty());

    PostToObject(mSystem, *mRoles, M_ALL_SET_CURRENT_STORE, {1, 5});
    EXPECT_EQ(mListener.mRoles, std::vector<UBYTE>{5});
    EXPECT_EQ(LastReplyOf(RequestFromObject(mSystem, *mRoles, M_ALL_GET_CURRENT_STORE, {}, requester)).second,
              (std::vector<UBYTE>{1, 5}));
}

} // namespace
