#pragma once

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/BlockingWidget.h"

#include <QPointer>

class cScenesUpdateFormBase;

// Covers the scene update form while another unit's scene update runs, and while a local one
// runs that this form did not start (its own mode is none). Without a scene client no update runs.
class cSceneUpdateBlockingWidget : public cBlockingWidget
{
    Q_OBJECT

public:
    explicit cSceneUpdateBlockingWidget(cScenesUpdateFormBase* form);

    bool IsBlocking() const override { return mBlocking; }
    void CreatePopup() override;

    void Init();
    void SetEnabled(bool enabled);
    void UpdateBlockingIsActive();

public Q_SLOTS:
    void RemoteUpdateStatusChangedSlot();
    void LocalUpdateStatusChangedSlot();

private:
    static bool Running(eSceneUpdateMode mode) { return mode != SCENE_UPDATE_MODE_NONE; }

    bool mRemoteUpdateRunning = false;
    bool mLocalUpdateRunning = false;
    bool mEnabled = true;
    bool mBlocking = false;
    QPointer<cScenesUpdateFormBase> mForm;
};
