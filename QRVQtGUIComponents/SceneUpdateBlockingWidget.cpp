#include "QRVQtGUIComponents/SceneUpdateBlockingWidget.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ScenesUpdateFormBase.h"

namespace {

cSceneManagerIntermediateClient* UpdateSceneClient()
{
    return cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
}

} // namespace

cSceneUpdateBlockingWidget::cSceneUpdateBlockingWidget(cScenesUpdateFormBase* form)
    : cBlockingWidget(form, form, true)
    , mForm(form)
{
    Init();
}

void cSceneUpdateBlockingWidget::Init()
{
    setObjectName(QStringLiteral("SceneUpdateBlockingWidget"));
    mEnabled = true;
    mBlocking = false;
    cSceneManagerIntermediateClient* client = UpdateSceneClient();
    mRemoteUpdateRunning = client != nullptr && Running(client->GetRemoteSceneUpdateMode());
    mLocalUpdateRunning = client != nullptr && Running(client->GetLocalSceneUpdateMode());
    if (client != nullptr) {
        connect(client, &cSceneManagerIntermediateClient::RemoteSceneUpdateStatusChangedSignal, this,
                &cSceneUpdateBlockingWidget::RemoteUpdateStatusChangedSlot, Qt::UniqueConnection);
        connect(client, &cSceneManagerIntermediateClient::LocalSceneUpdateStatusChangedSignal, this,
                &cSceneUpdateBlockingWidget::LocalUpdateStatusChangedSlot, Qt::UniqueConnection);
    }
    UpdateBlockingIsActive();
}

void cSceneUpdateBlockingWidget::CreatePopup()
{
    MakePopup(tr("Scene Update"), tr("Control is unavailable.\nRemote Scene Update in progress."), true);
}

void cSceneUpdateBlockingWidget::RemoteUpdateStatusChangedSlot()
{
    cSceneManagerIntermediateClient* client = UpdateSceneClient();
    mRemoteUpdateRunning = client != nullptr && Running(client->GetRemoteSceneUpdateMode());
    UpdateBlockingIsActive();
}

void cSceneUpdateBlockingWidget::LocalUpdateStatusChangedSlot()
{
    cSceneManagerIntermediateClient* client = UpdateSceneClient();
    mLocalUpdateRunning = client != nullptr && Running(client->GetLocalSceneUpdateMode());
    UpdateBlockingIsActive();
}

void cSceneUpdateBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    UpdateBlockingIsActive();
}

void cSceneUpdateBlockingWidget::UpdateBlockingIsActive()
{
    const bool formHasNoUpdate = mForm.isNull() || mForm->GetSceneUpdateMode() == SCENE_UPDATE_MODE_NONE;
    mBlocking = mEnabled && (mRemoteUpdateRunning || (mLocalUpdateRunning && formHasNoUpdate));
    SetBlockingEnabled(mBlocking);
}

#include "moc_SceneUpdateBlockingWidget.cpp"
#include "moc_ScenesUpdateFormBase.cpp"
