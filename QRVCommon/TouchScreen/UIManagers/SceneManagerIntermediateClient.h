#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QMap>
#include <QObject>
#include <QString>

// How a scene update applies: to the manual scope, to the automatic scope, or not at all.
enum eSceneUpdateMode : int
{
    SCENE_UPDATE_MODE_MANUAL = 0,
    SCENE_UPDATE_MODE_AUTOMATIC = 1,
    SCENE_UPDATE_MODE_NONE = 2,
};

// The UI's client of the scene manager: the current, next ("go") and last recalled scene numbers
// and the scenes' names; whether scene preview mode is on, and the scene-update modes of this
// surface (local) and of the rack (remote), each change reported by its signal. Set on the main
// thread.
class cSceneManagerIntermediateClient : public QObject
{
    Q_OBJECT

public:
    static constexpr UWORD kNoScene = 0xFFFF;

    explicit cSceneManagerIntermediateClient(QObject* parent = nullptr);

    UWORD GetCurrentSceneNumber() const { return mCurrent; }
    UWORD GetGoSceneNumber() const { return mGo; }
    UWORD GetLastSceneRecalled() const { return mLastRecalled; }
    // Empty for a scene without a name.
    QString GetSceneName(UWORD scene) const { return mNames.value(scene); }

    void SetSceneIndexes(UWORD current, UWORD go);
    void SetSceneName(UWORD scene, const QString& name);
    void SetLastSceneRecalled(UWORD scene);

    bool GetPreviewMode() const { return mPreviewMode; }
    eSceneUpdateMode GetLocalSceneUpdateMode() const { return mLocalMode; }
    eSceneUpdateMode GetRemoteSceneUpdateMode() const { return mRemoteMode; }

    // Each reports a change only.
    void SetPreviewMode(bool on);
    void SetLocalSceneUpdateMode(eSceneUpdateMode mode);
    void SetRemoteSceneUpdateMode(eSceneUpdateMode mode);

Q_SIGNALS:
    // previous current, current, previous go, go.
    void SceneIndexesChanged(UWORD PreviousCurrent, UWORD Current, UWORD PreviousGo, UWORD Go);
    void SceneHeaderChanged(UWORD Scene);
    void LastRecalledSceneNumberChanged(UWORD Scene);
    void PreviewModeStatusChangedSignal(bool PreviewMode);
    void LocalSceneUpdateStatusChangedSignal();
    void RemoteSceneUpdateStatusChangedSignal();

private:
    UWORD mCurrent = 0;
    UWORD mGo = 0;
    UWORD mLastRecalled = kNoScene;
    QMap<UWORD, QString> mNames;
    bool mPreviewMode = false;
    eSceneUpdateMode mLocalMode = SCENE_UPDATE_MODE_NONE;
    eSceneUpdateMode mRemoteMode = SCENE_UPDATE_MODE_NONE;
};
