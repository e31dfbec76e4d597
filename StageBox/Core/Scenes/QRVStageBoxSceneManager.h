#pragma once

#include "QRVCommon/SceneManagerOf.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

#include <memory>

class cStageBoxSceneHost;

// "StageBox Scene Manager": the rack side's scene manager. A store asks every rack object of
// the rack's list for its status record; a recall first lets every unit know whether it is safed
// (through the rack root), then sends "Channel Ganging" its record, waits until the system
// builder has made the gang links, and sends every record in stored order. Preview mode takes
// the rack hardware offline while scenes are tried. Each role keeps its own last, previous and
// undo scene.
class cQRVStageBoxSceneManager : public cSceneManagerOf<cStageBoxScene>
{
public:
    static constexpr UWORD kHandleCacheSize = 4251;
    static constexpr UBYTE kNumberOfRecallFilterMessages = 8;
    // How many ticks of 20 ms a recall waits for the system builder after "Channel Ganging": a
    // link to an object that does not exist would keep the builder busy for ever.
    static constexpr int kDefaultGangingWaitTicks = 250;
    static constexpr int kNumberOfUndoScenes = 5;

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

    UWORD GetLastSceneNumberRecalledOfRole(UBYTE role) const { return GetLastSceneNumberRecalled(role); }
    UWORD GetPreviousSceneNumberRecalled(UBYTE role) const;
    UBYTE GetCurrentRole() const { return mCurrentRole; }
    void SetGangingWaitLimit(int ticks) { mGangingWaitLimit = ticks; }

protected:
    // Also while a pre-recall waits for the system builder.
    bool HasTickWork() const override;
    // Each role undoes into its own scene.
    cStageBoxScene& UndoScene() override { return mUndoScenes[mUndoRole]; }
    // The input, mix, FX, FX send, FX return, DCA and other filters, then the mixer
    // configuration they were set for.
    void WriteRecallFilterMessage(const cStageBoxSceneSafesOrRecallFilter& filter, UBYTE index) override;
    bool ReadRecallFilterMessage(cStageBoxSceneSafesOrRecallFilter& filter, UBYTE index,
                                 const cKVNetMessage& message) const override;
    // Against the present mixer and input configurations.
    bool AreAnyRecallFiltersSet(const cStageBoxSceneSafesOrRecallFilter& filter) const override;
    UWORD& LastSceneRecalled(UBYTE role) override { return mLastSceneRecalled[role < kNumberOfRoles ? role : 0]; }
    void SetHardwarePreviewMode(bool on) override;
    void FitRecallFilter(cStageBoxSceneSafesOrRecallFilter& filter) const override;
    // A pasted scene keeps the target's name and description and none of its embedded recalls.
    void PreparePastedScene(UWORD target, cStageBoxScene& pasted) override;
    void TakePastedWorkingScene(const cStageBoxScene& pasted) override { mScene = pasted; }

    void AddAllObjectsToSceneQueue(const sSceneObjectInfo& item) override;
    void SetRecallFilters(UBYTE role) override;
    UBYTE GetNumberOfRecallFilterMessages() const override { return kNumberOfRecallFilterMessages; }
    void SceneSetRecallFilters(const cKVNetMessage& message) override;
    void UndoSceneRecall(const cKVNetMessage& message) override;
    void ResetUndoSceneNumber(const cKVNetMessage& message) override;
    void RemoveEmbeddedSceneRecall(const cKVNetMessage& message) override;
    void SceneSetName(UWORD scene, const char* name) override;
    void SceneSetDescription(UWORD scene, const char* description) override;
    void SceneSetLocked(UWORD scene, bool locked) override;
    void SceneSetCrossFadeTime(UWORD scene, UWORD crossFadeTime) override;
    void ContinuePreRecallRequest(const cKVNetMessage& message) override;
    void ApplyManualScopeSceneUpdate(const cKVNetMessage& message, int position) override;
    void StoreLastSceneNumberRecalled(const cKVNetMessage& message) override;
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene) override;
    void ReplaceWaitingSceneNumberRecalled(UBYTE role, UWORD scene) override;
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

private:
    // has-filters of every stored scene against the present configurations.
    void UpdateSceneHasFilters();
    void PostContinuePreRecall();
    // Queues the objects the update filters select for every scene of the update list; false
    // when nothing was queued. anySkipped: a scene asked for was locked or never stored.
    bool ManualScopeSceneUpdate(bool& anySkipped);
    static sMixerConfigurationSettings CurrentMixerConfiguration();

    cStageBoxSceneHost& mHost;
    cStageBoxScene mUndoScenes[kNumberOfUndoScenes];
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
};
