#include "Common/Qt/NonVolatileStorageManager.h"
#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/SurfaceScene.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "tests/QRVCommon/SceneManagement/ScriptedSceneManager.h"
#include "tests/Surface/SceneFrontEnd/RecordingSceneSides.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// Whole scenes between the show code and both sides' scene managers, through the front end's own
// scene-data objects.

namespace {

using cFrontEnd = cSceneManagerIntermediate;

// A show archiver that writes down every answer it hears, a received scene by its name and size.
// A rack member that records the front end's answers instead of acting on them.
class cRecordingArchiver : public cSceneArchiverRestorer
{
public:
    cRecordingArchiver()
        : cSceneArchiverRestorer(nullptr, SCENE_DATA_TARGET_STAGEBOX)
    {
    }
    void GetSceneSuccessful(const cScene& scene) override
    {
        mAnswers.push_back(std::string("Got ") + scene.mHeader.GetName() + " " +
                           std::to_string(scene.mData.GetLength()));
    }
    void GetScenesFailed() override { mAnswers.push_back("GetFailed"); }
    void SetSceneSuccessful() override { mAnswers.push_back("Set"); }
    void SetScenesFailed() override { mAnswers.push_back("SetFailed"); }

    std::vector<std::string> mAnswers;
};

std::vector<UBYTE> ULONGBytes(ULONG value)
{
    return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
}

// The front end over scripted managers of both sides, every header fetched.
class SceneManagerIntermediateArchiveTest : public ::testing::Test
{
protected:
    SceneManagerIntermediateArchiveTest()
    {
        cSceneFolders::SetRoots(mDataFolder.path(), QString());
        mRackManager.mAnswerHeaders = true;
        mSurfaceManager.mAnswerHeaders = true;
        mFrontEnd = std::make_unique<cFrontEnd>(mStorage, "", mAccess);
        mSystem.DeliverAll();
        for (cScriptedSceneManager* manager : {&mRackManager, &mSurfaceManager}) {
            manager->mAnswerHeaders = false;
            manager->mReceived.clear();
        }
        mFrontEnd->SetSceneArchiverRestorer(SCENE_DATA_TARGET_STAGEBOX, &mRackArchiver);
        mFrontEnd->SetSceneArchiverRestorer(SCENE_DATA_TARGET_SURFACE, &mSurfaceArchiver);
    }
    ~SceneManagerIntermediateArchiveTest() override
    {
        mFrontEnd.reset();
        cSceneFolders::SetRoots(QString(), QString());
    }

    void ReplyHeader(cScriptedSceneManager& manager, const cSceneHeader& header)
    {
        cKVNetMessage message;
        header.CreateKVNetMessage(message);
        manager.ReplyWith(message);
    }
    // The manager tells of a changed header and answers the fetch that follows with this one.
    void ChangeHeader(cScriptedSceneManager& manager, UWORD scene, const cSceneHeader& header)
    {
        manager.InformHeaderChanged(scene);
        mSystem.DeliverAll();
        ReplyHeader(manager, header);
        mSystem.DeliverAll();
    }
    static cSceneHeader Header(const char* name, bool locked)
    {
        cSceneHeader header;
        header.SetName(name);
        header.mExistsWithData = true;
        header.mLocked = locked;
        return header;
    }

    cKVNetTestSystem mSystem;
    QTemporaryDir mDataFolder;
    cTemporaryStorageFile mStorageFile;
    cNonVolatileStorageManager mStorage{mStorageFile.Path(), 4096, false, false};
    cRecordingSceneAccess mAccess;
    cScriptedSceneManager mRackManager{"StageBox Scene Manager"};
    cScriptedSceneManager mSurfaceManager{"Surface Scene Manager"};
    cRecordingArchiver mRackArchiver;
    cRecordingArchiver mSurfaceArchiver;
    std::unique_ptr<cFrontEnd> mFrontEnd;
};

TEST_F(SceneManagerIntermediateArchiveTest, EachSidesArchiverGetsTheSceneThatSideFetched)
{
    mFrontEnd->PostGetSurfaceScene(3);
    mSystem.DeliverAll();
    ASSERT_EQ(mSurfaceManager.ReceivedWithMethod(cSceneManager::kSceneDownload).size(), 1u);
    EXPECT_TRUE(mRackManager.ReceivedWithMethod(cSceneManager::kSceneDownload).empty());
    ReplyHeader(mSurfaceManager, Header("Surface Three", false));
    cSurfaceSceneSafesOrRecallFilter filter;
    const UWORD filterLength = UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength());
    cKVNetMessage filterMessage(filterLength);
    int offset = 0;
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(filterMessage, offset);
    mSurfaceManager.ReplyWith(filterMessage);
    mSurfaceManager.Reply(M_REPLY_OK, ULONGBytes(3));
    mSurfaceManager.Reply(M_REPLY_OK, {1, 2, 3});
    mSystem.DeliverAll();
    EXPECT_EQ(mSurfaceArchiver.mAnswers, std::vector<std::string>{"Got Surface Three 3"});

    // A refused fetch reaches only the rack's archiver.
    mFrontEnd->PostGetStageBoxScene(4);
    mSystem.DeliverAll();
    ASSERT_EQ(mRackManager.ReceivedWithMethod(cSceneManager::kSceneDownload).size(), 1u);
    mRackManager.Reply(M_REPLY_FAIL);
    mSystem.DeliverAll();
    EXPECT_EQ(mRackArchiver.mAnswers, std::vector<std::string>{"GetFailed"});
    EXPECT_EQ(mSurfaceArchiver.mAnswers.size(), 1u);

    // Without an archiver the answer goes nowhere.
    mFrontEnd->SetSceneArchiverRestorer(SCENE_DATA_TARGET_STAGEBOX, nullptr);
    mFrontEnd->PostGetStageBoxScene(4);
    mSystem.DeliverAll();
    mRackManager.Reply(M_REPLY_FAIL);
    mSystem.DeliverAll();
    EXPECT_EQ(mRackArchiver.mAnswers.size(), 1u);
}

TEST_F(SceneManagerIntermediateArchiveTest, AnImportedSceneGoesToBothSidesUnlessEitherHasItLocked)
{
    ChangeHeader(mRackManager, 5, Header("Rack Five", true));
    ChangeHeader(mSurfaceManager, 6, Header("Surface Six", true));
    ASSERT_TRUE(mFrontEnd->GetSceneLocked(5));
    ASSERT_TRUE(mFrontEnd->GetSceneLocked(6));
    cStageBoxScene rackHalf;
    rackHalf.mHeader.SetName("Imported");
    const cSurfaceScene surfaceHalf;
    for (UWORD locked : {UWORD(5), UWORD(6)}) {
        mFrontEnd->ImportScene(locked, rackHalf, surfaceHalf);
        mSystem.DeliverAll();
    }
    EXPECT_TRUE(mRackManager.ReceivedWithMethod(cSceneManager::kSceneUploadStart).empty());
    EXPECT_TRUE(mSurfaceManager.ReceivedWithMethod(cSceneManager::kSceneUploadStart).empty());

    mFrontEnd->ImportScene(7, rackHalf, surfaceHalf);
    mSystem.DeliverAll();
    ASSERT_EQ(mRackManager.ReceivedWithMethod(cSceneManager::kSceneUploadStart).size(), 1u);
    ASSERT_EQ(mSurfaceManager.ReceivedWithMethod(cSceneManager::kSceneUploadStart).size(), 1u);
    EXPECT_EQ(mRackManager.ReceivedWithMethod(cSceneManager::kSceneUploadStart)[0].GetDataBufferUWORD(0), 7);
    mRackManager.Reply(M_REPLY_OK);
    mSurfaceManager.Reply(M_REPLY_FAIL);
    mSystem.DeliverAll();
    EXPECT_EQ(mRackArchiver.mAnswers, std::vector<std::string>{"Set"});
    EXPECT_EQ(mSurfaceArchiver.mAnswers, std::vector<std::string>{"SetFailed"});
}

TEST_F(SceneManagerIntermediateArchiveTest, AnUnknownSideIsTracedAndChangesNothing)
{
    cRecordingArchiver stray;
    mFrontEnd->SetSceneArchiverRestorer(eSceneDataTarget(2), &stray);
    EXPECT_TRUE(mSystem.Log().HasError("Unhandled Unit Type"));
    mFrontEnd->SceneReceived(eSceneDataTarget(2));
    mFrontEnd->SetSceneFailed(eSceneDataTarget(2));
    EXPECT_EQ(mSystem.Log().CountErrors("Unhandled eSceneDataTarget: 2"), 2);
    EXPECT_TRUE(stray.mAnswers.empty());
    EXPECT_TRUE(mRackArchiver.mAnswers.empty());
    EXPECT_TRUE(mSurfaceArchiver.mAnswers.empty());
}

} // namespace
