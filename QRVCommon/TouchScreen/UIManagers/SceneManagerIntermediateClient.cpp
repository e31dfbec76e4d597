#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

cSceneManagerIntermediateClient::cSceneManagerIntermediateClient(QObject* parent)
    : QObject(parent)
{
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
    mLocalMode = mode;
    Q_EMIT LocalSceneUpdateStatusChangedSignal();
}

void cSceneManagerIntermediateClient::SetRemoteSceneUpdateMode(eSceneUpdateMode mode)
{
    if (mode == mRemoteMode)
        return;
    mRemoteMode = mode;
    Q_EMIT RemoteSceneUpdateStatusChangedSignal();
}
