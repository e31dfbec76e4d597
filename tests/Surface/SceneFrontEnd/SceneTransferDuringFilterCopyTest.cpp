#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "tests/Surface/SceneFrontEnd/OfflineSceneSides.h"
#include "tests/Surface/SceneFrontEnd/RecordingSceneSides.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// A show's rack scenes stored or recalled while the rack is still copying a recall filter into
// many of them, asked for by the scenes form a moment before: the store holds every scene, and
// the recall completes with every scene as the show holds it, whichever of the two would have
// written a scene first.

namespace {

using cFrontEnd = cSceneManagerIntermediate;

// The rack scenes the show holds, and the scene whose filter is copied to all of them.
constexpr UWORD kStoredScenes = 120;
constexpr UWORD kCopySource = kStoredScenes;

// The scenes form's own data object for the rack, as the touch screen's scene client keeps it:
// it asks for the copy and hears the copy's progress.
class cCopyingClient : public cSceneManagerIntermediateDataParent
{
public:
    UWORD GetCurrentSceneNumber() override { return kSceneNone; }
    void StageBoxCopyFilterProgressUpdated(UBYTE) override { ++mProgressReports; }
    void StageBoxCopyFilterComplete() override { ++mCopiesComplete; }

    int mProgressReports = 0;
    int mCopiesComplete = 0;
};

class SceneTransferDuringFilterCopyTest : public ::testing::Test
{
protected:
    SceneTransferDuringFilterCopyTest()
    {
        mSides = std::make_unique<cOfflineSceneSides>();
        // Each scene of the show safes an input of its own; the copied filter safes another.
        for (UWORD scene = 0; scene <= kCopySource; ++scene) {
            cStageBoxScene stored;
            stored.mHeader.SetName(("Scene " + std::to_string(scene)).c_str());
            stored.mHeader.mExistsWithData = true;
            stored.mHeader.mHasFilters = true;
            stored.mRecallFilter.mInput[scene % cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs].mGain = true;
            mSides->RackStorage().SaveScene(scene, stored);
        }
        mSystem.DeliverAll();
        mSides->Surface().mRackHandle = mSides->Rack().GetHandle();
        mFrontEnd = std::make_unique<cFrontEnd>(mStorage, "", mAccess);
        mCopier = std::make_unique<cStageBoxSceneManagerIntermediateData>(
            &mClient, "Client StageBox Scene Manager Intermediate Data", "", "StageBox Scene Manager");
        mRestorer = std::make_unique<cSceneArchiverRestorer>(mFrontEnd.get(), SCENE_DATA_TARGET_STAGEBOX);
        Settle();
    }
    ~SceneTransferDuringFilterCopyTest() override
    {
        mRestorer.reset();
        mCopier.reset();
        mFrontEnd.reset();
        mSystem.DeliverAll();
        mSides.reset();
    }

    void Settle()
    {
        for (int round = 0; round < 50; ++round) {
            mSystem.DeliverAll();
            if (!gSystemBuilder->IsBusy() && SyscallGetNumberOfMessagesInBuffer() == 0)
                return;
            mSystem.Tick();
        }
    }
    // The copy goes to the show's scenes from the last to the first, so that a recall, which
    // writes them from the first, meets scenes the copy has still to reach. The rack has
    // answered that many scenes of it when this returns.
    void StartCopy(int scenesCopied)
    {
        cStageBoxSceneSafesOrRecallFilter copied;
        copied.mInput[0].mMute = true;
        mCopier->SetStageBoxRecallFilter(kCopySource, copied);
        Settle();
        QList<UWORD> targets;
        for (int scene = kStoredScenes - 1; scene >= 0; --scene)
            targets.push_back(UWORD(scene));
        ASSERT_TRUE(mCopier->CopySceneRecallFilters(kCopySource, targets));
        for (int message = 0; message < 1000 && mClient.mProgressReports < scenesCopied; ++message)
            mSystem.DeliverAll(1);
        ASSERT_EQ(mClient.mProgressReports, scenesCopied);
        ASSERT_EQ(mClient.mCopiesComplete, 0);
    }
    void StoreShow()
    {
        mRestorer->Archive(QDir(mShow.path()));
        ASSERT_TRUE(mSystem.RunUntil([&] { return mRestorer->GetArchiveComplete(); }, 60000));
        EXPECT_FALSE(mRestorer->GetArchiveFailed());
        EXPECT_EQ(mRestorer->GetArchiveProgress(), cSceneArchiverRestorer::kNumberOfProgressSteps);
        const QDir scenes(mShow.filePath(cSceneArchiverRestorer::kDirectory));
        EXPECT_EQ(scenes.entryList({"*.tar.gz"}, QDir::Files).size(), cSceneArchiverRestorer::kNumberOfProgressSteps);
    }
    cStageBoxScene RackScene(UWORD scene)
    {
        cStageBoxScene stored;
        mSides->RackStorage().LoadScene(scene, stored);
        return stored;
    }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cOfflineSceneSides> mSides;
    cTemporaryStorageFile mStorageFile;
    cNonVolatileStorageManager mStorage{mStorageFile.Path(), 4096, false, false};
    cRecordingSceneAccess mAccess;
    std::unique_ptr<cFrontEnd> mFrontEnd;
    cCopyingClient mClient;
    std::unique_ptr<cStageBoxSceneManagerIntermediateData> mCopier;
    std::unique_ptr<cSceneArchiverRestorer> mRestorer;
    QTemporaryDir mShow;
};

// The front end is fetching the headers of the copy's first scenes when the store begins.
TEST_F(SceneTransferDuringFilterCopyTest, AStoreAskedDuringAFilterCopyHoldsEveryScene)
{
    StartCopy(3);
    StoreShow();
}

// When the recall is asked: with the copy request still on its way to the rack (the show's
// scenes sent behind it), or once the rack has written the copy's first scenes and the front
// end is fetching their headers.
struct sRecallMoment
{
    const char* mName;
    int mCopyProgressReports;
};

class SceneRestoreDuringFilterCopyTest : public SceneTransferDuringFilterCopyTest,
                                         public ::testing::WithParamInterface<sRecallMoment>
{
};

TEST_P(SceneRestoreDuringFilterCopyTest, TheRecallCompletesWithTheShowsFilters)
{
    StoreShow();
    std::vector<cStageBoxScene> show;
    for (UWORD scene = 0; scene <= kCopySource; ++scene)
        show.push_back(RackScene(scene));
    StartCopy(GetParam().mCopyProgressReports);

    mRestorer->Restore(QDir(mShow.path()), cShowFileManager::kCurrentShowVersion);
    for (int round = 0; round < 100 && !mRestorer->GetRestoreComplete(); ++round) {
        mSystem.DeliverAll();
        mSystem.Tick();
    }
    ASSERT_TRUE(mRestorer->GetRestoreComplete()) << "the recall stalled at scene " << mRestorer->GetRestoreProgress();
    EXPECT_FALSE(mRestorer->GetRestoreFailed());
    EXPECT_EQ(mRestorer->GetRestoreProgress(), cSceneArchiverRestorer::kNumberOfProgressSteps);
    Settle();
    EXPECT_EQ(mClient.mCopiesComplete, 1) << "the copy asked before the recall is not dropped";
    std::vector<UWORD> notAsTheShowHoldsThem;
    for (UWORD scene = 0; scene <= kCopySource; ++scene) {
        const cStageBoxScene now = RackScene(scene);
        if (!(now.mRecallFilter == show[scene].mRecallFilter) ||
            now.mHeader.mHasFilters != show[scene].mHeader.mHasFilters)
            notAsTheShowHoldsThem.push_back(scene);
    }
    EXPECT_EQ(notAsTheShowHoldsThem, std::vector<UWORD>{});
}

INSTANTIATE_TEST_SUITE_P(Moments, SceneRestoreDuringFilterCopyTest,
                         ::testing::Values(sRecallMoment{"BeforeTheRackStartsTheCopy", 0},
                                           sRecallMoment{"AfterTheCopysFirstScenes", 3}),
                         [](const ::testing::TestParamInfo<sRecallMoment>& moment) { return moment.param.mName; });

} // namespace
