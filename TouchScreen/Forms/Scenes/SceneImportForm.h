#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <QPointer>

class cSceneImportManagerClient;

// The Scenes page's "Import" tab: scenes taken over from another show through the scene import
// client. So far the tab's name, and the client it will work through.
class cSceneImportForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cSceneImportForm(const cControlData& controlData, cSceneImportManagerClient* client, QWidget* parent);

    cSceneImportManagerClient* GetClient() const;

private:
    QPointer<cSceneImportManagerClient> mClient;
};
