#include "QRVQtGUIComponents/ScenePreviewBlockingWidget.h"

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"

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
    cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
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

#include "moc_ScenePreviewBlockingWidget.cpp"
