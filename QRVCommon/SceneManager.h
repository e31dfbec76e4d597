#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/CrossFadeTime.h"
#include "QRVCommon/SceneObjectInfo.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <functional>

class cScene;
class cSceneData;
class cSceneHeader;
class cSceneStorageManagerBase;

// The scene engine of one console side. It stores scenes by asking every named object of its
// side for its current store, recalls them by sending each stored record back, and transfers
// scenes and records to other objects by message. One scene, the working scene, is loaded at a
// time and switched as requests name other scenes. Requests that would overlap wait: object
// actions in the action queue, recalls in the recall queue, transfers to a remote scene manager
// in the sync queue. Each side supplies its list of objects, its scene copies and its recall
// filters.
//
// Everything runs on the syscall thread; only the scenes-to-sync count is read from elsewhere.
class cSceneManager : public cSeekObject
{
public:
    enum eState : ULONG {
        SMS_IDLE = 0,
        SMS_SEEKING_OBJECT = 1,
        SMS_WAITING_FOR_OBJECT = 2,
        SMS_PRE_RECALL = 3,
        SMS_RECALLING = 4,
        SMS_SYNCING = 5,
        SMS_IDLE_REMOTE_RELEASED = 6,
        SMS_NUMBER_OF_STATES = 7,
    };
    enum eEvent : ULONG {
        SME_FAILED = 0,
        SME_SUCCEEDED = 1,
        SME_ADD_OBJECT = 2,
        SME_REMOVE_OBJECTS = 3,
        SME_RECALL = 4,
        SME_CONTINUE = 5,
        SME_SYNC = 6,
        SME_NUMBER_OF_EVENTS = 7,
    };
    enum eAction : ULONG {
        SMA_NONE = 0,
        SMA_REFUSE = 1,
        SMA_SEND_ACTION_TO_OBJECT = 2,
        SMA_ADD_OBJECT_TO_SCENE = 3,
        SMA_REMOVE_OBJECTS_FROM_SCENE = 5,
        SMA_CHECK_RECALL_QUEUE = 6,
        SMA_PRE_RECALL = 7,
        SMA_START_RECALL = 8,
        SMA_SET_OBJECT_STATUS = 9,
        SMA_OBJECT_NOT_FOUND = 10,
        SMA_SKIP_OBJECT = 11,
        SMA_CHECK_ACTION_QUEUE = 12,
        SMA_SYNC_SCENES = 13,
        SMA_ACTION_REFUSED = 14,
        SMA_ACTION_ACKNOWLEDGED = 15,
    };
    struct sTransition
    {
        ULONG mNextState;
        ULONG mAction;
    };
    static const sTransition FSM[SMS_NUMBER_OF_STATES][SME_NUMBER_OF_EVENTS];

    enum eSceneUpdateScope : UBYTE {
        SCENE_UPDATE_SCOPE_MANUAL = 0,
        SCENE_UPDATE_SCOPE_AUTO = 1,
        SCENE_UPDATE_SCOPE_NONE = 2,
    };
    enum eSceneUpdateMode : UBYTE {
        SCENE_UPDATE_MODE_RELATIVE = 0,
        SCENE_UPDATE_MODE_ABSOLUTE = 1,
        SCENE_UPDATE_MODE_NONE = 2,
    };

    // Requests.
    static constexpr UWORD kAddObjectToScene = 0x100;
    static constexpr UWORD kRemoveObjectFromScene = 0x101;
    static constexpr UWORD kAddAllObjectsToScene = 0x102;
    static constexpr UWORD kSceneDelete = 0x103;
    static constexpr UWORD kSceneHeaderDownload = 0x104;
    static constexpr UWORD kSceneDownload = 0x105;
    static constexpr UWORD kDownloadObjectFromScene = 0x106;
    static constexpr UWORD kSceneUploadStart = 0x107;
    static constexpr UWORD kSceneUpload = 0x108;
    static constexpr UWORD kCopyScene = 0x109;
    static constexpr UWORD kPasteScene = 0x10A;
    static constexpr UWORD kRemoveEmbeddedSceneRecall = 0x10B;
    static constexpr UWORD kSceneSetName = 0x10C;
    static constexpr UWORD kSceneSetDescription = 0x10D;
    static constexpr UWORD kSceneSetLocked = 0x10E;
    static constexpr UWORD kSceneSetCrossfadeTime = 0x10F;
    static constexpr UWORD kSceneGetRecallFilters = 0x110;
    static constexpr UWORD kSceneSetRecallFilters = 0x111;
    static constexpr UWORD kUndoSceneRecall = 0x112;
    static constexpr UWORD kSceneUploadDownloadLoopbackTest = 0x113;
    static constexpr UWORD kContinuePreRecall = 0x114;
    static constexpr UWORD kSetRelativeSceneUpdateMode = 0x115;
    static constexpr UWORD kSetAbsoluteSceneUpdateMode = 0x116;
    static constexpr UWORD kSetManualSceneUpdateScope = 0x117;
    static constexpr UWORD kSetAutoSceneUpdateScope = 0x118;
    static constexpr UWORD kApplySceneUpdate = 0x119;
    static constexpr UWORD kCancelSceneUpdate = 0x11A;
    static constexpr UWORD kResetUndoSceneNumber = 0x11B;
    static constexpr UWORD kCopyRecallFilters = 0x11C;

    // Parameters.
    static constexpr UWORD kNumberOfParameters = 30;
    static constexpr UWORD kSceneRecallParameter = 0x1000;         // + role 0 to 4
    static constexpr UWORD kEmbeddedSceneRecallParameter = 0x1006; // + role 0 to 4
    static constexpr UWORD kSceneRecallCompleteParameter = 0x100B;
    static constexpr UWORD kSceneHeaderChangedParameter = 0x100C;
    static constexpr UWORD kLastSceneRecalledParameter = 0x100D;
    static constexpr UWORD kEmbeddedRecallStartedParameter = 0x100E;
    static constexpr UWORD kActionQueueCountParameter = 0x100F;
    static constexpr UWORD kSceneUpdateScopeParameter = 0x1010;
    static constexpr UWORD kUnitSceneUpdateScopeParameter = 0x1011;
    static constexpr UWORD kAnyUnitSceneUpdateBusyParameter = 0x1012;
    static constexpr UWORD kPreviewModeParameter = 0x1013;
    static constexpr UWORD kSceneRecallStartedParameter = 0x1014;
    // A recall filter copy started, progressed (UBYTE 0 to 255), ended.
    static constexpr UWORD kCopyFilterStartedParameter = 0x1015;
    static constexpr UWORD kCopyFilterProgressParameter = 0x1016;
    static constexpr UWORD kCopyFilterCompleteParameter = 0x1017;
    static constexpr UBYTE kNumberOfRoles = 5;

    // The busy table: one entry per connection id 1 to 70.
    static constexpr int kNumberOfBusyEntries = 70;

    // The header and data of the working scene and of the upload scene belong to the side,
    // which passes them here.
    cSceneManager(const char* name, cSceneStorageManagerBase& storage, cSceneHeader& sceneHeader,
                  cSceneData& sceneData, cSceneHeader& uploadHeader, cSceneData& uploadData, UWORD cacheSize);
    ~cSceneManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    // Binds this manager to the remote scene manager of that path (host name, slash, object
    // name) and copies all 500 scenes to it (local is master) or from it; without a path the
    // remote is released. Only while idle (releasing also while syncing).
    void SetRemoteSceneManager(const char* path, bool localIsMaster);
    bool IsBoundToRemote() const { return mBound; }
    // The scenes still to copy to or from the bound remote (under the messages-poll lock).
    UWORD GetNumberOfScenesToSync() const { return mScenesToSync; }
    bool IsPreviewOn() const { return mPreview; }
    // Frames of 20 ms over which the recall under way fades: the scene's cross-fade time / 256
    // * 50, truncated; 0 until the first recall.
    UWORD GetCrossFadeTimeInFrames() const { return mCrossFadeTimeInFrames; }

    // Appends a scene to the copy to the bound remote; the caller then runs CheckSyncQ.
    void AddSceneToSyncQueue(UWORD scene, bool toRemote);
    // A recall of another unit's scene for the role, as the request on 0x1006 + role.
    void EmbeddedSceneRecall(const cKVNetMessage& message, UBYTE role);

    // Starts a recall, or queues it while the manager is busy, replacing the recall that waits
    // for the same role; a role above 4 is refused.
    void SceneRecall(UWORD scene, UBYTE role);
    // A recall that arrived by message on 0x1000 + role: captures the undo scene first when the
    // manager is idle; with forward, the request is passed on to the parameter's links.
    void SceneRecall(const cKVNetMessage& message, UBYTE role, bool forward);
    // Stores every object of the side into the scene.
    void AddAllObjectsToScene(UWORD scene);
    void AddObjectToScene(const sSceneObjectInfo& item);
    void UpdateObjectInScene(sSceneObjectInfo item, bool relative, bool absolute);

    // The scene's header, then the data as its length message and chunks, all with method.
    void SendSceneHeader(UWORD connectionId, UWORD handle, UWORD method, const cSceneHeader& header);
    void SendSceneData(UWORD connectionId, UWORD handle, UWORD method, const cSceneData& data);
    // An empty message, unless connection id or handle is 0xFFFF.
    void SendReply(UWORD method, UWORD connectionId, UWORD handle);

    // Keeps only the records named "Embedded Scene Recall" and "Scene Custom MIDI", in their
    // order: what a store of all objects into an existing scene preserves.
    static void RemoveAllButPreserved(cSceneData& data);
    // Removes every record of that name; true when one was removed.
    static bool RemoveObjectRecords(cSceneData& data, const char* name);
    // Removes every "Embedded Scene Recall" record and clears the header's flag.
    static void RemoveEmbeddedSceneRecalls(cScene& scene);
    // Removes the k-th "Embedded Scene Recall" record (from 0); true when another remains. A
    // k-th record that does not exist is traced and nothing changes.
    static bool RemoveEmbeddedSceneRecall(UWORD k, cSceneData& data);
    // The status of the first record of that name.
    static bool FindObjectStatus(const cSceneData& data, const char* name, const UBYTE*& status, UWORD& length);

    eState GetState() const { return mState; }
    bool IsIdle() const { return mState == SMS_IDLE || mState == SMS_IDLE_REMOTE_RELEASED; }
    UWORD GetWorkingSceneNumber() const { return mSceneSceneNumber; }
    size_t GetActionQueueLength() const { return mActionQueue.size(); }
    size_t GetRecallQueueLength() const { return mRecallQueue.size(); }
    bool IsStoringAllObjects() const { return mStoreAll; }
    eSceneUpdateScope GetSceneUpdateScope() const { return mSceneUpdateScope; }
    eSceneUpdateMode GetSceneUpdateMode() const { return mSceneUpdateMode; }
    // The scope last reported by the unit at that connection; NONE outside 1 to 70.
    eSceneUpdateScope GetBusyEntry(UWORD connectionId) const;
    // True when this manager's scope is auto or any unit reported one.
    bool GetSceneUpdateIsAnyBusy() const;
    // How many ticks of 20 ms a store or update waits for one object's answer before it drops
    // that object: an object that does not know the store protocol never answers. Until it is
    // set the manager waits for ever.
    void SetObjectAnswerLimit(int ticks)
    {
        mObjectAnswerLimit = ticks;
        mObjectAnswerWait = true;
    }

protected:
    // Whether a tick has something to do: a queue to report or an object's answer awaited.
    virtual bool HasTickWork() const;
    // Wakes the manager from its rest when a change gave its ticks work.
    void WakeIfTickWork();
    // Appends one item per object of the side, each a copy of item with the object's name and
    // flags filled in.
    virtual void AddAllObjectsToSceneQueue(const sSceneObjectInfo& item) = 0;
    // Makes the side's objects honour the working scene's recall filter and the role's safes.
    virtual void SetRecallFilters(UBYTE role) = 0;
    // Makes scene the working scene: the dirty working scene is saved first, then the scene is
    // taken from its copy (preview, update base, undo), emptied (current settings) or read
    // from storage by LoadmScene.
    void UpdatemScene(UWORD scene);
    // What the side does for it.
    // False when the scene's file could not be written (a scene kept in memory is always kept).
    // Without failure the storage traces why; with it, the reason is put there instead.
    virtual bool SavemScene(QString* failure = nullptr) = 0;
    virtual void ResetmScene() = 0;
    // Fills the working scene with scene: a stored scene (empty when there is no file) or one
    // of the copies the side keeps.
    virtual void LoadmScene(UWORD scene) = 0;
    virtual void CopymSceneToUndoScene() = 0;
    virtual void CopymSceneToUpdateScene() = 0;
    virtual void CopymSceneToPreviewScene() = 0;
    virtual void SavemUploadScene(UWORD scene) = 0;
    virtual void SendCurrentSettings() = 0;
    // Takes one message of an arriving scene: the header, the side's filter messages, the data
    // length and the chunks, counted by the upload message count.
    void SceneUpload(const cKVNetMessage& message);
    virtual UBYTE GetNumberOfRecallFilterMessages() const = 0;
    // Takes the index-th filter message into the upload scene (the working scene for the
    // current settings); false when it cannot be read.
    virtual bool ExtractSceneRecallFilters(const cKVNetMessage& message, UBYTE index) = 0;
    // The stored data of a scene, for the download of one record.
    virtual void DownloadSceneData(UWORD scene, cSceneData& data) = 0;
    // The scene-update base, against which a relative update is computed.
    virtual const cSceneData& GetSceneUpdateBaseData() const = 0;
    // Sends a stored scene (0x105) to the sender: header, filter, data, all with M_REPLY_OK.
    virtual void SceneDownload(const cKVNetMessage& message) = 0;
    // Sends a stored scene to the remote scene manager as upload messages (method 0x108): header,
    // filter, data.
    virtual void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) = 0;
    // The side's own requests.
    virtual void CopyScene(const cKVNetMessage& message) = 0;
    virtual void PasteScene(const cKVNetMessage& message) = 0;
    virtual void SceneGetRecallFilters(const cKVNetMessage& message) = 0;
    virtual void SceneSetRecallFilters(const cKVNetMessage& message) = 0;
    virtual void UndoSceneRecall(const cKVNetMessage& message) = 0;
    virtual void ResetUndoSceneNumber(const cKVNetMessage& message) = 0;
    // Turns preview on or off (0x1013); without a message preview ends because its owner went
    // away. The side keeps mPreview, mPreviewOwner and mSavedSceneNumber.
    virtual void SetPreviewModeStatus(const cKVNetMessage* message) = 0;
    // The rack side only.
    virtual void RemoveEmbeddedSceneRecall(const cKVNetMessage& message) {}
    virtual void ContinuePreRecallRequest(const cKVNetMessage& message) {}
    void InformOtherObjectsOfScenePreviewModeStatusChanged();
    // Prepares the scene-update base for the role before an update.
    virtual void StoreUpdateSceneBase(UBYTE role) = 0;
    // Reads the side's update filter from the apply request at position (0 for a message that
    // carries only filter) and queues one MANUAL_UPDATE_ACTION item per selected object and
    // update scene (TakeUpdateScenes), then starts the queue.
    virtual void ApplyManualScopeSceneUpdate(const cKVNetMessage& message, int position) = 0;
    // The scenes chosen by the apply request under way, emptied by the call.
    std::deque<UWORD> TakeUpdateScenes();
    // Copies the recall filter of source into each target scene.
    virtual void CopyRecallFilters(UWORD source, const std::deque<UWORD>& targets) = 0;
    // Replaces the header of a stored scene that is not the working scene.
    virtual void SaveStoredSceneHeader(UWORD scene, const cSceneHeader& header) = 0;
    // The side's part of the header changes 0x10C to 0x10F, once the shared checks have passed;
    // the reply and the informing follow.
    virtual void SceneSetName(UWORD scene, const char* name) = 0;
    virtual void SceneSetDescription(UWORD scene, const char* description) = 0;
    virtual void SceneSetLocked(UWORD scene, bool locked) = 0;
    virtual void SceneSetCrossFadeTime(UWORD scene, UWORD crossFadeTime) = 0;
    // For a side that keeps its headers: the scene's header changed by edit, in the working scene
    // too when it is that scene, and saved.
    void ChangeSceneHeader(UWORD scene, const std::function<void(cSceneHeader&)>& edit);
    // What was recalled last, per role and over all roles, by a recall and by an embedded
    // recall; kept by the side, which may store it.
    virtual void StoreLastSceneNumberRecalled(const cKVNetMessage& message) = 0;
    virtual void SetLastSceneNumberRecalled(UBYTE role, UWORD scene) = 0;
    // A recall request that replaces a request waiting for its role, which never ran: by default
    // as SetLastSceneNumberRecalled.
    virtual void ReplaceWaitingSceneNumberRecalled(UBYTE role, UWORD scene) { SetLastSceneNumberRecalled(role, scene); }
    virtual UWORD GetLastSceneNumberRecalled(UBYTE role) const = 0;
    virtual UWORD GetLastSceneNumberRecalled() const = 0;
    virtual UBYTE GetLastRecalledRoleID() const = 0;
    virtual void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene) = 0;
    virtual UWORD GetLastEmbeddedSceneNumberRecalled(UBYTE role) const = 0;
    virtual UWORD GetLastEmbeddedSceneNumberRecalled() const = 0;
    virtual UBYTE GetLastEmbeddedRecalledRoleID() const = 0;
    // Makes the role's undo scene the one 0xFFFD names; called only while idle, before the undo
    // scene is stored into or recalled.
    virtual void SetUndoScene(UBYTE role) {}
    // Hands the cross-fade of the recall about to start to the side's mixers (the rack's read
    // it while they apply recalled gains). Only the rack's manager sets the mixers' fade: a
    // surface's scenes carry none, and with both sides in one process a surface recall setting
    // it would zero the fade of a rack recall still applying.
    virtual void SetCrossFadeTimeInFrames(UWORD frames) {}
    virtual bool DoPreRecallWork() { return false; }
    virtual void ContinuePreRecallWork() {}
    virtual bool RoleCanRecallScene(UBYTE role) const { return true; }
    virtual void EditorSceneRecallInformOthers(UWORD scene, UBYTE role) {}
    virtual void LogRecallScene(UWORD scene);
    virtual void LogSceneDelete(UWORD scene);

    // The messages of an arriving scene, in order; each false (with a trace, and the upload
    // abandoned) for a message that cannot be taken.
    bool ExtractSceneHeader(const cKVNetMessage& message);
    bool ExtractSceneDataLength(const cKVNetMessage& message);
    bool ExtractSceneData(const cKVNetMessage& message);
    // Drops an upload that cannot go on; the scene on file stays as it was.
    void AbandonUpload(const char* why);
    // The target of the data of an upload: the working data for the current settings.
    cSceneData& UploadTargetData();

    // For AddAllObjectsToSceneQueue: appends without starting the queue.
    void AppendToActionQueue(const sSceneObjectInfo& item);
    // Appends a copy of item per object of a side's list (each with mName, mAbsolute and
    // mRelative), named and flagged as the object; true when the list was not empty.
    template <typename tObjects>
    bool AppendObjectsToActionQueue(const sSceneObjectInfo& item, const tObjects& objects)
    {
        sSceneObjectInfo entry = item;
        for (const auto& object : objects) {
            entry.SetObjectName(object.mName.c_str());
            entry.mAbsolute = object.mAbsolute;
            entry.mRelative = object.mRelative;
            AppendToActionQueue(entry);
        }
        return !objects.empty();
    }
    // Appends a MANUAL_UPDATE_ACTION item per scene and object, scene by scene; true when any was
    // appended.
    template <typename tObjects>
    bool AppendManualUpdateItems(const std::deque<UWORD>& scenes, const tObjects& objects)
    {
        bool queued = false;
        for (UWORD scene : scenes) {
            sSceneObjectInfo item;
            item.mSceneNumber = scene;
            item.mAction = MANUAL_UPDATE_ACTION;
            queued = AppendObjectsToActionQueue(item, objects) || queued;
        }
        return queued;
    }

    void ProcessEvent(eEvent event, cKVNetMessage* message);
    void CheckSceneActionQueue();
    void CheckRecallQ();
    void CheckRecallAndSyncQ();
    void CheckSyncQ();
    void InformOthersSceneHeaderChanged(UWORD scene);
    void InformOthersSceneNumber(UWORD parameter, UWORD scene);
    void InformOthersSceneNumberAndRoleID(UWORD parameter, UWORD scene, UBYTE role);
    void SendSceneRecallComplete();
    void InformObjectsOfNumberOfObjectsInAddObjectQueue(ULONG count);
    void InformOtherObjectsOfSceneUpdateStatusChanged();
    void CancelSceneUpdate(const cKVNetMessage* message);

    cSceneStorageManagerBase& mStorage;
    cSceneHeader& mSceneHeader;
    cSceneData& mSceneData;
    cSceneHeader& mUploadHeader;
    cSceneData& mUploadData;

    eState mState = SMS_IDLE;
    UWORD mCrossFadeTimeInFrames = 0;
    UWORD mSceneSceneNumber = 0xFFFF;
    bool mDirty = false;

    // Upload of an arriving scene.
    UWORD mUploadSceneNumber = 0xFFFF;
    UBYTE mUploadMessageCount = 0;
    ULONG mUploadBytesReceived = 0;
    bool mUploadInProgress = false;
    bool mLoopbackTest = false;
    bool mSyncPull = false;

    // Preview mode, kept by the side.
    bool mPreview = false;
    UWORD mPreviewOwner = 0xFFFF;
    UWORD mSavedSceneNumber = 0xFFFF;

public:
    // Always the number of entries of the sync queue; read without a lock by the remote
    // connection's progress timer.
    volatile UWORD mScenesToSync = 0;

private:
    enum eSyncDirection : UBYTE { SYNC_TO_REMOTE = 0, SYNC_FROM_REMOTE = 1 };
    struct sSyncEntry
    {
        UWORD mScene;
        eSyncDirection mDirection;
    };

    // Tells the linked objects how many items wait, when that changed, at most every ten ticks.
    void ReportActionQueueCount();
    // Drops the object at the head of the action queue when it has not answered in time.
    void WaitForObjectAnswer();
    void HandleRequest(cKVNetMessage& message);
    void HandleParameter(cKVNetMessage& message);
    void SendActionToObject();
    void SceneActionAcknowledged(const cKVNetMessage& answer);
    void SceneActionRefused();
    void DropFrontItemAndContinue();
    void AddStatusToScene(const cKVNetMessage& answer);
    // 1 when the record of that name took the new status, 0 when there is none, -1 (traced,
    // nothing changed) when the new status does not fit.
    int ReplaceObjectStatusInScene(const char* name, const cKVNetMessage& answer);
    void AddOneObjectToScene(const cKVNetMessage& message);
    void RemoveObjectsFromScene(const cKVNetMessage& message);
    // A recall queue entry: the scene in bits 0 to 15, the role in 16 to 23, and whether it was
    // requested by message (and so changed the last scene recalled).
    static constexpr ULONG kRequestedRecall = 0x01000000;
    void RecallOrQueue(UWORD scene, UBYTE role, bool requested);
    void QueueRecall(UWORD scene, UBYTE role, bool requested);
    bool IsRequestedRecallWaiting(UBYTE role) const;
    static UBYTE RoleOfRecall(ULONG entry) { return UBYTE((entry >> 16) & 0xFF); }
    void StartRecall();
    void SeekNextRecallObject();
    void SkipRecallObject();
    void SetObjectStatus();
    bool SendUpdateMessage(const sSceneObjectInfo& item);
    void SceneHeaderDownload(const cKVNetMessage& message);
    void SceneDelete(const cKVNetMessage& message);
    void DownloadObjectFromScene(const cKVNetMessage& message);
    void SceneUploadStart(const cKVNetMessage& message);
    void CompleteUpload(UWORD connectionId, UWORD handle);
    void SyncScenes(cKVNetMessage* message);
    // True when scenes wait for a bound remote.
    bool IsSyncWaiting() const { return mBound && !mSyncQueue.empty(); }
    void StoreRemoteSceneManagerHandle(UWORD connectionId, UWORD handle);
    void SceneHeaderChanged(const cKVNetMessage& message);
    void AbandonSyncEntry(const char* why);
    // Gives up the search of the remote, whose answer may never come, and sends the search
    // that waited for it.
    void AbandonRemoteSearch();
    // A search of an object; while the remote's search is in flight it waits for its answer.
    void GetObjectHandle(const char* name);
    void RequestSceneFromRemoteSceneManager(UWORD scene);
    void SceneHeaderRequest(const cKVNetMessage& message);
    void SetSceneUpdateScope(const cKVNetMessage& message);
    void ApplySceneUpdate(const cKVNetMessage& message);
    void ApplyAutoScopeSceneUpdate(const cKVNetMessage& message);
    void CopyRecallFiltersRequest(const cKVNetMessage& message);
    void SetUnitSceneUpdateScope(const cKVNetMessage& message);
    UBYTE GetFirstBusyScope() const;
    bool LoadHeaderOf(UWORD scene, cSceneHeader& header);
    void UpdateScenesToSync() { mScenesToSync = UWORD(mSyncQueue.size()); }
    static bool IsSceneKeptInMemoryOnly(UWORD scene);

    std::deque<sSceneObjectInfo> mActionQueue;
    std::deque<ULONG> mRecallQueue;
    std::deque<sSyncEntry> mSyncQueue;
    bool mStoreAll = false;
    // A record of the run under way did not fit, or its scene's file could not be written: the
    // run answers M_REPLY_FAIL and keeps the scene as it was on file.
    bool mStoreFailed = false;
    bool mUpdate = false;
    UWORD mRequesterConnectionId = 0xFFFF;
    UWORD mRequesterHandle = 0xFFFF;
    bool mRecallRequested = false;
    ULONG mRecallPosition = 0;
    char mCurrentObjectName[64] = {};
    bool mPreRecall = false;
    bool mSeeking = false;
    bool mRemoteSearch = false;
    bool mAwaitingPushAnswer = false;
    bool mBound = false;
    char mRemoteSceneManagerName[128] = {};
    UWORD mRemoteConnectionId = 0xFFFF;
    UWORD mRemoteHandle = 0xFFFF;
    // An object search asked while the remote's search was in flight.
    char mDeferredSeekName[64] = {};
    UWORD mFoundHandle = 0xFFFF;
    UWORD mFoundConnectionId = 0xFFFF;
    ULONG mLastReportedQueueCount = 0;
    int mProgressTicks = 0;
    // The wait for the object at the head of the action queue, told apart from the next one's
    // by the queue's length.
    bool mObjectAnswerWait = false;
    int mObjectAnswerLimit = 0;
    int mObjectAnswerTicks = 0;
    size_t mWaitedQueueLength = 0;
    eSceneUpdateScope mSceneUpdateScope = SCENE_UPDATE_SCOPE_NONE;
    eSceneUpdateMode mSceneUpdateMode = SCENE_UPDATE_MODE_NONE;
    UWORD mUpdateOwner = 0xFFFF;
    eSceneUpdateScope mBusy[kNumberOfBusyEntries];
    std::deque<UWORD> mUpdateScenes;
};
