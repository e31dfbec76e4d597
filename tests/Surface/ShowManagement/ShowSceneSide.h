#pragma once

#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "QRVCommon/SurfaceScene.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndTarget.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

// One side's scene manager as a show meets it through the scene front end: a fetch brings scene
// n named "<side> n" with some object records (the rack's with an embedded recall), a store keeps
// the name it was given. Answers wait until the test lets them go (AnswerOne), as the side's
// answers come later through the queue; a fetch or a store can be made to fail at a scene, and
// the side can stay silent.
class cShowSceneSide : public cSceneFrontEndTarget
{
public:
    cShowSceneSide(eSceneDataTarget target, ULONG statusBytesPerScene = 64);

    bool GetSceneExistsWithData(UWORD scene) const override { return mStored.count(scene) != 0; }
    bool GetSceneLocked(UWORD scene) const override { return mLocked.count(scene) != 0; }
    QString GetSceneName(UWORD scene) const override;
    bool IsIdle() const override { return mPending.empty(); }
    UWORD GetLastSceneRecalled() const override { return kSceneNone; }
    void SetRoleNumber(UBYTE) override {}
    // Reported done at once, unless recalls are held: the test then reports them (ReportRecall).
    void Recall(UWORD scene) override;
    void SceneStoreAll(UWORD) override {}
    void DeleteScene(UWORD) override {}
    void UndoRecall() override {}
    void Copy(UWORD) override {}
    void Paste(UWORD) override {}
    void ResetLastSceneRecalled() override { ++mResets; }
    void ResetUndoSceneNumber() override {}
    void UpdateCrossfadeTime(UWORD) override {}
    bool PostGetScene(UWORD scene) override;
    const cScene& GetWorkingScene() const override;
    bool SetScene(UWORD scene, const cStageBoxScene& rackHalf, const cSurfaceScene& surfaceHalf) override;
    bool EmptyScene(UWORD scene) override;

    // The side's recall-complete report: the scene, or kSceneNone when it could not be read.
    void ReportRecall(UWORD scene) { mParent->SceneRecalled(mTarget, scene); }
    // Lets the oldest answer go to the front end; false when none waits.
    bool AnswerOne();
    // The scene this side hands out for a number.
    void FillScene(UWORD scene, cScene& into) const;
    static std::string SceneName(eSceneDataTarget target, UWORD scene);

    cSceneManagerIntermediateDataParent* mParent = nullptr;
    std::vector<UWORD> mFetched;
    std::vector<UWORD> mRecalled;
    // By scene: the name stored and whether it still held an embedded recall.
    std::map<UWORD, std::string> mStored;
    std::set<UWORD> mStoredWithEmbeddedRecall;
    std::vector<UWORD> mStoreOrder;
    std::set<UWORD> mLocked;
    // The slots a restore emptied instead of writing, and the scenes from which on a fetch
    // brings an empty scene (a show of that many scenes).
    std::vector<UWORD> mEmptied;
    int mEmptyFrom = -1;
    int mFailFetchAt = -1;
    int mFailStoreAt = -1;
    bool mSilent = false;
    bool mHoldRecalls = false;
    int mResets = 0;

private:
    struct sPending
    {
        bool mFetch;
        UWORD mScene;
    };

    eSceneDataTarget mTarget;
    ULONG mStatusBytes;
    std::deque<sPending> mPending;
    cStageBoxScene mRackScene;
    cSurfaceScene mSurfaceScene;
};
