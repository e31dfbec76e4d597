#pragma once

#include <QObject>

// How a scene update applies: to the manual scope, to the automatic scope, or not at all.
enum eSceneUpdateMode : int
{
    SCENE_UPDATE_MODE_MANUAL = 0,
    SCENE_UPDATE_MODE_AUTOMATIC = 1,
    SCENE_UPDATE_MODE_NONE = 2,
};

// The UI's scene client as the touch screen's forms see it so far: whether scene preview mode is
// on, and the scene-update modes of this surface (local) and of the rack (remote), each change
// reported by its signal. Set on the main thread.
class cSceneManagerIntermediateClient : public QObject
{
    Q_OBJECT

public:
    explicit cSceneManagerIntermediateClient(QObject* parent = nullptr);

    bool GetPreviewMode() const { return mPreviewMode; }
    eSceneUpdateMode GetLocalSceneUpdateMode() const { return mLocalMode; }
    eSceneUpdateMode GetRemoteSceneUpdateMode() const { return mRemoteMode; }

    // Each reports a change only.
    void SetPreviewMode(bool on);
    void SetLocalSceneUpdateMode(eSceneUpdateMode mode);
    void SetRemoteSceneUpdateMode(eSceneUpdateMode mode);

Q_SIGNALS:
    void PreviewModeStatusChangedSignal(bool PreviewMode);
    void LocalSceneUpdateStatusChangedSignal();
    void RemoteSceneUpdateStatusChangedSignal();

private:
    bool mPreviewMode = false;
    eSceneUpdateMode mLocalMode = SCENE_UPDATE_MODE_NONE;
    eSceneUpdateMode mRemoteMode = SCENE_UPDATE_MODE_NONE;
};
