#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "tests/Surface/SceneFrontEnd/OfflineSceneSides.h"
#include "tests/Surface/SceneFrontEnd/RecordingSceneSides.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using cFrontEnd = cSceneManagerIntermediate;

// An owner of a data object that only answers the current scene: there is none.
class cNoCurrentScene : public cSceneManagerIntermediateDataParent
{
public:
    UWORD GetCurrentSceneNumber() override { return kSceneNone; }
};

// The front end with its own two scene-data objects, in front of the offline rack's scene manager
// and a surface half, all linked by the system builder.
class SceneFrontEndOfflineRackTest : public ::testing::Test
{
protected:
    explicit SceneFrontEndOfflineRackTest(
        cOfflineSceneSides::eSurfaceHalf surface = cOfflineSceneSides::SURFACE_STAND_IN)
    {
        mSides = std::make_unique<cOfflineSceneSides>(surface);
        mSystem.DeliverAll();
        if (surface == cOfflineSceneSides::SURFACE_STAND_IN)
            mSides->Surface().mRackHandle = mSides->Rack().GetHandle();
        if (surface == cOfflineSceneSides::SURFACE_STAND_IN) {
            mStorage = std::make_unique<cNonVolatileStorageManager>(mStorageFile.Path(), 4096, false, false);
            mOwnFrontEnd = std::make_unique<cFrontEnd>(*mStorage, "", mAccess);
            mFrontEnd = mOwnFrontEnd.get();
        } else {
            mFrontEnd = mSides->SurfaceRoot().GetSceneFrontEnd();
        }
        mClient = std::make_unique<cRecordingNetObject>("Scene Client", cFrontEnd::kNumberOfParameters);
        Settle();
        for (UWORD parameter : {UWORD(cFrontEnd::P_SCENE_RECALLED), UWORD(cFrontEnd::P_GO_PERFORMED),
                                UWORD(cFrontEnd::P_SCENE_STORED)})
            AddListener(mSystem, *mFrontEnd, parameter, *mClient, parameter, false);
    }
    ~SceneFrontEndOfflineRackTest() override
    {
        mClient.reset();
        mOwnFrontEnd.reset();
        mSystem.DeliverAll();
        mSides.reset();
    }

    // Delivers and ticks until the builder has made every link and nothing is left to deliver.
    void Settle()
    {
        for (int round = 0; round < 50; ++round) {
            mSystem.DeliverAll();
            if (!gSystemBuilder->IsBusy() && SyscallGetNumberOfMessagesInBuffer() == 0)
                return;
            mSystem.Tick();
        }
    }
    void Send(UWORD method, const std::vector<UBYTE>& payload = {})
    {
        PostToObject(mSystem, *mFrontEnd, method, payload);
        Settle();
    }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cOfflineSceneSides> mSides;
    cTemporaryStorageFile mStorageFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cRecordingSceneAccess mAccess;
    // The front end the tests drive: their own before the stand-in, the root's before the root.
    std::unique_ptr<cFrontEnd> mOwnFrontEnd;
    cFrontEnd* mFrontEnd = nullptr;
    std::unique_ptr<cRecordingNetObject> mClient;
};

TEST_F(SceneFrontEndOfflineRackTest, AStoredSceneIsRecalledOnBothSidesAndAnnouncedOnce)
{
    Send(cFrontEnd::CMD_STORE, {0, 4});
    EXPECT_EQ(mClient->ReceivedWithMethod(cFrontEnd::P_SCENE_STORED).size(), 1u);
    ASSERT_TRUE(mFrontEnd->GetSceneExistsWithData(4));

    Send(cFrontEnd::CMD_SET_GO_INDEX, {0, 4});
    Send(cFrontEnd::CMD_GO);
    const auto announced = mClient->ReceivedWithMethod(cFrontEnd::P_SCENE_RECALLED);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].GetDataBufferUWORD(0), 4);
    EXPECT_EQ(mSides->Surface().mRecalls, 1);
    EXPECT_EQ(mClient->ReceivedWithMethod(cFrontEnd::P_GO_PERFORMED).size(), 1u);

    // Both sides have reported: a store goes out again at once.
    Send(cFrontEnd::CMD_STORE, {0, 5});
    EXPECT_EQ(mClient->ReceivedWithMethod(cFrontEnd::P_SCENE_STORED).size(), 2u);
}

// A show recall empties the slots its show holds empty: a slot the rack holds a scene in is
// deleted, one it holds nothing in is only asked about, so nothing is written and nothing is
// logged for it; either way the side is free again for the next scene.
TEST_F(SceneFrontEndOfflineRackTest, EmptyingASlotDeletesOnlyWhatTheRackHolds)
{
    Send(cFrontEnd::CMD_STORE, {0, 4});
    ASSERT_TRUE(mFrontEnd->GetSceneExistsWithData(4));
    mSystem.Log().Clear();
    mFrontEnd->EmptyScene(SCENE_DATA_TARGET_STAGEBOX, 4);
    Settle();
    EXPECT_FALSE(mFrontEnd->GetSceneExistsWithData(4));
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::History, "Scene Deleted: 5"), 1);

    mFrontEnd->EmptyScene(SCENE_DATA_TARGET_STAGEBOX, 9);
    Settle();
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::History, "Scene Deleted"), 1)
        << "an empty slot is not deleted again";
    EXPECT_FALSE(mFrontEnd->GetSceneExistsWithData(9));
    Send(cFrontEnd::CMD_STORE, {0, 6});
    EXPECT_EQ(mClient->ReceivedWithMethod(cFrontEnd::P_SCENE_STORED).size(), 2u) << "the rack's side is idle again";
}

TEST_F(SceneFrontEndOfflineRackTest, ASilentSurfaceHoldsStoresBackOnlyUntilTheWaitEnds)
{
    Send(cFrontEnd::CMD_STORE, {0, 4});
    mSides->Surface().mReportsRecalls = false;
    Send(cFrontEnd::CMD_SET_GO_INDEX, {0, 4});
    Send(cFrontEnd::CMD_GO);
    EXPECT_TRUE(mClient->ReceivedWithMethod(cFrontEnd::P_SCENE_RECALLED).empty());

    Send(cFrontEnd::CMD_STORE, {0, 6});
    EXPECT_EQ(mClient->ReceivedWithMethod(cFrontEnd::P_SCENE_STORED).size(), 1u);
    mSystem.Tick(cFrontEnd::kSideReportTimeoutTicks);
    Send(cFrontEnd::CMD_STORE, {0, 6});
    EXPECT_EQ(mClient->ReceivedWithMethod(cFrontEnd::P_SCENE_STORED).size(), 2u);
}

TEST_F(SceneFrontEndOfflineRackTest, LeavingPreviewKeepsThePreviewedStateOnlyWhenAskedTo)
{
    cNoCurrentScene owner;
    cStageBoxSceneManagerIntermediateData side(&owner, "Preview Test Data", "", "StageBox Scene Manager");
    Settle();
    cOfflineSceneObject& object = mSides->RackObject(mSides->NumberOfRackObjects() - 1);
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        object.mStatus[1] = 0x11;
        side.SetPreviewMode(true, false);
        Settle();
        ASSERT_TRUE(mSides->Rack().IsPreviewOn());
        object.mStatus[1] = 0x22;
        side.SetPreviewMode(false, keep);
        Settle();
        EXPECT_FALSE(mSides->Rack().IsPreviewOn());
        EXPECT_EQ(object.mStatus[1], keep ? 0x22 : 0x11);
    }
}

// The same in front of the surface root, its own scene manager and every object of its scene list.
class SceneFrontEndSurfaceRootTest : public SceneFrontEndOfflineRackTest
{
protected:
    SceneFrontEndSurfaceRootTest() : SceneFrontEndOfflineRackTest(cOfflineSceneSides::SURFACE_ROOT) {}
};

TEST_F(SceneFrontEndSurfaceRootTest, AGoRecallsWhatBothSidesStored)
{
    cOfflineSceneObject& rackObject = mSides->RackObject(0);
    cOfflineSceneObject& surfaceObject = mSides->SurfaceObject(mSides->NumberOfSurfaceObjects() - 1);
    rackObject.mStatus[1] = 0x11;
    surfaceObject.mStatus[1] = 0x12;
    Send(cFrontEnd::CMD_STORE, {0, 4});
    ASSERT_EQ(mClient->ReceivedWithMethod(cFrontEnd::P_SCENE_STORED).size(), 1u);
    ASSERT_TRUE(mFrontEnd->GetSceneExistsWithData(4));

    rackObject.mStatus[1] = 0x21;
    surfaceObject.mStatus[1] = 0x22;
    Send(cFrontEnd::CMD_SET_GO_INDEX, {0, 4});
    Send(cFrontEnd::CMD_GO);
    EXPECT_EQ(rackObject.mStatus[1], 0x11);
    EXPECT_EQ(surfaceObject.mStatus[1], 0x12);
    const auto announced = mClient->ReceivedWithMethod(cFrontEnd::P_SCENE_RECALLED);
    ASSERT_EQ(announced.size(), 1u) << "both sides reported, the recall is announced once";
    EXPECT_EQ(announced[0].GetDataBufferUWORD(0), 4);

    Send(cFrontEnd::CMD_STORE, {0, 5});
    EXPECT_EQ(mClient->ReceivedWithMethod(cFrontEnd::P_SCENE_STORED).size(), 2u);
}

} // namespace
