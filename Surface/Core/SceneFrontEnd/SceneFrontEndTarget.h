#pragma once

#include "KVNet/Core/KVTypes.h"

#include <string>

class cSceneFrontEndTargetListener;

// One side's scene manager as the scene front end drives it: a cache of that side's scene
// headers and last recalled scene, and the requests the front end sends it. Implementations
// report back through the listener with their side number.
class cSceneFrontEndTarget
{
public:
    enum eSide : UBYTE { SIDE_STAGEBOX = 0, SIDE_SURFACE = 1 };

    virtual ~cSceneFrontEndTarget() = default;

    virtual void SetListener(cSceneFrontEndTargetListener* listener) = 0;

    // False (and empty names) for numbers above the user scenes.
    virtual bool GetSceneExistsWithData(UWORD scene) const = 0;
    virtual bool GetSceneLocked(UWORD scene) const = 0;
    virtual std::string GetSceneName(UWORD scene) const = 0;
    // True when no request that waits for an answer is out.
    virtual bool IsIdle() const = 0;
    // This side's last recalled scene for the current role, 0xFFFF when none.
    virtual UWORD GetLastRecalledSceneNumber() const = 0;
    virtual void SetRole(UBYTE role) = 0;

    virtual void Recall(UWORD scene) = 0;
    virtual void SceneStoreAll(UWORD scene) = 0;
    virtual void DeleteScene(UWORD scene) = 0;
    virtual void UndoRecall() = 0;
    virtual void Copy(UWORD scene) = 0;
    virtual void Paste(UWORD scene) = 0;
    virtual void ResetLastSceneRecalled() = 0;
    virtual void ResetUndoSceneNumber() = 0;
    // The rack's cross-fade time follows the current scene; the surface has none.
    virtual void UpdateCrossfadeTime(UWORD scene) {}
};

// What a side reports to the scene front end.
class cSceneFrontEndTargetListener
{
public:
    virtual void SceneRecalled(UBYTE side, UWORD scene) = 0;
    virtual void SceneStored(UBYTE side, UWORD scene) = 0;
    // The scene manager refused a store.
    virtual void SceneStoreFailed(UBYTE side, UWORD scene) = 0;
    virtual void LastRecalledEmbeddedSceneNumberChanged(UBYTE side, UWORD scene) = 0;
    virtual void AddingObjectBusyStatusChanged(UBYTE side, ULONG count) = 0;
    // Scope 0 manual, 1 automatic, 2 none.
    virtual void SceneUpdateStatusChanged(UBYTE side, UBYTE scope) = 0;
    // The scene number at the front end's current position, 0xFFFF when none.
    virtual UWORD GetCurrentSceneNumber() const = 0;

protected:
    ~cSceneFrontEndTargetListener() = default;
};
