// The scene client's answers to the reports of its two scene data objects: every event reaches
// the client once from the rack's mirror and once from the surface's, and is joined here into the
// one answer the forms hear (a scene both sides last recalled, a current-settings recall both sides
// finished, both sides' objects being added, a recall filter copy on both sides).
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include "KVNet/Core/DebugTrace.h"

cSceneManagerIntermediateClient::eSide cSceneManagerIntermediateClient::SideOf(eSceneDataTarget target)
{
    if (target == SCENE_DATA_TARGET_STAGEBOX)
        return SIDE_RACK;
    if (target == SCENE_DATA_TARGET_SURFACE)
        return SIDE_SURFACE;
    DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
    return SIDE_NONE;
}

void cSceneManagerIntermediateClient::SceneHeaderChanged(eSceneDataTarget target, UWORD scene)
{
    if (SideOf(target) == SIDE_RACK)
        Q_EMIT SceneHeaderChanged(scene);
}

void cSceneManagerIntermediateClient::SceneRecalled(eSceneDataTarget target, UWORD scene)
{
    const eSide side = SideOf(target);
    if (side == SIDE_NONE || scene != kCurrentSettings)
        return;
    mCurrentSettingsRecalled[side] = true;
    if (!mCurrentSettingsRecalled[SIDE_RACK] || !mCurrentSettingsRecalled[SIDE_SURFACE])
        return;
    mCurrentSettingsRecalled = {};
    Q_EMIT SceneCurrentSettingsRecalled();
}

void cSceneManagerIntermediateClient::SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene)
{
    const eSide side = SideOf(target);
    if (side == SIDE_RACK)
        Q_EMIT StageBoxSceneRecallFilterReceived(scene);
    else if (side == SIDE_SURFACE)
        Q_EMIT SurfaceSceneRecallFilterReceived(scene);
}

void cSceneManagerIntermediateClient::ScenesUpdated(eSceneDataTarget target)
{
    const eSide side = SideOf(target);
    if (side == SIDE_NONE)
        return;
    mScenesUpdating[side] = false;
    if (!mScenesUpdating[1 - side])
        Q_EMIT ScenesUpdateCompleteSignal();
}

void cSceneManagerIntermediateClient::LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene)
{
    const eSide side = SideOf(target);
    if (side == SIDE_NONE)
        return;
    std::atomic<UWORD>& own = side == SIDE_RACK ? mStageBoxLastSceneRecalled : mSurfaceLastSceneRecalled;
    const std::atomic<UWORD>& other = side == SIDE_RACK ? mSurfaceLastSceneRecalled : mStageBoxLastSceneRecalled;
    own = scene;
    if (other.load() == scene)
        Q_EMIT LastRecalledSceneNumberChanged(scene);
}

void cSceneManagerIntermediateClient::GotAllHeaders(eSceneDataTarget target)
{
    // The fade lengths always follow the rack's headers, whichever side reported.
    if (SideOf(target) != SIDE_NONE)
        RecomputeCrossFadeTicks();
}

void cSceneManagerIntermediateClient::AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count)
{
    const eSide side = SideOf(target);
    if (side == SIDE_NONE)
        return;
    const ULONG before = mAddingObjectCount[SIDE_RACK] + mAddingObjectCount[SIDE_SURFACE];
    mAddingObjectCount[side] = count;
    const ULONG after = mAddingObjectCount[SIDE_RACK] + mAddingObjectCount[SIDE_SURFACE];
    if (before == 0 && after != 0)
        Q_EMIT DisplaySceneAddingObjectsBusyStatus();
    else if (before != 0 && after == 0)
        Q_EMIT RemoveSceneAddingObjectsBusyStatus();
    Q_EMIT SceneAddingObjectsBusyStatusChanged(int(after));
}

void cSceneManagerIntermediateClient::PreviewModeStatusChanged(eSceneDataTarget target, bool on)
{
    if (target != SCENE_DATA_TARGET_STAGEBOX)
        return;
    mPreviewMode = on;
    Q_EMIT PreviewModeStatusChangedSignal(on);
}

void cSceneManagerIntermediateClient::SceneUpdateStatusChanged(eSceneDataTarget target,
                                                               cSceneManager::eSceneUpdateScope scope)
{
    if (target != SCENE_DATA_TARGET_STAGEBOX)
        return;
    mLocalSceneUpdateStatus = eSceneUpdateMode(scope);
    Q_EMIT LocalSceneUpdateStatusChangedSignal();
    Q_EMIT AutoUpdateStatusChangedSignal(IsAutoUpdateActive());
}

void cSceneManagerIntermediateClient::JoinCopyFilterStarted(eSide side)
{
    mCopyFilterActive[side] = true;
    if (!mCopyFilterActive[1 - side])
        Q_EMIT CopyFilterStarted();
}

void cSceneManagerIntermediateClient::JoinCopyFilterProgress(eSide side, UBYTE progress)
{
    mCopyFilterProgress[side] = progress;
    // The rack's copy is by far the longer: it weighs 76 parts, the surface's 1.
    Q_EMIT CopyFilterProgressUpdated(
        UBYTE((mCopyFilterProgress[SIDE_RACK] * 76 + mCopyFilterProgress[SIDE_SURFACE]) / 77));
}

void cSceneManagerIntermediateClient::JoinCopyFilterComplete(eSide side)
{
    mCopyFilterActive[side] = false;
    if (mCopyFilterActive[1 - side])
        return;
    mCopyFilterProgress = {};
    Q_EMIT CopyFilterComplete();
}
