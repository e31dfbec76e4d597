#include "tests/Surface/ShowManagement/ShowSceneSide.h"

#include <cstring>

namespace {

constexpr const char* kEmbeddedRecalls = "Embedded Scene Recall";

bool HoldsEmbeddedRecall(const cScene& scene)
{
    ULONG offset = 0;
    sSceneObjectStatus status;
    while (scene.mData.GetNextObjectStatus(offset, status)) {
        if (std::strcmp(status.mName, kEmbeddedRecalls) == 0)
            return true;
    }
    return false;
}

} // namespace

cShowSceneSide::cShowSceneSide(eSceneDataTarget target, ULONG statusBytesPerScene)
    : mTarget(target)
    , mStatusBytes(statusBytesPerScene)
{
}

std::string cShowSceneSide::SceneName(eSceneDataTarget target, UWORD scene)
{
    return (target == SCENE_DATA_TARGET_STAGEBOX ? "Rack " : "Surface ") + std::to_string(scene);
}

QString cShowSceneSide::GetSceneName(UWORD scene) const
{
    const auto stored = mStored.find(scene);
    return stored != mStored.end() ? QString::fromStdString(stored->second) : QString();
}

void cShowSceneSide::FillScene(UWORD scene, cScene& into) const
{
    into.Reset();
    if (mEmptyFrom >= 0 && scene >= mEmptyFrom && scene < kNumberOfUserScenes)
        return;
    into.mHeader.SetName(SceneName(mTarget, scene).c_str());
    into.mHeader.mExistsWithData = true;
    std::vector<UBYTE> status(200, UBYTE(scene));
    status[0] = 1;
    for (ULONG written = 0; written < mStatusBytes; written += ULONG(status.size()))
        into.mData.AddObjectStatus("Input Channel", status.data(), UWORD(status.size()));
    if (mTarget == SCENE_DATA_TARGET_STAGEBOX) {
        const UBYTE recall[3] = {1, 0, 7};
        into.mData.AddObjectStatus(kEmbeddedRecalls, recall, 3);
    }
}

bool cShowSceneSide::PostGetScene(UWORD scene)
{
    mFetched.push_back(scene);
    mPending.push_back({true, scene});
    return true;
}

const cScene& cShowSceneSide::GetWorkingScene() const
{
    return mTarget == SCENE_DATA_TARGET_SURFACE ? static_cast<const cScene&>(mSurfaceScene) : mRackScene;
}

bool cShowSceneSide::SetScene(UWORD scene, const cStageBoxScene& rackHalf, const cSurfaceScene& surfaceHalf)
{
    const cScene& half = mTarget == SCENE_DATA_TARGET_SURFACE ? static_cast<const cScene&>(surfaceHalf) : rackHalf;
    mStored[scene] = half.mHeader.GetName();
    if (HoldsEmbeddedRecall(half))
        mStoredWithEmbeddedRecall.insert(scene);
    mStoreOrder.push_back(scene);
    mPending.push_back({false, scene});
    return true;
}

bool cShowSceneSide::EmptyScene(UWORD scene)
{
    mStored.erase(scene);
    mEmptied.push_back(scene);
    mPending.push_back({false, scene});
    return true;
}

bool cShowSceneSide::AnswerOne()
{
    if (mSilent || mPending.empty() || mParent == nullptr)
        return false;
    const sPending answer = mPending.front();
    mPending.pop_front();
    if (answer.mFetch) {
        if (int(answer.mScene) == mFailFetchAt) {
            mParent->GetSceneFailed(mTarget);
            return true;
        }
        if (mTarget == SCENE_DATA_TARGET_SURFACE)
            FillScene(answer.mScene, mSurfaceScene);
        else
            FillScene(answer.mScene, mRackScene);
        mParent->SceneReceived(mTarget);
    } else if (int(answer.mScene) == mFailStoreAt) {
        mParent->SetSceneFailed(mTarget);
    } else {
        mParent->SceneSet(mTarget);
    }
    return true;
}

void cShowSceneSide::Recall(UWORD scene)
{
    mRecalled.push_back(scene);
    if (!mHoldRecalls)
        ReportRecall(scene);
}
