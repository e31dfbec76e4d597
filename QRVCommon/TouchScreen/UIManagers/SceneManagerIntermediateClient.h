#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

class cNotificationPopupProxy;
class cUIRoleManager;
class cSceneManagerIntermediateData;
class cServiceAddress;
class cStageBoxSceneManagerIntermediateData;
class cStageBoxSceneSafesOrRecallFilter;
class cSurfaceSceneManagerIntermediateData;
class cSurfaceSceneSafesOrRecallFilter;

// How a scene update applies: to the manual scope, to the automatic scope, or not at all.
enum eSceneUpdateMode : int
{
    SCENE_UPDATE_MODE_MANUAL = 0,
    SCENE_UPDATE_MODE_AUTOMATIC = 1,
    SCENE_UPDATE_MODE_NONE = 2,
};

// The cross-fade last started for a scene: the ticks it started with, and its countdown, which
// runs down to 1, then reads -1 to -99 while the finished bar is held, then 0 again.
struct sCrossFadeTicks
{
    int mTotal = 0;
    int mRemaining = 0;
};

// The touch screen's one door into the scene system. It finds the surface's "Scene Manager
// Intermediate" and sends it the forms' scene commands (recall, store, copy, paste, delete, the
// current and go positions, cue lists, confirmation answers), follows its state over linked
// parameters, and mirrors the 500 scene headers of the rack and of the surface through two scene
// data objects of its own, whose reports it joins into one answer per event. It counts down the
// cross-fade of every scene whose recall the rack reports as begun.
//
// The intermediate is looked up once, when the client is made. Commands asked for before the
// lookup answers wait, in order, and go out when it finds the intermediate; a lookup that finds
// none leaves the client without one until it is made again, and its commands are dropped.
// Nothing is ever sent to 0xFFFF.
// Messages from the intermediate that are short or unterminated are refused whole with a trace.
//
// Threads: messages, the lookup's answer, the data objects' reports and the tick run on the
// syscall thread; commands, queries and the slots on the GUI thread. Values the syscall thread
// writes and the forms read are atomic or, for the cue list, under the client's mutex; what shows
// a notice or changes the cue file names runs in a slot reached through a queued connection.
//
// The data objects' reports share two names with the signals they lead to (SceneHeaderChanged,
// LastRecalledSceneNumberChanged): connect to those signals with QOverload<UWORD>::of.
class cSceneManagerIntermediateClient : public QObject,
                                        public cSeekObject,
                                        public cSceneManagerIntermediateDataParent
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Scene Manager Intermediate Client";
    static constexpr const char* kIntermediateName = "Scene Manager Intermediate";
    static constexpr const char* kEmbeddedRecallName = "Embedded Scene Recall";
    static constexpr const char* kRackSceneManagerName = "StageBox Scene Manager";
    static constexpr const char* kSurfaceSceneManagerName = "Surface Scene Manager";
    static constexpr int kNumberOfParameters = 39;
    static constexpr UWORD kNoScene = 0xFFFF;
    static constexpr UWORD kCurrentSettings = 0xFFFE;
    // How many ticks a finished cross-fade keeps its bar full: about 2 seconds of 20 ms ticks.
    static constexpr int kCrossFadeFinishedTicks = 99;
    // Commands waiting for the intermediate to be found; older ones are dropped past this.
    static constexpr size_t kMostWaitingCommands = 64;
    // The permission that lets the surface's update key open the scene update page.
    static constexpr int kSceneStorePermission = 34;

    enum eCommand : UWORD {
        CMD_UNDO_RECALL = 0x100,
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
        CMD_OPEN_CUE_LIST = 0x10C,
        CMD_SAVE_CUE_LIST = 0x10D,
        CMD_DELETE_CUE_LIST = 0x10E,
    };
    enum eParameter : UWORD {
        P_SCENE_RECALLED = 0x1000,
        P_POSITIONS = 0x1001,
        P_CUE_LIST_SELECTED = 0x1002,
        P_CUE_LIST = 0x1003,
        P_GO_PERFORMED = 0x1004,
        P_SCENE_STORED = 0x1005,
        P_SCENE_COPIED = 0x1006,
        P_SCENE_PASTED = 0x1007,
        P_SCENE_LIST_FULL = 0x1008,
        P_SCENE_UNDO = 0x1009,
        P_CLEAR_CUE_FILE_NAMES = 0x100A,
        P_CUE_FILE_NAME = 0x100B,
        P_CUE_FILE_DELETED = 0x100C,
        P_CUE_FILE_LOADED = 0x100D,
        P_CUE_FILE_DIRTY = 0x100E,
        P_CUE_FILE_STATUS = 0x100F,
        P_UPDATE_SWITCH = 0x1010,
        P_RECALL_CONFIRMATION = 0x1019,
        P_RECALL_CONFIRMATION_ANSWER = 0x101A,
        P_UNDO_CONFIRMATION = 0x101B,
        P_UNDO_CONFIRMATION_ANSWER = 0x101C,
        P_STORE_CONFIRMATION = 0x101D,
        P_STORE_CONFIRMATION_ANSWER = 0x101E,
        P_WAITING_FOR_CONFIRMATION = 0x101F,
        P_EMBEDDED_RECALL_ACTIVE = 0x1024,
        P_RACK_RECALL_BEGUN = 0x1025,
        P_RACK_SCENE_UPDATE_STATUS = 0x1026,
    };
    // The third byte of P_SCENE_STORED when the scene was not stored: a side refused it, or a
    // side never answered.
    static constexpr UBYTE kSceneNotStored = 1;
    static constexpr UBYTE kSceneStoreUnanswered = 2;

    // The services of the surface the holder's host name lookup names (this process's without
    // one); the rack's of this process too, unless the UI manager holder is the parent, when they
    // are those of the rack it has discovered.
    explicit cSceneManagerIntermediateClient(QObject* parent = nullptr);
    // Host names are those of the units, empty for this process.
    cSceneManagerIntermediateClient(const QString& surfaceHostName, const QString& rackHostName,
                                    QObject* parent = nullptr);
    ~cSceneManagerIntermediateClient() override;

    // ---- Commands to the intermediate (GUI thread).
    void UndoRecall();
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void DeleteScene(UWORD scene);
    void PerformGo();
    void SceneStoreAll(UWORD scene);
    void StoreCurrentSettings();
    void RecallCurrentSettings();
    void SetCurrentSceneIndex(UWORD index);
    void SetGoSceneIndex(UWORD index);
    void SetCurrentAndGoSceneIndex(UWORD currentIndex, UWORD goIndex);
    // Sends the whole cue list, entry i the scene at cue position i, in one message.
    void SetCuelist(const std::array<UWORD, kNumberOfUserScenes>& cueList);
    // Names are cut to 20 characters.
    void OpenCuelist(const QString& name);
    void SaveCuelist(const QString& name);
    void DeleteCuelist(const QString& name);
    void SurfaceSceneRecallConfirmationReply(bool yes);
    void SurfaceUndoSceneRecallConfirmationReply(bool yes);
    void SurfaceSceneStoreConfirmationReply(bool yes, UWORD scene);
    // While set, the intermediate ignores the surface's update key and its go stepping keys.
    void InformWaitingForSceneEditConfirmation(bool waiting);
    bool IsIntermediateFound() const;
    size_t GetNumberOfWaitingCommands() const;

    // ---- Operations on both scene data objects, rack first (GUI thread).
    void SetSceneUpdateRelativeMode(UBYTE on);
    void SetSceneUpdateAbsoluteMode(UBYTE on);
    void SetSceneUpdateManualScope(UBYTE scope);
    void SetSceneUpdateAutoScope(UBYTE scope);
    void PostGetSceneRecallFilters(UWORD scene);
    // True when the copy was asked of either side.
    bool CopySceneRecallFilters(UWORD sourceScene, const QList<UWORD>& targetScenes);
    // Preview on or off; keep says, when it ends, whether the previewed state stays.
    void SetPreviewMode(bool on, bool keep);
    // Updates the scenes chosen in GetScenesToUpdate with each side's filter (null: none).
    void ApplySceneUpdate(const cStageBoxSceneSafesOrRecallFilter* rackFilter,
                          const cSurfaceSceneSafesOrRecallFilter* surfaceFilter);

    // ---- Positions, names and the last recalled scene.
    UWORD GetCurrentSceneIndex() const { return mCurrentSceneIndex.load(); }
    UWORD GetGoSceneIndex() const { return mGoSceneIndex.load(); }
    // The scene numbers at the two positions.
    UWORD GetCurrentSceneNumber() const { return SceneIndexToNumber(GetCurrentSceneIndex()); }
    // The same, for the data objects: they report the current scene's cross-fade time with it.
    UWORD GetCurrentSceneNumber() override { return SceneIndexToNumber(GetCurrentSceneIndex()); }
    UWORD GetGoSceneNumber() const { return SceneIndexToNumber(GetGoSceneIndex()); }
    UWORD GetLastSceneRecalled() const { return mSurfaceLastSceneRecalled.load(); }
    // A name given with SetSceneName, else the rack mirror's; empty for a scene without a name.
    QString GetSceneNameAsQString(UWORD scene) const;
    QString GetSceneName(UWORD scene) const { return GetSceneNameAsQString(scene); }
    // The rack-side mirror's description of a slot; empty before the rack's scene data is known.
    QString GetSceneDescriptionAsQString(UWORD scene) const;

    // Stores both positions as the intermediate reports them and reports them.
    void SetSceneIndexes(UWORD current, UWORD go);
    // A scene's name for a client without a rack mirror (the offline surface's panels).
    void SetSceneName(UWORD scene, const QString& name);
    // Both sides now agree on the scene last recalled.
    void SetLastSceneRecalled(UWORD scene);

    // The header mirrors of the rack's and of the surface's scenes: the client's own unless others
    // are set here (not owned; null puts the client's own back). The fade lengths follow the rack's.
    void SetSceneData(const cSceneManagerIntermediateData* stageBox, const cSceneManagerIntermediateData* surface);
    // The surface's intermediate this client seeks and links to.
    const char* GetIntermediatePath() const;
    const cSceneManagerIntermediateData* GetStageBoxSceneData() const { return mStageBoxView.load(); }
    const cSceneManagerIntermediateData* GetSurfaceSceneData() const { return mSurfaceView.load(); }
    cStageBoxSceneManagerIntermediateData* GetOwnStageBoxSceneData() const { return mStageBoxData.get(); }
    cSurfaceSceneManagerIntermediateData* GetOwnSurfaceSceneData() const { return mSurfaceData.get(); }

    // Role 0 is no role: every scene is allowed. Otherwise a scene is allowed when it lies in
    // the role's range, both ends included. The role also goes to both data objects.
    // Follows the current role of the role manager: its id reaches both scene data objects and
    // its scene range GetSceneIsAllowed, now and on every change.
    void FollowRoles(cUIRoleManager* roles);
    void SetCurrentRole(UBYTE role, UWORD allowedStart, UWORD allowedEnd);
    bool GetSceneIsAllowed(UWORD scene) const;

    // ---- The cue list.
    // The list in use: the cue list, or the plain scene list where an index is the scene number.
    bool GetCueListSelected() const { return mCueListSelected.load(); }
    // A change is stored, told to the intermediate and reported; an equal value does nothing.
    void SetCueListSelected(bool selected);
    // Stores the cue list as the intermediate reports it; entry i is the scene at cue position i,
    // kNoScene for an empty position.
    void SetCueList(const std::array<UWORD, kNumberOfUserScenes>& cueList);
    std::array<UWORD, kNumberOfUserScenes> GetCueList() const;
    // The scene at a list position: kNoScene past the list's end, the cue list's entry while the
    // cue list is selected, else the index itself.
    UWORD SceneIndexToNumber(UWORD index) const;

    // The names of the stored cue list files, as the intermediate reports them (GUI thread).
    const QStringList& GetCueFileNames() const { return mCueFileNames; }
    // An exact, case-sensitive match.
    bool CuelistExists(const QString& name) const { return mCueFileNames.contains(name); }
    QString GetLoadedCueFileName() const { return mLoadedCueFileName; }
    bool GetLoadedCueFileDirty() const { return mLoadedCueFileDirty; }

    // ---- Scene updates.
    // The scenes the next scene update applies to.
    void SetScenesToUpdate(const QList<UWORD>& scenes) { mScenesToUpdate = scenes; }
    const QList<UWORD>& GetScenesToUpdate() const { return mScenesToUpdate; }
    bool IsSceneToUpdate(UWORD scene) const { return mScenesToUpdate.contains(scene); }

    // ---- Cross-fades.
    // The rack reports that a scene's recall has begun: its countdown starts from its fade length.
    // Scenes above 499 are ignored. StartCrossFade is the same.
    void StartSceneCrossFade(UWORD scene);
    void StartCrossFade(UWORD scene) { StartSceneCrossFade(scene); }
    // Recomputes one scene's fade length from the rack mirror's header.
    void SetSceneCrossFadeMax(UWORD scene);
    // One tick of the countdown (ActionTick runs it).
    void CrossFadeTick();
    // Zero counts for a scene above 499.
    sCrossFadeTicks GetCrossFadeTicks(UWORD scene) const;
    // A cross-fade time in 1/256 s as ticks of 20 ms: at least 1 for a non-zero time.
    static int CrossFadeTimeToTicks(UWORD time);
    bool IsCrossFadeActive() const { return mCrossFadeActive.load(); }
    bool IsSceneRecallActive() const { return mSceneRecallActive.load(); }

    // ---- Preview and scene update statuses.
    bool GetPreviewMode() const { return mPreviewMode.load(); }
    eSceneUpdateMode GetLocalSceneUpdateMode() const { return mLocalSceneUpdateStatus.load(); }
    eSceneUpdateMode GetRemoteSceneUpdateMode() const { return mRemoteSceneUpdateStatus.load(); }
    // Either side updates its scenes automatically.
    bool IsAutoUpdateActive() const;
    // Each stores and reports a change only.
    void SetPreviewMode(bool on);
    void SetLocalSceneUpdateMode(eSceneUpdateMode mode);
    void SetRemoteSceneUpdateMode(eSceneUpdateMode mode);

    // ---- Net object.
    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;

    // Where the timed notices go; the UI manager holder's hub unless one is set here.
    void SetNotificationPopupProxy(cNotificationPopupProxy* proxy);

    // ---- Reports of the two scene data objects (syscall thread, one after another). Each event
    // reaches the client twice, once from the rack's mirror and once from the surface's: these
    // join the two into the one answer the forms hear. A target other than the rack or the surface
    // is traced and changes nothing.
    void SceneHeaderChanged(eSceneDataTarget target, UWORD scene) override;
    void SceneRecalled(eSceneDataTarget target, UWORD scene) override;
    void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) override;
    void SceneStored(eSceneDataTarget target, UWORD scene) override {}
    void SceneReceived(eSceneDataTarget target) override {}
    void GetSceneFailed(eSceneDataTarget target) override {}
    void SceneSet(eSceneDataTarget target) override {}
    void SetSceneFailed(eSceneDataTarget target) override {}
    void ScenesUpdated(eSceneDataTarget target) override;
    void LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) override {}
    void GotAllHeaders(eSceneDataTarget target) override;
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count) override;
    void PreviewModeStatusChanged(eSceneDataTarget target, bool on) override;
    void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) override;
    void StageBoxCopyFilterStarted() override { JoinCopyFilterStarted(SIDE_RACK); }
    void StageBoxCopyFilterProgressUpdated(UBYTE progress) override { JoinCopyFilterProgress(SIDE_RACK, progress); }
    void StageBoxCopyFilterComplete() override { JoinCopyFilterComplete(SIDE_RACK); }
    void SurfaceCopyFilterStarted() override { JoinCopyFilterStarted(SIDE_SURFACE); }
    void SurfaceCopyFilterProgressUpdated(UBYTE progress) override { JoinCopyFilterProgress(SIDE_SURFACE, progress); }
    void SurfaceCopyFilterComplete() override { JoinCopyFilterComplete(SIDE_SURFACE); }

public Q_SLOTS:
    void SceneCopied(UWORD scene);
    void ScenePasted(UWORD scene);
    void SceneWasStored(UWORD scene);
    void SceneListWasFull();
    void SceneUndoActioned();
    void SurfaceUpdateSwitch();
    void ClearingCueFileList();
    void AddingCueFileName(const QString& FileName);
    // Removes every entry of that name.
    void DeleteingCueFileName(const QString& FileName);
    void CueFileNameLoaded(const QString& FileName);
    void CueFileNowDirtyChanged(bool NowDirty);
    // A new show empties the scenes chosen for the next update.
    void ShowRecalled(const QString& ShowName);
    // The current role (or its scene range) changed in the followed role manager.
    void RoleProfileChanged();

Q_SIGNALS:
    void SceneRecalledSignal(QString SceneName, UWORD SceneNumber);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void LastRecalledSceneNumberChanged(UWORD CurrentSceneIndex);
    void SelectedSceneListChanged(bool UseCueList);
    void CuelistChanged();
    void GoPerformedSignal();
    void SceneStoring(UWORD SceneNumber);
    // A store that a side refused (Unanswered false) or did not answer: the scene keeps what its
    // file holds.
    void SceneNotStored(UWORD SceneNumber, bool Unanswered);
    void SceneCopying(UWORD SceneNumber);
    void ScenePasteing(UWORD SceneNumber);
    void SceneListFull();
    void SceneUndo();
    void ClearCueFileList();
    void AddCueFileName(QString FileName);
    void DeleteCueFileName(QString FileName);
    void CueFileNameLoading(QString FileName);
    void CueFileNowDirty(bool NowDirty);
    void SurfaceUpdateSwitchIsPressed();
    void SurfaceSceneRecallConfirmationRequest(UWORD SceneIndex);
    void SurfaceUndoSceneRecallConfirmationRequest();
    void SurfaceSceneStoreAllConfirmationRequest(UWORD SceneIndex);
    void CurrentSettingsStored();
    void LoadedCuelistDirtyChanged(bool NowDirty);
    void CueFileListChanged();
    // The surface's update key asks for the scenes screen's update page.
    void SceneUpdatePageRequested();

    void StageBoxSceneRecallCrossFadeUpdated();
    void SceneRecallActiveUpdated();
    void ScenesUpdateCompleteSignal();
    void StageBoxSceneRecallFilterReceived(UWORD SceneNumber);
    void SurfaceSceneRecallFilterReceived(UWORD SceneNumber);
    void SceneCurrentSettingsRecalled();
    void DisplaySceneAddingObjectsBusyStatus();
    void RemoveSceneAddingObjectsBusyStatus();
    void SceneAddingObjectsBusyStatusChanged(int NumberOfAddObjects);
    void PreviewModeStatusChangedSignal(bool PreviewModeStatus);
    void LocalSceneUpdateStatusChangedSignal();
    void RemoteSceneUpdateStatusChangedSignal();
    void AutoUpdateStatusChangedSignal(bool AutoUpdateActive);
    void CopyFilterStarted();
    void CopyFilterProgressUpdated(UBYTE Progress);
    void CopyFilterComplete();

private:
    enum eSide : int { SIDE_RACK = 0, SIDE_SURFACE = 1, SIDE_NONE = -1 };

    // The side a data object reports for; SIDE_NONE, traced, for any other target.
    static eSide SideOf(eSceneDataTarget target);
    void JoinCopyFilterStarted(eSide side);
    void JoinCopyFilterProgress(eSide side, UBYTE progress);
    void JoinCopyFilterComplete(eSide side);

    void ConnectOwnSignals();
    void CreateAssignments();
    // Addresses and sends the command, or keeps it until the intermediate is found.
    void SendCommand(cKVNetMessage& message);
    void SendEmptyCommand(UWORD method);
    void SendSceneCommand(UWORD method, UWORD scene);
    // A yes or no answer to one of the intermediate's questions.
    void SendAnswer(UWORD method, bool yes);
    void SendCueListNameCommand(UWORD method, const QString& name);
    void SendWaitingCommands();
    // Informs the client's linked objects of one of its own parameters, under the poll lock.
    void InformOwnParameter(UWORD method, UBYTE value);

    // Incoming parameters.
    void HandleSceneRecalled(const cKVNetMessage& message);
    void HandlePositions(const cKVNetMessage& message);
    void HandleCueList(const cKVNetMessage& message);
    void HandleSceneNumber(const cKVNetMessage& message);
    void HandleFileName(const cKVNetMessage& message);
    void HandleByte(const cKVNetMessage& message);
    void EmbeddedRecallActivity(bool active);
    void RemoteSceneUpdateStatus(UBYTE status);
    void StoreIndexes(UWORD current, UWORD go);
    void ShowTimedNotice(const QString& text) const;

    void RecomputeCrossFadeTicks();
    // The operation on the rack's mirror, then on the surface's, under the poll lock.
    void OnBothSides(void (cSceneManagerIntermediateData::*operation)(UBYTE), UBYTE value);

    // The found "Scene Manager Intermediate", kept by the address below.
    std::atomic<UWORD> mIntermediateHandle{INVALID_HANDLE};
    std::atomic<UWORD> mIntermediateConnectionId{INVALID_CONNECTION_ID};
    std::unique_ptr<cServiceAddress> mIntermediate;
    QPointer<cNotificationPopupProxy> mNotices;
    QByteArray mSurfacePrefix;
    QByteArray mRackPrefix;
    std::unique_ptr<cStageBoxSceneManagerIntermediateData> mStageBoxData;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurfaceData;
    // Set on the GUI thread, read on both.
    std::atomic<const cSceneManagerIntermediateData*> mStageBoxView{nullptr};
    std::atomic<const cSceneManagerIntermediateData*> mSurfaceView{nullptr};

    // Commands made before the intermediate was found, oldest first.
    mutable std::mutex mSendMutex;
    std::deque<cKVNetMessage> mWaitingCommands;

    std::atomic<UWORD> mSurfaceLastSceneRecalled{kNoScene};
    std::atomic<UWORD> mStageBoxLastSceneRecalled{kNoScene};
    std::atomic<UWORD> mCurrentSceneIndex{0};
    std::atomic<UWORD> mGoSceneIndex{0};
    std::atomic<bool> mCueListSelected{false};
    std::atomic<bool> mPreviewMode{false};
    std::atomic<eSceneUpdateMode> mLocalSceneUpdateStatus{SCENE_UPDATE_MODE_NONE};
    std::atomic<eSceneUpdateMode> mRemoteSceneUpdateStatus{SCENE_UPDATE_MODE_NONE};
    mutable std::mutex mCueListMutex;
    std::array<UWORD, kNumberOfUserScenes> mCueList;
    QString mLoadedCueFileName;
    bool mLoadedCueFileDirty = false;
    QStringList mCueFileNames;
    QMap<UWORD, QString> mNames;
    std::atomic<UBYTE> mRole{0};
    QPointer<cUIRoleManager> mRoles;
    std::atomic<UWORD> mAllowedStart{0};
    std::atomic<UWORD> mAllowedEnd{kNumberOfUserScenes - 1};
    QList<UWORD> mScenesToUpdate;

    // The two sides' reports, joined on the syscall thread.
    std::array<bool, 2> mCurrentSettingsRecalled{};
    std::array<ULONG, 2> mAddingObjectCount{};
    std::array<bool, 2> mScenesUpdating{};
    std::array<UWORD, 2> mCopyFilterProgress{};
    std::array<bool, 2> mCopyFilterActive{};

    // Cross-fades: written on the syscall thread, read by the scene list painters.
    std::atomic<bool> mCrossFadeActive{false};
    std::atomic<bool> mSceneRecallActive{false};
    std::atomic<bool> mEmbeddedRecallActive{false};
    std::array<std::atomic<int>, kNumberOfUserScenes> mCrossFadeStartTicks{};
    std::array<std::atomic<int>, kNumberOfUserScenes> mCrossFadeTicks{};
    std::array<std::atomic<int>, kNumberOfUserScenes> mCrossFadeCountdown{};
};
