#pragma once

#include "QRVCommon/SceneManager.h"
#include "QRVCommon/SurfaceScene.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

class cSurfaceSceneHost;

// The surface's scene copies, made before the scene manager that refers to them.
struct sSurfaceSceneManagerScenes
{
    cSurfaceScene mScene;
    cSurfaceScene mUndoScene;
    cSurfaceScene mUploadScene;
    cSurfaceScene mUpdateBaseScene;
    cSurfaceScene mPreviewScene;
};

// "Surface Scene Manager": the surface side's scene manager. A scene holds the surface's own
// objects (banks, MIDI strips, soft controls, its sockets, remote controllers and option cards)
// with the surface's recall filter. It is linked both ways to the rack's scene manager on the
// recall parameters, so a recall on either side reaches the other; it keeps no names, locks or
// cross-fades of its own, which are the rack's. Preview takes the surface hardware offline.
class cQRVSurfaceSceneManager : private sSurfaceSceneManagerScenes, public cSceneManager
{
public:
    static constexpr UWORD kHandleCacheSize = 688;
    static constexpr UWORD kCopyFilterStartedParameter = 0x1015;
    static constexpr UWORD kCopyFilterProgressParameter = 0x1016;
    static constexpr UWORD kCopyFilterCompleteParameter = 0x1017;
    static constexpr UWORD kRoleSceneRecallParameter = 0x1018; // + role 0 to 4, not forwarded
    static constexpr UWORD kOtherSideRecalledParameter = 0x101D;
    // Every object of a surface scene is on this unit and answers a store within one delivery
    // pass, so a few ticks are plenty.
    static constexpr int kDefaultObjectAnswerTicks = 5;

    cQRVSurfaceSceneManager(const char* name, cSceneStorageManagerBase& storage, cSurfaceSceneHost& host);
    ~cQRVSurfaceSceneManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Sends the recall filter of a scene (as stored, or the working scene's) to one object, with
    // the method that object expects.
    void SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, UWORD scene);
    UWORD GetUndoSceneNumber() const { return mUndoSceneNumber; }
    const cSurfaceScene& GetWorkingScene() const { return mScene; }
    const cSurfaceSceneSafesOrRecallFilter& GetUpdateFilters() const { return mUpdateFilters; }

protected:
    void AddAllObjectsToSceneQueue(const sSceneObjectInfo& item) override;
    void SetRecallFilters(UBYTE role) override;
    void SavemScene() override;
    void ResetmScene() override;
    void LoadmScene(UWORD scene) override;
    void CopymSceneToUndoScene() override;
    void CopymSceneToUpdateScene() override;
    void CopymSceneToPreviewScene() override;
    void SavemUploadScene(UWORD scene) override;
    void SendCurrentSettings() override;
    UBYTE GetNumberOfRecallFilterMessages() const override { return 1; }
    bool ExtractSceneRecallFilters(const cKVNetMessage& message, UBYTE index) override;
    void DownloadSceneData(UWORD scene, cSceneData& data) override;
    const cSceneData& GetSceneUpdateBaseData() const override { return mUpdateBaseScene.mData; }
    void SceneDownload(const cKVNetMessage& message) override;
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) override;
    void CopyScene(const cKVNetMessage& message) override;
    void PasteScene(const cKVNetMessage& message) override;
    void SceneGetRecallFilters(const cKVNetMessage& message) override;
    void SceneSetRecallFilters(const cKVNetMessage& message) override;
    void UndoSceneRecall(const cKVNetMessage& message) override;
    void ResetUndoSceneNumber(const cKVNetMessage& message) override;
    void SetPreviewModeStatus(const cKVNetMessage* message) override;
    void StoreUpdateSceneBase(UBYTE role) override;
    void ApplyManualScopeSceneUpdate(const cKVNetMessage& message, int position) override;
    void CopyRecallFilters(UWORD source, const std::deque<UWORD>& targets) override;
    void SaveStoredSceneHeader(UWORD scene, const cSceneHeader& header) override;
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
    void LogRecallScene(UWORD scene) override;
    void LogSceneDelete(UWORD scene) override;

private:
    // The requests on a scene's texts, lock and cross-fade, which the surface answers and
    // reports like any side but does not keep.
    void SceneHeaderRequestNotKept(const cKVNetMessage& message);
    // A scene as stored, or the working scene when it is that one.
    void LoadSceneInto(UWORD scene, cSurfaceScene& target);
    void SendWholeScene(const cSurfaceScene& scene, UWORD connectionId, UWORD handle, UWORD method);
    void WriteFilterMessage(const cSurfaceSceneSafesOrRecallFilter& filter);
    void InformLastSceneRecalled(UWORD scene, const UBYTE* role);
    void InformCopyProgress(UWORD parameter, int progress);

    cSurfaceSceneHost& mHost;
    cSurfaceSceneSafesOrRecallFilter mUpdateFilters;
    UWORD mUndoSceneNumber = 0xFFFF;
    UWORD mLastSceneRecalled = 0xFFFF;
    UWORD mLastEmbeddedSceneRecalled = 0xFFFF;
    UWORD mCurrentSettingsConnectionId = 0xFFFF;
    UWORD mCurrentSettingsHandle = 0xFFFF;
};
