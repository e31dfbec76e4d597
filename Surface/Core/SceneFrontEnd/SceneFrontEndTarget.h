#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

class cScene;
class cStageBoxScene;
class cSurfaceScene;

// What the scene front end asks of one side's scene-data object: its cached headers and last
// recalled scene, whether a request that waits for an answer is out, and the requests themselves.
// The side reports back through the front end's cSceneManagerIntermediateDataParent operations,
// naming its eSceneDataTarget. cSceneFrontEndDataTarget puts a data object behind it.
class cSceneFrontEndTarget
{
public:
    virtual ~cSceneFrontEndTarget() = default;

    // False (and empty names) for numbers above the user scenes.
    virtual bool GetSceneExistsWithData(UWORD scene) const = 0;
    virtual bool GetSceneLocked(UWORD scene) const = 0;
    virtual QString GetSceneName(UWORD scene) const = 0;
    virtual bool IsIdle() const = 0;
    // This side's last recalled scene for the current role, 0xFFFF when none.
    virtual UWORD GetLastSceneRecalled() const = 0;
    virtual void SetRoleNumber(UBYTE role) = 0;

    virtual void Recall(UWORD scene) = 0;
    virtual void SceneStoreAll(UWORD scene) = 0;
    virtual void DeleteScene(UWORD scene) = 0;
    virtual void UndoRecall() = 0;
    virtual void Copy(UWORD scene) = 0;
    virtual void Paste(UWORD scene) = 0;
    virtual void ResetLastSceneRecalled() = 0;
    virtual void ResetUndoSceneNumber() = 0;
    // The rack's cross-fade time follows the current scene; the surface has none.
    virtual void UpdateCrossfadeTime(UWORD scene) = 0;

    // Whole scenes, for the show archiver and scene import: a fetch ends in SceneReceived (the
    // scene is then GetWorkingScene) or GetSceneFailed; a set in SceneSet or SetSceneFailed.
    // False when the side refused it, as a refused set.
    virtual bool PostGetScene(UWORD scene) = 0;
    virtual const cScene& GetWorkingScene() const = 0;
    // Sets this side's half of an imported scene. False when the side refused it (busy, or its
    // scene manager not found): it then reports SideReadyForScene once it may be asked again.
    virtual bool SetScene(UWORD scene, const cStageBoxScene& rackHalf, const cSurfaceScene& surfaceHalf) = 0;
    // Empties a user scene slot for a show that holds no scene there: the slot's file goes, and a
    // slot without one reads as an empty scene, so nothing is written. Ends, and is refused, as a
    // set is.
    virtual bool EmptyScene(UWORD scene) = 0;
};
