#pragma once

#include "QRVCommon/SceneManager.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

#include <memory>

class cStageBoxSceneHost;

// The rack's scene copies, made before the scene manager that refers to them.
struct sStageBoxSceneManagerScenes
{
    static constexpr int kNumberOfUndoScenes = 5;

    cStageBoxScene mScene;
    cStageBoxScene mUploadScene;
    cStageBoxScene mUndoScenes[kNumberOfUndoScenes];
    cStageBoxScene mUpdateBaseScene;
    cStageBoxScene mPreviewScene;
};

// "StageBox Scene Manager": the rack side's scene manager. A store asks every rack object of
// the rack's list for its status record; a recall first lets every unit know whether it is safed
// (through the rack root), then sends "Channel Ganging" its record, waits until the system
// builder has made the gang links, and sends every record in stored order. Preview mode takes
// the rack hardware offline while scenes are tried. Each role keeps its own last, previous and
// undo scene.
class cQRVStageBoxSceneManager : private sStageBoxSceneManagerScenes, public cSceneManager
{
public:
    static constexpr UWORD kHandleCacheSize = 4251;
    static constexpr UWORD kLastSceneRecalledParameter = 0x100D;
    static constexpr UWORD kCopyFilterStartedParameter = 0x1015;
    static constexpr UWORD kCopyFilterProgressParameter = 0x1016;
    static constexpr UWORD kCopyFilterCompleteParameter = 0x1017;
    static constexpr UWORD kOtherSideRecalledParameter = 0x101D;
    static constexpr UBYTE kNumberOfRecallFilterMessages = 8;
    // How many ticks of 20 ms a recall waits for the system builder after "Channel Ganging": a
    // link to an object that does not exist would keep the builder busy for ever.
    static constexpr int kDefaultGangingWaitTicks = 250;
    // Every object of the rack's list is on this unit and answers a store within one delivery
    // pass, so a few ticks are plenty.
    static constexpr int kDefaultObjectAnswerTicks = 5;

    // host is the rack root; storage is the rack side's scene store.
    cQRVStageBoxSceneManager(const char* name, cStageBoxSceneHost& host, cSceneStorageManagerBase& storage);
    ~cQRVStageBoxSceneManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The rack identity's calls: the handle cache is emptied on every new mixer configuration;
    // has-filters of every scene is recomputed unless the change says not to.
    void NewMixerConfiguration(bool skipSceneUpdate);
    void NewInputStereoConfiguration();

    // The scope of the manual update under way, handed to the audio core at start-up.
    const cStageBoxSceneSafesOrRecallFilter& GetUpdateFilters() const { return mUpdateFilters; }
    UWORD GetLastSceneNumberRecalledOfRole(UBYTE role) const { return GetLastSceneNumberRecalled(role); }
    UWORD GetPreviousSceneNumberRecalled(UBYTE role) const;
    UBYTE GetCurrentRole() const { return mCurrentRole; }
    const cStageBoxScene& GetWorkingScene() const { return mScene; }
    void SetGangingWaitLimit(int ticks) { mGangingWaitLimit = ticks; }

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
    UBYTE GetNumberOfRecallFilterMessages() const override { return kNumberOfRecallFilterMessages; }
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
    void RemoveEmbeddedSceneRecall(const cKVNetMessage& message) override;
    void ContinuePreRecallRequest(const cKVNetMessage& message) override;
    void StoreUpdateSceneBase(UBYTE role) override;
    void ApplyManualScopeSceneUpdate(const cKVNetMessage& message, int position) override;
    void CopyRecallFilters(UWORD source, const std::deque<UWORD>& targets) override;
    void SaveStoredSceneHeader(UWORD scene, const cSceneHeader& header) override;
    void StoreLastSceneNumberRecalled(const cKVNetMessage& message) override;
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene) override;
    UWORD GetLastSceneNumberRecalled(UBYTE role) const override;
    UWORD GetLastSceneNumberRecalled() const override;
    UBYTE GetLastRecalledRoleID() const override { return mCurrentRole; }
    void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene) override;
    UWORD GetLastEmbeddedSceneNumberRecalled(UBYTE role) const override;
    UWORD GetLastEmbeddedSceneNumberRecalled() const override { return mLastEmbeddedSceneRecalled[mEmbeddedRole]; }
    UBYTE GetLastEmbeddedRecalledRoleID() const override { return mEmbeddedRole; }
    void SetCrossFadeTimeInFrames(UWORD frames) override;
    void SetUndoScene(UBYTE role) override;
    bool DoPreRecallWork() override;
    void LogRecallScene(UWORD scene) override;
    void LogSceneDelete(UWORD scene) override;

private:
    // A scene as stored, or the working scene when it is that one.
    void LoadSceneInto(UWORD scene, cStageBoxScene& target);
    void SendWholeScene(const cStageBoxScene& scene, UWORD connectionId, UWORD handle, UWORD method);
    void WriteFilterPart(const cStageBoxSceneSafesOrRecallFilter& filter, UBYTE part, cKVNetMessage& message) const;
    static bool ReadFilterPart(cStageBoxSceneSafesOrRecallFilter& filter, UBYTE part, const cKVNetMessage& message);
    // has-filters of the scene against the present configurations; true when it changed.
    bool UpdateHasFilters(cStageBoxScene& scene) const;
    void UpdateSceneHasFilters();
    void InformLastSceneRecalled(UWORD scene, UBYTE role, bool withRole);
    void InformCopyProgress(UWORD parameter, int progress);
    void PostContinuePreRecall();
    static sMixerConfigurationSettings CurrentMixerConfiguration();

    cStageBoxSceneHost& mHost;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilters;
    cStageBoxSceneSafesOrRecallFilter mScopeFilters;

    UWORD mLastSceneRecalled[kNumberOfRoles];
    UWORD mPreviousSceneRecalled[kNumberOfRoles];
    UWORD mLastEmbeddedSceneRecalled[kNumberOfRoles];
    UBYTE mCurrentRole = 0;
    UBYTE mEmbeddedRole = 0;
    UBYTE mUndoRole = 0;

    // The recall's wait for the system builder after "Channel Ganging".
    bool mWaitingForBuilder = false;
    bool mGangingDone = false;
    int mGangingWaitTicks = 0;
    int mGangingWaitLimit = kDefaultGangingWaitTicks;

    UBYTE mSetFilterIndex = 0;
    UWORD mSetFilterScene = 0xFFFF;
    // The scenes the apply request named, to tell a scope whose scenes were all refused.
    int mScopeScenesAsked = 0;
    UWORD mCurrentSettingsConnectionId = 0xFFFF;
    UWORD mCurrentSettingsHandle = 0xFFFF;
};
