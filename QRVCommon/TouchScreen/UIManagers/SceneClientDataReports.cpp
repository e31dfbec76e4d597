#include "QRVCommon/TouchScreen/UIManagers/internal/SceneClientDataReports.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

int cSceneClientDataReports::SideOf(eSceneDataTarget target)
{
    if (target == SCENE_DATA_TARGET_STAGEBOX)
        return kRack;
    if (target == SCENE_DATA_TARGET_SURFACE)
        return kSurface;
    DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
    return -1;
}

UWORD cSceneClientDataReports::GetCurrentSceneNumber()
{
    return mClient.GetCurrentSceneNumber();
}

void cSceneClientDataReports::SceneHeaderChanged(eSceneDataTarget target, UWORD scene)
{
    if (SideOf(target) == kRack)
        Q_EMIT mClient.SceneHeaderChanged(scene);
}

void cSceneClientDataReports::SceneRecalled(eSceneDataTarget target, UWORD scene)
{
    const int side = SideOf(target);
    if (side < 0 || scene != cSceneManagerIntermediateClient::kCurrentSettings)
        return;
    std::array<bool, 2>& recalled = mClient.mCurrentSettingsRecalled;
    recalled[side] = true;
    if (!recalled[kRack] || !recalled[kSurface])
        return;
    recalled = {};
    Q_EMIT mClient.SceneCurrentSettingsRecalled();
}

void cSceneClientDataReports::SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene)
{
    const int side = SideOf(target);
    if (side == kRack)
        Q_EMIT mClient.StageBoxSceneRecallFilterReceived(scene);
    else if (side == kSurface)
        Q_EMIT mClient.SurfaceSceneRecallFilterReceived(scene);
}

void cSceneClientDataReports::ScenesUpdated(eSceneDataTarget target)
{
    const int side = SideOf(target);
    if (side < 0)
        return;
    std::array<bool, 2>& updating = mClient.mScenesUpdating;
    updating[side] = false;
    if (!updating[1 - side])
        Q_EMIT mClient.ScenesUpdateCompleteSignal();
}

void cSceneClientDataReports::LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene)
{
    const int side = SideOf(target);
    if (side < 0)
        return;
    std::atomic<UWORD>& own = side == kRack ? mClient.mStageBoxLastSceneRecalled : mClient.mSurfaceLastSceneRecalled;
    const std::atomic<UWORD>& other =
        side == kRack ? mClient.mSurfaceLastSceneRecalled : mClient.mStageBoxLastSceneRecalled;
    own = scene;
    if (other.load() == scene)
        Q_EMIT mClient.LastRecalledSceneNumberChanged(scene);
}

void cSceneClientDataReports::GotAllHeaders(eSceneDataTarget target)
{
    if (SideOf(target) >= 0)
        mClient.RecomputeCrossFadeTicks();
}

void cSceneClientDataReports::AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count)
{
    const int side = SideOf(target);
    if (side < 0)
        return;
    std::array<ULONG, 2>& counts = mClient.mAddingObjectCount;
    const ULONG before = counts[kRack] + counts[kSurface];
    counts[side] = count;
    const ULONG after = counts[kRack] + counts[kSurface];
    if (before == 0 && after != 0)
        Q_EMIT mClient.DisplaySceneAddingObjectsBusyStatus();
    else if (before != 0 && after == 0)
        Q_EMIT mClient.RemoveSceneAddingObjectsBusyStatus();
    Q_EMIT mClient.SceneAddingObjectsBusyStatusChanged(int(after));
}

void cSceneClientDataReports::PreviewModeStatusChanged(eSceneDataTarget target, bool on)
{
    if (target != SCENE_DATA_TARGET_STAGEBOX)
        return;
    mClient.mPreviewMode = on;
    Q_EMIT mClient.PreviewModeStatusChangedSignal(on);
}

void cSceneClientDataReports::SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope)
{
    if (target != SCENE_DATA_TARGET_STAGEBOX)
        return;
    mClient.mLocalSceneUpdateStatus = eSceneUpdateMode(scope);
    Q_EMIT mClient.LocalSceneUpdateStatusChangedSignal();
    Q_EMIT mClient.AutoUpdateStatusChangedSignal(mClient.IsAutoUpdateActive());
}

void cSceneClientDataReports::CopyFilterStarted(int side)
{
    mClient.mCopyFilterActive[side] = true;
    if (!mClient.mCopyFilterActive[1 - side])
        Q_EMIT mClient.CopyFilterStarted();
}

void cSceneClientDataReports::CopyFilterProgress(int side, UBYTE progress)
{
    std::array<UWORD, 2>& values = mClient.mCopyFilterProgress;
    values[side] = progress;
    // The rack's copy is by far the longer: it weighs 76 parts, the surface's 1.
    Q_EMIT mClient.CopyFilterProgressUpdated(UBYTE((values[kRack] * 76 + values[kSurface]) / 77));
}

void cSceneClientDataReports::CopyFilterComplete(int side)
{
    mClient.mCopyFilterActive[side] = false;
    if (mClient.mCopyFilterActive[1 - side])
        return;
    mClient.mCopyFilterProgress = {};
    Q_EMIT mClient.CopyFilterComplete();
}
