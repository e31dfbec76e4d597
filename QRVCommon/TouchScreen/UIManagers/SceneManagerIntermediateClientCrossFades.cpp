// The scene client's cross-fade countdowns, the recall activity they and the rack's embedded
// recalls make, the scene update statuses, and the operations that drive both scene data objects.
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"

namespace {
constexpr int kFirstHoldCount = -1;
constexpr int kLastHoldCount = -cSceneManagerIntermediateClient::kCrossFadeFinishedTicks;
} // namespace

int cSceneManagerIntermediateClient::CrossFadeTimeToTicks(UWORD time)
{
    if (time == 0)
        return 0;
    const int ticks = int(double(time) * 0.00390625 * 50.0);
    return ticks < 1 ? 1 : ticks;
}

void cSceneManagerIntermediateClient::SetSceneCrossFadeMax(UWORD scene)
{
    if (!IsUserScene(scene))
        return;
    const cSceneManagerIntermediateData* rack = mStageBoxView.load();
    const UWORD time = rack != nullptr ? rack->GetCrossFadeTime(scene) : UWORD(0);
    mCrossFadeTicks[scene].store(CrossFadeTimeToTicks(time), std::memory_order_relaxed);
}

void cSceneManagerIntermediateClient::RecomputeCrossFadeTicks()
{
    for (UWORD scene = 0; scene < kNumberOfUserScenes; ++scene)
        SetSceneCrossFadeMax(scene);
}

void cSceneManagerIntermediateClient::SetSceneData(const cSceneManagerIntermediateData* stageBox,
                                                   const cSceneManagerIntermediateData* surface)
{
    mStageBoxView = stageBox != nullptr ? stageBox : mStageBoxData.get();
    mSurfaceView = surface != nullptr ? surface : mSurfaceData.get();
    RecomputeCrossFadeTicks();
}

void cSceneManagerIntermediateClient::StartSceneCrossFade(UWORD scene)
{
    if (!IsUserScene(scene))
        return;
    const int ticks = mCrossFadeTicks[scene].load(std::memory_order_relaxed);
    mCrossFadeStartTicks[scene].store(ticks, std::memory_order_relaxed);
    mCrossFadeCountdown[scene].store(ticks, std::memory_order_relaxed);
    if (ticks == 0 || mCrossFadeActive.load())
        return;
    mCrossFadeActive = true;
    WakeForTicksFromAnyThread();
    Q_EMIT StageBoxSceneRecallCrossFadeUpdated();
    if (!mSceneRecallActive.exchange(true))
        Q_EMIT SceneRecallActiveUpdated();
}

void cSceneManagerIntermediateClient::CrossFadeTick()
{
    if (!mCrossFadeActive.load()) {
        if (mSceneRecallActive.load() && !mEmbeddedRecallActive.load()) {
            mSceneRecallActive = false;
            Q_EMIT SceneRecallActiveUpdated();
        }
        return;
    }
    bool alive = false;
    bool running = false;
    for (std::atomic<int>& countdown : mCrossFadeCountdown) {
        const int count = countdown.load(std::memory_order_relaxed);
        if (count == 0)
            continue;
        if (count == 1) {
            // Just finished: the bar is held full from here.
            countdown.store(kFirstHoldCount, std::memory_order_relaxed);
            alive = true;
        } else if (count == kLastHoldCount) {
            countdown.store(0, std::memory_order_relaxed);
        } else {
            countdown.store(count - 1, std::memory_order_relaxed);
            alive = true;
            running = true;
        }
    }
    if (!alive)
        mCrossFadeActive = false;
    // Recall activity ends on the tick a fade finishes, not when its hold ends.
    if (!running && !mEmbeddedRecallActive.load()) {
        mSceneRecallActive = false;
        Q_EMIT SceneRecallActiveUpdated();
    }
    Q_EMIT StageBoxSceneRecallCrossFadeUpdated();
}

sCrossFadeTicks cSceneManagerIntermediateClient::GetCrossFadeTicks(UWORD scene) const
{
    if (!IsUserScene(scene))
        return sCrossFadeTicks();
    return {mCrossFadeStartTicks[scene].load(std::memory_order_relaxed),
            mCrossFadeCountdown[scene].load(std::memory_order_relaxed)};
}

void cSceneManagerIntermediateClient::EmbeddedRecallActivity(bool active)
{
    if (mEmbeddedRecallActive.exchange(active) == active)
        return;
    WakeForTicksFromAnyThread();
    // A recall that ends is left for the next tick to clear.
    if (active && !mSceneRecallActive.exchange(true))
        Q_EMIT SceneRecallActiveUpdated();
}

bool cSceneManagerIntermediateClient::IsAutoUpdateActive() const
{
    return mLocalSceneUpdateStatus.load() == SCENE_UPDATE_MODE_AUTOMATIC ||
           mRemoteSceneUpdateStatus.load() == SCENE_UPDATE_MODE_AUTOMATIC;
}

void cSceneManagerIntermediateClient::SetPreviewMode(bool on)
{
    if (mPreviewMode.exchange(on) == on)
        return;
    Q_EMIT PreviewModeStatusChangedSignal(on);
}

void cSceneManagerIntermediateClient::SetLocalSceneUpdateMode(eSceneUpdateMode mode)
{
    const bool wasActive = IsAutoUpdateActive();
    if (mLocalSceneUpdateStatus.exchange(mode) == mode)
        return;
    Q_EMIT LocalSceneUpdateStatusChangedSignal();
    if (IsAutoUpdateActive() != wasActive)
        Q_EMIT AutoUpdateStatusChangedSignal(!wasActive);
}

void cSceneManagerIntermediateClient::SetRemoteSceneUpdateMode(eSceneUpdateMode mode)
{
    const bool wasActive = IsAutoUpdateActive();
    if (mRemoteSceneUpdateStatus.exchange(mode) == mode)
        return;
    Q_EMIT RemoteSceneUpdateStatusChangedSignal();
    if (IsAutoUpdateActive() != wasActive)
        Q_EMIT AutoUpdateStatusChangedSignal(!wasActive);
}

void cSceneManagerIntermediateClient::OnBothSides(void (cSceneManagerIntermediateData::*operation)(UBYTE), UBYTE value)
{
    cMessagesPollLocker locker;
    (mStageBoxData.get()->*operation)(value);
    (mSurfaceData.get()->*operation)(value);
}

void cSceneManagerIntermediateClient::SetSceneUpdateRelativeMode(UBYTE on)
{
    OnBothSides(&cSceneManagerIntermediateData::SetSceneUpdateRelativeMode, on);
}

void cSceneManagerIntermediateClient::SetSceneUpdateAbsoluteMode(UBYTE on)
{
    OnBothSides(&cSceneManagerIntermediateData::SetSceneUpdateAbsoluteMode, on);
}

void cSceneManagerIntermediateClient::SetSceneUpdateManualScope(UBYTE scope)
{
    OnBothSides(&cSceneManagerIntermediateData::SetSceneUpdateManualScope, scope);
}

void cSceneManagerIntermediateClient::SetSceneUpdateAutoScope(UBYTE scope)
{
    OnBothSides(&cSceneManagerIntermediateData::SetSceneUpdateAutoScope, scope);
}

void cSceneManagerIntermediateClient::PostGetSceneRecallFilters(UWORD scene)
{
    cMessagesPollLocker locker;
    mStageBoxData->PostGetRecallFilter(scene);
    mSurfaceData->PostGetRecallFilter(scene);
}

bool cSceneManagerIntermediateClient::CopySceneRecallFilters(UWORD sourceScene, const QList<UWORD>& targetScenes)
{
    cMessagesPollLocker locker;
    const bool rack = mStageBoxData->CopySceneRecallFilters(sourceScene, targetScenes);
    const bool surface = mSurfaceData->CopySceneRecallFilters(sourceScene, targetScenes);
    return rack || surface;
}

void cSceneManagerIntermediateClient::SetPreviewMode(bool on, bool keep)
{
    {
        cMessagesPollLocker locker;
        mStageBoxData->SetPreviewMode(on, keep);
        mSurfaceData->SetPreviewMode(on, keep);
    }
    mPreviewMode = on;
    Q_EMIT PreviewModeStatusChangedSignal(on);
}

void cSceneManagerIntermediateClient::ApplySceneUpdate(const cStageBoxSceneSafesOrRecallFilter* rackFilter,
                                                       const cSurfaceSceneSafesOrRecallFilter* surfaceFilter)
{
    QList<int> scenes;
    for (UWORD scene : mScenesToUpdate)
        scenes.append(scene);
    cMessagesPollLocker locker;
    mScenesUpdating = {true, true};
    mStageBoxData->UpdateScenes(scenes, rackFilter);
    mSurfaceData->UpdateScenes(scenes, surfaceFilter);
}
