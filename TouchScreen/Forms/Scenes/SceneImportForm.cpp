#include "TouchScreen/Forms/Scenes/SceneImportForm.h"

#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"

cSceneImportForm::cSceneImportForm(const cControlData& controlData, cSceneImportManagerClient* client,
                                   QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Import"), controlData, parent)
    , mClient(client)
{
    setObjectName(QStringLiteral("SceneImportForm"));
}

cSceneImportManagerClient* cSceneImportForm::GetClient() const
{
    return mClient;
}

#include "moc_SceneImportForm.cpp"
