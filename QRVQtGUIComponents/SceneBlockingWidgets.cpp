#include "QRVQtGUIComponents/SceneBlockingWidgets.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ScenesUpdateFormBase.h"

namespace {

cSceneManagerIntermediateClient* SceneClient()
{
    return cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
}

} // namespace

cScenePreviewBlockingWidget::cScenePreviewBlockingWidget(cFormBase* form)
    : cScenePreviewBlockingWidget(form, form)
{
}

cScenePreviewBlockingWidget::cScenePreviewBlockingWidget(QWidget* covered, cFormBase* form)
    : cBlockingWidget(covered, form, true)
{
    Init();
}

void cScenePreviewBlockingWidget::Init()
{
    setObjectName(QStringLiteral("ScenePreviewBlockingWidget"));
    mEnabled = true;
    cSceneManagerIntermediateClient* client = SceneClient();
    mPreviewMode = client != nullptr && client->GetPreviewMode();
    if (client != nullptr)
        connect(client, &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
                &cScenePreviewBlockingWidget::PreviewModeStatusChangedSlot, Qt::UniqueConnection);
    UpdateBlockingEnabled();
}

bool cScenePreviewBlockingWidget::IsBlocking() const
{
    return mPreviewMode && mEnabled;
}

void cScenePreviewBlockingWidget::CreatePopup()
{
    MakePopup(tr("Scene Preview"), tr("Control is unavailable while in Scene Preview Mode"), true);
}

void cScenePreviewBlockingWidget::PreviewModeStatusChangedSlot(bool PreviewMode)
{
    mPreviewMode = PreviewMode;
    UpdateBlockingEnabled();
}

void cScenePreviewBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    UpdateBlockingEnabled();
}

void cScenePreviewBlockingWidget::UpdateBlockingEnabled()
{
    SetBlockingEnabled(mEnabled && mPreviewMode);
}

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
    cSceneManagerIntermediateClient* client = SceneClient();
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
    cSceneManagerIntermediateClient* client = SceneClient();
    mRemoteUpdateRunning = client != nullptr && Running(client->GetRemoteSceneUpdateMode());
    UpdateBlockingIsActive();
}

void cSceneUpdateBlockingWidget::LocalUpdateStatusChangedSlot()
{
    cSceneManagerIntermediateClient* client = SceneClient();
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
