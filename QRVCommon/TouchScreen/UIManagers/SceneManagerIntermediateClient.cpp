#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

#include <algorithm>

cSceneManagerIntermediateClient::cSceneManagerIntermediateClient(QObject* parent)
    : QObject(parent)
{
}

QString cSceneManagerIntermediateClient::GetSceneNameAsQString(UWORD scene) const
{
    if (mStageBoxData != nullptr)
        return mStageBoxData->GetSceneName(scene);
    return mNames.value(scene);
}

void cSceneManagerIntermediateClient::SetSceneIndexes(UWORD current, UWORD go)
{
    const UWORD previousCurrent = mCurrent;
    const UWORD previousGo = mGo;
    mCurrent = current;
    mGo = go;
    Q_EMIT SceneIndexesChanged(previousCurrent, current, previousGo, go);
}

void cSceneManagerIntermediateClient::SetSceneName(UWORD scene, const QString& name)
{
    mNames.insert(scene, name);
    Q_EMIT SceneHeaderChanged(scene);
}

void cSceneManagerIntermediateClient::SetLastSceneRecalled(UWORD scene)
{
    mLastRecalled = scene;
    Q_EMIT LastRecalledSceneNumberChanged(scene);
}

void cSceneManagerIntermediateClient::SetSceneData(const cSceneManagerIntermediateData* stageBox,
                                                   const cSceneManagerIntermediateData* surface)
{
    mStageBoxData = stageBox;
    mSurfaceData = surface;
}

void cSceneManagerIntermediateClient::SetCurrentRole(UBYTE role, UWORD allowedStart, UWORD allowedEnd)
{
    mRole = role;
    mAllowedStart = allowedStart;
    mAllowedEnd = allowedEnd;
}

bool cSceneManagerIntermediateClient::GetSceneIsAllowed(UWORD scene) const
{
    return mRole == 0 || (scene >= mAllowedStart && scene <= mAllowedEnd);
}

void cSceneManagerIntermediateClient::StartCrossFade(UWORD scene)
{
    if (!IsUserScene(scene))
        return;
    const UWORD time = mStageBoxData != nullptr ? mStageBoxData->GetCrossFadeTime(scene) : UWORD(0);
    sCrossFadeCounter& counter = mCrossFades[scene];
    counter.mTicks.mTotal = std::max(1, int(time) * 50 / 256);
    counter.mTicks.mRemaining = counter.mTicks.mTotal;
    counter.mFinishedHold = 0;
}

void cSceneManagerIntermediateClient::CrossFadeTick()
{
    for (sCrossFadeCounter& counter : mCrossFades) {
        sCrossFadeTicks& ticks = counter.mTicks;
        if (ticks.mRemaining > 0 && --ticks.mRemaining == 0) {
            ticks.mRemaining = -1;
            counter.mFinishedHold = kCrossFadeFinishedTicks;
        } else if (ticks.mRemaining < 0 && --counter.mFinishedHold <= 0) {
            ticks.mRemaining = 0;
        }
    }
}

sCrossFadeTicks cSceneManagerIntermediateClient::GetCrossFadeTicks(UWORD scene) const
{
    return IsUserScene(scene) ? mCrossFades[scene].mTicks : sCrossFadeTicks();
}

bool cSceneManagerIntermediateClient::IsAutoUpdateActive() const
{
    return mLocalMode == SCENE_UPDATE_MODE_AUTOMATIC || mRemoteMode == SCENE_UPDATE_MODE_AUTOMATIC;
}

void cSceneManagerIntermediateClient::ReportAutoUpdateChange(bool wasActive)
{
    const bool active = IsAutoUpdateActive();
    if (active != wasActive)
        Q_EMIT AutoUpdateStatusChangedSignal(active);
}

void cSceneManagerIntermediateClient::SetPreviewMode(bool on)
{
    if (on == mPreviewMode)
        return;
    mPreviewMode = on;
    Q_EMIT PreviewModeStatusChangedSignal(on);
}

void cSceneManagerIntermediateClient::SetLocalSceneUpdateMode(eSceneUpdateMode mode)
{
    if (mode == mLocalMode)
        return;
    const bool wasActive = IsAutoUpdateActive();
    mLocalMode = mode;
    Q_EMIT LocalSceneUpdateStatusChangedSignal();
    ReportAutoUpdateChange(wasActive);
}

void cSceneManagerIntermediateClient::SetRemoteSceneUpdateMode(eSceneUpdateMode mode)
{
    if (mode == mRemoteMode)
        return;
    const bool wasActive = IsAutoUpdateActive();
    mRemoteMode = mode;
    Q_EMIT RemoteSceneUpdateStatusChangedSignal();
    ReportAutoUpdateChange(wasActive);
}

void cSceneManagerIntermediateClient::SetCueListSelected(bool selected)
{
    if (selected == mCueListSelected)
        return;
    mCueListSelected = selected;
    Q_EMIT SelectedSceneListChanged(selected);
}

void cSceneManagerIntermediateClient::SetCueList(const std::array<UWORD, kNumberOfUserScenes>& cueList)
{
    mCueList = cueList;
}

UWORD cSceneManagerIntermediateClient::SceneIndexToNumber(UWORD index) const
{
    if (!IsUserScene(index))
        return kNoScene;
    return mCueListSelected ? mCueList[index] : index;
}

void cSceneManagerIntermediateClient::ClearingCueFileList()
{
    mCueFileNames.clear();
    Q_EMIT CueFileListChanged();
}

void cSceneManagerIntermediateClient::AddingCueFileName(const QString& FileName)
{
    mCueFileNames.append(FileName);
    Q_EMIT CueFileListChanged();
}

void cSceneManagerIntermediateClient::DeleteingCueFileName(const QString& FileName)
{
    mCueFileNames.removeAll(FileName);
    Q_EMIT CueFileListChanged();
}
