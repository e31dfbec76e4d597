#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

cSceneManagerIntermediateClient::cSceneManagerIntermediateClient(QObject* parent)
    : QObject(parent)
{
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
