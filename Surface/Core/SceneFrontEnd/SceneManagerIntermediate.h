#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "Surface/Core/SceneFrontEnd/CueListFile.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndTarget.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <string>
#include <utility>

class cNonVolatileStorageManager;
class cSceneArchiverRestorer;
class cSceneFrontEndAccess;
class cStageBoxScene;
class cSurfaceScene;

// The surface's one front end for scenes, "Scene Manager Intermediate". The surface's scene
// switches, the touch screen's scene client and the show code ask it for scene actions; it
// checks them against the user's permissions, the role's scene range, scene locks, the surface
// preferences and its own busy and confirmation state, plays the cue list, and drives the rack's
// and the surface's scene managers through one scene-data object each, whose parent it is.
//
// Runs on the syscall thread; callers elsewhere hold the messages-poll lock.
class cSceneManagerIntermediate : public cSeekObject, public cSceneManagerIntermediateDataParent
{
public:
    static constexpr int kNumberOfParameters = 39;
    static constexpr char kWorkingCueListFile[] = "Cuelist.dat";
    // Ticks of 20 ms a side may take to report a recall or a store the front end asked for
    // before it is no longer waited for.
    static constexpr int kSideReportTimeoutTicks = 250;

    enum eCommand : UWORD {
        CMD_UNDO = 0x100,
        CMD_COPY = 0x101,
        CMD_PASTE = 0x102,
        CMD_DELETE = 0x103,
        CMD_GO = 0x104,
        CMD_STORE = 0x105,
        CMD_RECALL_CURRENT_SETTINGS = 0x106,
        CMD_SET_CURRENT_INDEX = 0x107,
        CMD_SET_GO_INDEX = 0x108,
        CMD_SET_INDEXES = 0x109,
        CMD_SET_CUE_LIST = 0x10A,
        CMD_LIST_CUE_FILES = 0x10B,
        CMD_LOAD_CUE_LIST = 0x10C,
        CMD_SAVE_CUE_LIST = 0x10D,
        CMD_DELETE_CUE_LIST = 0x10E,
        CMD_DOWNLOAD_CUE_LIST = 0x10F,
        CMD_UPLOAD_CUE_LIST = 0x110,
    };
    enum eParameter : UWORD {
        P_SCENE_RECALLED = 0x1000,
        P_POSITIONS = 0x1001,
        P_CUE_LIST_SELECTED = 0x1002,
        P_FILTERED_CUE_LIST = 0x1003,
        P_GO_PERFORMED = 0x1004,
        P_SCENE_STORED = 0x1005,
        P_SCENE_COPIED = 0x1006,
        P_SCENE_PASTED = 0x1007,
        P_NO_FREE_SCENE = 0x1008,
        P_UNDO_PERFORMED = 0x1009,
        P_CLEAR_CUE_FILE_NAMES = 0x100A,
        P_CUE_FILE_NAME = 0x100B,
        P_CUE_FILE_DELETED = 0x100C,
        P_LAST_LOADED_NAME = 0x100D,
        P_CUE_LIST_MODIFIED = 0x100E,
        P_CUE_FILE_STATUS = 0x100F,
        P_UPDATE_SWITCH = 0x1010,
        P_GO_SWITCH = 0x1011,
        P_NEXT_SWITCH = 0x1012,
        P_PREVIOUS_SWITCH = 0x1013,
        P_SHIFT = 0x1014,
        P_STORE_SWITCH = 0x1015,
        P_INSERT_NEW_SWITCH = 0x1016,
        P_GO_AND_INCREMENT_SWITCH = 0x1017,
        P_GO_WITHOUT_INCREMENT_SWITCH = 0x1018,
        P_RECALL_CONFIRMATION = 0x1019,
        P_RECALL_CONFIRMATION_ANSWER = 0x101A,
        P_UNDO_CONFIRMATION = 0x101B,
        P_UNDO_CONFIRMATION_ANSWER = 0x101C,
        P_STORE_CONFIRMATION = 0x101D,
        P_STORE_CONFIRMATION_ANSWER = 0x101E,
        P_WAITING_FOR_CONFIRMATION = 0x101F,
        P_AUTO_UPDATE_INDICATOR = 0x1020,
        P_AUTO_UPDATE = 0x1021,
        P_AUTO_INCREMENT = 0x1022,
        P_MOVE_CURRENT_WITH_EMBEDDED = 0x1023,
        // Copies of the preferences the front end consults, kept through links as the three above.
        P_STORE_CONFIRMATION_PREFERENCE = 0x1024,
        P_RECALL_CONFIRMATION_PREFERENCE = 0x1025,
        P_DISABLE_SURFACE_CONTROLS = 0x1026,
    };
    // The third byte of P_SCENE_STORED when the scene was not stored: a side refused it (its
    // file could not be written, a record did not fit, the scene is locked), or a side never
    // answered.
    static constexpr UBYTE kSceneNotStored = 1;
    static constexpr UBYTE kSceneStoreUnanswered = 2;
    enum eCueFileAction : UBYTE { CUE_FILE_ADDED = 0, CUE_FILE_CHANGED = 1, CUE_FILE_DELETED = 2, CUE_FILE_LOADED = 3 };

    // Makes its two scene-data objects, "StageBox Scene Manager Intermediate Data" for the rack's
    // scene manager (its name after the rack's host prefix) and "Surface Scene Manager
    // Intermediate Data" for the local "Surface Scene Manager", both reporting to this object.
    // The surface's access object must outlive it. Reads the working cue list and the cue file
    // names, and asks for its links.
    cSceneManagerIntermediate(cNonVolatileStorageManager& storage, const char* rackHostPrefix,
                              cSceneFrontEndAccess& access);
    // The same over targets that stand in for the data objects and report to this object.
    cSceneManagerIntermediate(cNonVolatileStorageManager& storage, std::unique_ptr<cSceneFrontEndTarget> rackTarget,
                              std::unique_ptr<cSceneFrontEndTarget> surfaceTarget, cSceneFrontEndAccess& access);
    ~cSceneManagerIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    // Operations of the surface root and the show code.
    void RoleChanged(UBYTE role);
    void RoleProfileChanged();
    void ShowRecalled();
    void RecallCurrentSettings(bool surfaceOnly);
    // Where the rack's recall of the current settings asked by RecallCurrentSettings stands: the
    // rack reports it only once every unit has taken its record, so a show recall ends on it.
    enum class eRackCurrentSettingsRecall { NOT_ASKED, PENDING, RECALLED, FAILED };
    eRackCurrentSettingsRecall GetRackCurrentSettingsRecall() const { return mRackCurrentSettingsRecall; }
    void StoreCurrentSettings();
    bool GetSceneLocked(UWORD scene) const;
    bool GetSceneExistsWithData(UWORD scene) const;
    void CuelistFilesRestored(const char* lastName, bool modified);
    // The editor's remote connection: the live surface's front end ("host/Scene Manager
    // Intermediate") whose cue files are kept in step with these, or null when leaving it.
    void SetRemoteSceneManagerIntermediate(const char* path, bool localIsMaster);
    bool IsSyncing() const { return mSyncing; }

    // Scenes moved whole, for the show archiver and restorer and scene import. The archiver of
    // a side (null: none) hears that side's answers; it must unregister before it goes.
    void SetSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiverRestorer* archiver);
    // False when the side refused the fetch; its archiver hears when it may ask again.
    bool PostGetStageBoxScene(UWORD scene);
    bool PostGetSurfaceScene(UWORD scene);
    // Nothing when either side has the scene locked.
    void ImportScene(UWORD scene, const cStageBoxScene& rackHalf, const cSurfaceScene& surfaceHalf);
    // One side's scene (0 to 499, or the current settings) as a show restores it; the side's
    // archiver hears the end of the store. False when the side refused it: its archiver then
    // hears when the side may be asked again (SideReadyForScene).
    bool SetStageBoxScene(UWORD scene, const cStageBoxScene& rackScene);
    bool SetSurfaceScene(UWORD scene, const cSurfaceScene& surfaceScene);
    // A user scene the show holds empty: the side's slot is emptied instead of written.
    bool EmptyScene(eSceneDataTarget target, UWORD scene);

    // Reports of the targets.
    void SceneRecalled(eSceneDataTarget target, UWORD scene) override;
    void SceneStored(eSceneDataTarget target, UWORD scene) override;
    void SceneStoreFailed(eSceneDataTarget target, UWORD scene) override;
    void SceneReceived(eSceneDataTarget target) override;
    void GetSceneFailed(eSceneDataTarget target) override;
    void SceneSet(eSceneDataTarget target) override;
    void SetSceneFailed(eSceneDataTarget target) override;
    void SideReadyForScene(eSceneDataTarget target) override;
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void GotAllHeaders(eSceneDataTarget target) override;
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count) override;
    void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) override;
    UWORD GetCurrentSceneNumber() override;

    UWORD GetCurrentIndex() const { return mCurrentIndex; }
    UWORD GetGoIndex() const { return mGoIndex; }
    bool IsCueListSelected() const { return mCueListSelected; }
    const tCueList& GetCueList() const { return mCueList; }
    const tCueList& GetFilteredCueList() const { return mFilteredCueList; }
    const QStringList& GetCueFileNames() const { return mCueFileNames; }
    QString GetLastLoadedName() const;
    bool IsCueListModified() const;
    bool IsGoPending() const { return mGoPending; }

private:
    // Positions.
    UWORD SceneNumberAt(UWORD index) const;
    bool IsSceneAllowed(UWORD scene) const;
    bool IsStoredOnEitherSide(UWORD scene) const;
    void SetCurrentIndex(UWORD index, bool force);
    void SetGoIndex(UWORD index, bool force);
    void SetIndexes(UWORD current, UWORD go, bool force);
    void InformPositions();
    void ValidateIndexesForRole();

    // Scene actions.
    bool SwitchGatesPass(const cKVNetMessage& message, int permission);
    void GoSwitch(const cKVNetMessage& message, bool overrideIncrement, bool increment);
    void StartGo();
    void PerformGo();
    void Next();
    void Previous();
    bool Store(UWORD scene);
    // Both sides have answered: the go waits for a stored scene; a side's refusal or silence is
    // told as the scene not stored.
    void EndStore(UWORD scene);
    void InformSceneNotStored(UWORD scene, UBYTE why);
    void StoreSwitch(const cKVNetMessage& message);
    void InsertNew(const cKVNetMessage& message);
    void Undo();
    void SetCueListSelected(const cKVNetMessage& message);
    void SetPreference(const cKVNetMessage& message);

    // Cue lists (SceneManagerIntermediateCueLists.cpp).
    QString WorkingCueListPath() const;
    QString NamedCueListPath(const QString& name) const;
    void ReadWorkingCueList();
    void RebuildFilteredCueList();
    void InformFilteredCueList();
    // Writes a list under its name, the working list ("Cuelist.dat") taking it once on file;
    // false, with everything as it was, when the file could not be written.
    bool StoreCueList(const QString& name, const tCueList& cueList);
    void ReplaceCueList(const cKVNetMessage& message, int offset);
    // False, with the working list as it was, when the named list exists but could not be read
    // or put in place.
    bool LoadCueList(const QString& name, bool raiseStatus);
    void SaveCueList(const QString& name);
    void DeleteCueList(const QString& name, bool raiseStatus);
    void ListCueFiles(const cKVNetMessage& request);
    void DownloadCueList(const cKVNetMessage& request);
    void UploadCueList(const cKVNetMessage& request);
    void CueFileStatusReceived(const cKVNetMessage& message);
    void RebuildCueFileNames();
    void RaiseCueFileStatus(UBYTE action, const QString& name);
    void SetLastLoadedName(const QString& name);
    void SetCueListModified(bool modified);
    void InformName(UWORD method, const QString& name);
    void InformByte(UWORD method, UBYTE value);
    void InformEmpty(UWORD method);
    void InformScene(UWORD method, UWORD scene);

    // Cue file sync with a live surface's front end (SceneManagerIntermediateSync.cpp).
    enum eSyncDirection : UBYTE { SYNC_UPLOAD = 0, SYNC_DOWNLOAD = 1 };
    void QueueSync(const QString& name, UBYTE direction);
    void RunSyncStep();
    void SyncAnswered(const cKVNetMessage& message);
    void RemoteCueFileNamed(const cKVNetMessage& message);
    void SendToRemote(UWORD method, UWORD length);

    // The archiver registered for a target; null when none (or, traced, when no such target).
    cSceneArchiverRestorer* ArchiverOf(eSceneDataTarget target) const;

    void Start();
    void MakeLinks();
    void TakeStorage(cNonVolatileStorageManager& storage);

    std::unique_ptr<cSceneFrontEndTarget> mRackTarget;
    std::unique_ptr<cSceneFrontEndTarget> mSurfaceTarget;
    cSceneFrontEndAccess& mAccess;
    cSceneArchiverRestorer* mRackArchiver = nullptr;
    cSceneArchiverRestorer* mSurfaceArchiver = nullptr;

    tCueList mCueList;
    tCueList mFilteredCueList;
    QStringList mCueFileNames;
    UWORD mCurrentIndex = 0;
    UWORD mGoIndex = 0;
    UWORD mSavedCurrentIndex = 0;
    UWORD mSavedGoIndex = 0;
    bool mCueListSelected = false;
    bool mGoPending = false;
    bool mOverrideIncrement = false;
    bool mIncrement = false;
    bool mSavedOverrideIncrement = false;
    bool mSavedIncrement = false;
    bool mWaitingForConfirmation = false;
    bool mUndoInProgress = false;
    bool mRackRecallPending = false;
    eRackCurrentSettingsRecall mRackCurrentSettingsRecall = eRackCurrentSettingsRecall::NOT_ASKED;
    bool mSurfaceRecallPending = false;
    bool mRackStorePending = false;
    bool mSurfaceStorePending = false;
    // A side refused the store under way (its scene file could not be written, a record did
    // not fit, the scene is locked).
    bool mStoreFailed = false;
    UWORD mStoringScene = 0;
    ULONG mRackBusyCount = 0;
    ULONG mSurfaceBusyCount = 0;
    bool mShift = false;
    bool mAutoUpdate = false;
    bool mAutoIncrement = false;
    bool mMoveCurrentWithEmbedded = false;
    bool mStoreConfirmation = false;
    bool mRecallConfirmation = false;
    bool mDisableSurfaceControls = false;
    bool mRackUpdateScopeAutomatic = false;
    // Ticks since the recall or store that is still awaited was asked for.
    int mRecallTicks = 0;
    int mStoreTicks = 0;

    std::string mRemoteName;
    UWORD mRemoteConnectionId = 0xFFFF;
    UWORD mRemoteHandle = 0xFFFF;
    bool mSyncing = false;
    bool mSeeking = false;
    bool mRemoteFound = false;
    bool mLocalIsMaster = false;
    bool mLoadAfterDownload = false;
    std::deque<std::pair<QString, UBYTE>> mSyncQueue;

    // Battery-backed: sentinel, last loaded name (21 bytes), modified flag, sentinel.
    UWORD* mStartSentinel = nullptr;
    char* mLastLoadedName = nullptr;
    UBYTE* mModified = nullptr;
    UWORD* mEndSentinel = nullptr;
};
