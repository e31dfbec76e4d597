#pragma once

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/BlockingWidget.h"

class cScenesUpdateFormBase;

// Blocks while the console is in scene preview mode; without a scene client preview is off. Its
// popup is always on the form's local layer.
class cScenePreviewBlockingWidget : public cBlockingWidget
{
    Q_OBJECT

public:
    explicit cScenePreviewBlockingWidget(cFormBase* form);
    cScenePreviewBlockingWidget(QWidget* covered, cFormBase* form);

    bool IsBlocking() const override;
    void CreatePopup() override;

    void Init();
    void SetEnabled(bool enabled);
    void UpdateBlockingEnabled();

public Q_SLOTS:
    void PreviewModeStatusChangedSlot(bool PreviewMode);

private:
    bool mPreviewMode = false;
    bool mEnabled = true;
};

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
