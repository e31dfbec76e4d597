#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/SceneManager.h"

// Which side's scene manager a front-end data object talks to.
enum eSceneDataTarget : UBYTE {
    SCENE_DATA_TARGET_STAGEBOX = 0,
    SCENE_DATA_TARGET_SURFACE = 1,
};

// What a scene front end hears from its data objects. Every report that names a target gets the
// reporting object's target first, so one owner can serve both sides. Only GetCurrentSceneNumber
// must be answered; the rest do nothing unless the owner wants them.
class cSceneManagerIntermediateDataParent
{
public:
    virtual void SceneHeaderChanged(eSceneDataTarget target, UWORD scene) {}
    virtual void SceneRecalled(eSceneDataTarget target, UWORD scene) {}
    virtual void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) {}
    virtual void SceneStored(eSceneDataTarget target, UWORD scene) {}
    virtual void SceneReceived(eSceneDataTarget target) {}
    virtual void GetSceneFailed(eSceneDataTarget target) {}
    virtual void SceneSet(eSceneDataTarget target) {}
    virtual void SetSceneFailed(eSceneDataTarget target) {}
    virtual void ScenesUpdated(eSceneDataTarget target) {}
    virtual void LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene) {}
    virtual void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) {}
    virtual void GotAllHeaders(eSceneDataTarget target) {}
    virtual void AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count) {}
    virtual void PreviewModeStatusChanged(eSceneDataTarget target, bool on) {}
    virtual void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) {}
    virtual void StageBoxCopyFilterStarted() {}
    virtual void StageBoxCopyFilterProgressUpdated(UBYTE progress) {}
    virtual void StageBoxCopyFilterComplete() {}
    virtual void SurfaceCopyFilterStarted() {}
    virtual void SurfaceCopyFilterProgressUpdated(UBYTE progress) {}
    virtual void SurfaceCopyFilterComplete() {}
    // The scene number of the owner's current scene, 0xFFFF when there is none.
    virtual UWORD GetCurrentSceneNumber() = 0;
    // The scene manager refused to store the scene. Told, so that a refused store reaches the
    // person: without it the store ended in silence while the scene display named the scene as
    // if it had been stored.
    virtual void SceneStoreFailed(eSceneDataTarget target, UWORD scene) {}
    // A scene fetch, set or emptying that the side refused while it was busy (fetching headers
    // the scene manager said had changed, say) may now be asked again: without it a show store
    // or recall waited for an answer to a request that was never sent.
    virtual void SideReadyForScene(eSceneDataTarget target) {}

protected:
    // Owners are never deleted through this interface.
    ~cSceneManagerIntermediateDataParent() = default;
};
