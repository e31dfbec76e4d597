#pragma once

#include "QRVCommon/SceneManagerOf.h"
#include "QRVCommon/SurfaceScene.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

class cSurfaceSceneHost;

// "Surface Scene Manager": the surface side's scene manager. A scene holds the surface's own
// objects (banks, MIDI strips, soft controls, its sockets, remote controllers and option cards)
// with the surface's recall filter. It is linked both ways to the rack's scene manager on the
// recall parameters, so a recall on either side reaches the other; it keeps no names, locks or
// cross-fades of its own, which are the rack's. Preview takes the surface hardware offline.
class cQRVSurfaceSceneManager : public cSceneManagerOf<cSurfaceScene>
{
public:
    static constexpr UWORD kHandleCacheSize = 688;
    static constexpr UWORD kRoleSceneRecallParameter = 0x1018; // + role 0 to 4, not forwarded

    cQRVSurfaceSceneManager(const char* name, cSceneStorageManagerBase& storage, cSurfaceSceneHost& host);
    ~cQRVSurfaceSceneManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Sends the recall filter of a scene (as stored, or the working scene's) to one object, with
    // the method that object expects.
    void SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, UWORD scene);
    UWORD GetUndoSceneNumber() const { return mUndoSceneNumber; }

protected:
    cSurfaceScene& UndoScene() override { return mUndoScene; }
    void WriteRecallFilterMessage(const cSurfaceSceneSafesOrRecallFilter& filter, UBYTE index) override;
    bool ReadRecallFilterMessage(cSurfaceSceneSafesOrRecallFilter& filter, UBYTE index,
                                 const cKVNetMessage& message) const override;
    bool AreAnyRecallFiltersSet(const cSurfaceSceneSafesOrRecallFilter& filter) const override
    {
        return filter.AreAnyFiltersSet();
    }
    // One last recall whatever the role: roles are the rack's concern, so the base of the
    // surface's manual update is its own last recall.
    UWORD& LastSceneRecalled(UBYTE) override { return mLastSceneRecalled; }
    void SetHardwarePreviewMode(bool on) override;

    void AddAllObjectsToSceneQueue(const sSceneObjectInfo& item) override;
    void SetRecallFilters(UBYTE role) override;
    UBYTE GetNumberOfRecallFilterMessages() const override { return 1; }
    void SceneSetRecallFilters(const cKVNetMessage& message) override;
    void UndoSceneRecall(const cKVNetMessage& message) override;
    void ResetUndoSceneNumber(const cKVNetMessage& message) override;
    void ApplyManualScopeSceneUpdate(const cKVNetMessage& message, int position) override;
    void StoreLastSceneNumberRecalled(const cKVNetMessage& message) override;
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene) override;
    UWORD GetLastSceneNumberRecalled(UBYTE role) const override { return mLastSceneRecalled; }
    UWORD GetLastSceneNumberRecalled() const override { return mLastSceneRecalled; }
    UBYTE GetLastRecalledRoleID() const override { return 0; }
    void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene) override { mLastEmbeddedSceneRecalled = scene; }
    UWORD GetLastEmbeddedSceneNumberRecalled(UBYTE role) const override { return mLastEmbeddedSceneRecalled; }
    UWORD GetLastEmbeddedSceneNumberRecalled() const override { return mLastEmbeddedSceneRecalled; }
    UBYTE GetLastEmbeddedRecalledRoleID() const override { return 0; }
    bool RoleCanRecallScene(UBYTE role) const override;
    void EditorSceneRecallInformOthers(UWORD scene, UBYTE role) override;
    // The surface keeps no scene texts, locks or cross-fades of its own: each traces and changes
    // nothing, while the request is answered and reported like on any side.
    void SceneSetName(UWORD scene, const char* name) override;
    void SceneSetDescription(UWORD scene, const char* description) override;
    void SceneSetLocked(UWORD scene, bool locked) override;
    void SceneSetCrossFadeTime(UWORD scene, UWORD crossFadeTime) override;

private:
    // Queues the objects the update filter selects for each of the scenes; false when nothing
    // was queued.
    bool ManualScopeSceneUpdate(const std::deque<UWORD>& scenes);

    cSurfaceSceneHost& mHost;
    cSurfaceScene mUndoScene;
    UWORD mUndoSceneNumber = 0xFFFF;
    UWORD mLastSceneRecalled = 0xFFFF;
    UWORD mLastEmbeddedSceneRecalled = 0xFFFF;
};
