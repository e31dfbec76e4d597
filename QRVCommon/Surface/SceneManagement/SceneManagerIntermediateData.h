#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"

#include <QList>
#include <QString>

#include <mutex>
#include <string>

class cScene;

// A scene front end's proxy for one side's scene manager. It finds the manager by name, follows
// the manager's informing parameters (taken only from the manager it linked), keeps the headers
// of all 500 scene slots, turns the front end's wishes into the manager's commands and reports
// every answer to its parent. Only one request that waits for an answer is outstanding at a time;
// requests that need the object idle are refused meanwhile. Nothing is sent before the manager
// has been found.
class cSceneManagerIntermediateData : public cSeekObject
{
public:
    using eSceneDataTarget = ::eSceneDataTarget;

    enum eState : UBYTE {
        STATE_IDLE = 0,
        STATE_GETTING_SCENE = 1,
        STATE_GETTING_SCENE_HEADER = 2,
        STATE_GETTING_SCENE_RECALL_FILTER = 3,
        STATE_STORING_SCENE = 4,
        STATE_SETTING_SCENE_AND_DATA = 5,
        STATE_UPDATING_SCENES = 6,
        // A show recall empties a slot: its header is asked for, and the slot deleted only when
        // the side holds something there. Writing every slot a show holds empty filled the
        // scenes folder with hundreds of files for slots the scene lists show as empty.
        STATE_EMPTYING_SCENE = 7,
    };

    static constexpr UWORD kNumberOfParameters = 11;
    // This object's parameters.
    static constexpr UWORD kSceneHeaderChangedParameter = 0x1000;
    static constexpr UWORD kSceneRecallCompleteParameter = 0x1001;
    static constexpr UWORD kCrossFadeTimeParameter = 0x1002;
    static constexpr UWORD kLastSceneRecalledParameter = 0x1003;
    static constexpr UWORD kLastEmbeddedSceneRecalledParameter = 0x1004;
    static constexpr UWORD kAddingObjectsParameter = 0x1005;
    static constexpr UWORD kPreviewModeParameter = 0x1006;
    static constexpr UWORD kSceneUpdateScopeParameter = 0x1007;
    static constexpr UWORD kCopyFilterStartedParameter = 0x1008;
    static constexpr UWORD kCopyFilterProgressParameter = 0x1009;
    static constexpr UWORD kCopyFilterCompleteParameter = 0x100A;
    // The highest role a recall is addressed to: the manager's recall parameters 0x1000 to 0x1004.
    static constexpr UBYTE kMaxRole = 4;

    // The name of an unknown state is empty (and traced).
    static const char* StateToString(eState state);

    // path prefix: "" for a manager on this unit, else the unit's host name and a slash.
    cSceneManagerIntermediateData(eSceneDataTarget target, cSceneManagerIntermediateDataParent* parent,
                                  const char* name, const char* pathPrefix, const char* sceneManagerName);
    ~cSceneManagerIntermediateData() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // Nothing to do on a tick here: it rests from its first.
    void ActionTick() override { RestFromTicks(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    eSceneDataTarget GetTarget() const { return mTarget; }
    eState GetState() const { return mState; }
    bool IsSceneManagerFound() const { return mFound; }
    UWORD GetLastSceneRecalled() const { return mLastSceneRecalled; }
    // The owner keeps this equal to the user's role.
    void SetRoleNumber(UBYTE role) { mRoleNumber = role; }
    UBYTE GetRoleNumber() const { return mRoleNumber; }

    // The cached headers; a slot above 499 reads as an empty header. The syscall thread writes
    // them while the GUI reads them: every read takes a whole header under the cache's lock.
    cSceneHeader GetCachedSceneHeader(UWORD scene) const;
    QString GetSceneName(UWORD scene) const;
    QString GetSceneDescription(UWORD scene) const;
    bool GetSceneExistsWithData(UWORD scene) const;
    bool GetSceneLocked(UWORD scene) const;
    bool GetSceneHasFilters(UWORD scene) const;
    bool GetSceneHasEmbeddedRecalls(UWORD scene) const;
    UWORD GetCrossFadeTime(UWORD scene) const;

    // Requests. Scene numbers outside what a request takes are dropped without a word.
    void SceneStoreAll(UWORD scene);
    void DeleteScene(UWORD scene);
    // A show recall's set of an empty scene: the slot is deleted when the side holds anything
    // there, and left alone (not written) when it holds nothing; the end is told as a set's
    // (SceneSet or SetSceneFailed). False when refused, as a set of a whole scene is.
    bool EmptyScene(UWORD scene);
    // False when refused: busy, or the manager not found; SideReadyForScene tells when it may be
    // asked again.
    bool PostGetScene(UWORD scene);
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void SetSceneName(UWORD scene, const QString& name);
    void SetSceneDescription(UWORD scene, const QString& text);
    void ToggleLock(UWORD scene);
    void PostGetRecallFilter(UWORD scene);
    void UndoRecall();
    void SetSceneUpdateRelativeMode(UBYTE on);
    void SetSceneUpdateAbsoluteMode(UBYTE on);
    void SetSceneUpdateManualScope(UBYTE scope);
    void SetSceneUpdateAutoScope(UBYTE scope);
    void ResetUndoSceneNumber();
    // False when nothing was sent: no scene manager found, or too many targets.
    bool CopySceneRecallFilters(UWORD source, const QList<UWORD>& targets);
    void Recall(UWORD scene);
    void ResetLastSceneRecalled();
    // The flag says, when preview ends, whether the previewed state is kept.
    void SetPreviewMode(bool on, bool flag);
    // Fetches every header marked as needed, one at a time.
    void GetSceneHeaders();
    // The current scene's cross-fade time, which only the rack's scenes carry: shown to the
    // linked controls unless an edit of it is still waiting to be sent.
    virtual void UpdateCrossfadeTime(UWORD scene) {}

protected:
    // The answers to a scene or filter fetch, and the manager's filter copy reports, whose forms
    // differ by side.
    virtual void GotSceneRecallFilter(const cKVNetMessage& message) = 0;
    virtual void SceneGotInfo(const cKVNetMessage& message) = 0;
    virtual void ExtractSceneHeader(const cKVNetMessage& message) = 0;
    virtual void ExtractSceneFilter(const cKVNetMessage& message) = 0;
    virtual void ExtractSceneDataLength(const cKVNetMessage& message) = 0;
    virtual void ExtractSceneData(const cKVNetMessage& message) = 0;
    virtual void CopyFilterStarted() = 0;
    virtual void CopyFilterProgressUpdated(UBYTE progress) = 0;
    virtual void CopyFilterComplete() = 0;
    virtual void QueueCurrentSceneCrossfadeTime(const cKVNetMessage& message) {}

    // True when idle; otherwise the state error is traced with the manager's name.
    bool CheckState(eState expected);
    // The same check with the shorter trace of the side operations.
    bool CheckSideState(eState expected);
    bool CanSend() const { return mFound; }
    // Addresses mMessage to the manager with the method and sets its length.
    void PrepareCommand(UWORD method, UWORD length);
    void SendCommand();
    void SetState(eState state) { mState = state; }

    // The shared steps of a scene fetch into the side's working scene.
    void BeginSceneReceive(cScene& scene, const cKVNetMessage& message);
    void ReceiveSceneDataLength(cScene& scene, const cKVNetMessage& message);
    void ReceiveSceneData(cScene& scene, const cKVNetMessage& message);
    // A fetch whose answer cannot be taken: traced, the object idle again, the owner told.
    void AbandonSceneReceive(const char* reason);
    // Starts sending a whole scene (0 to 499, or the current settings) while idle: the upload
    // start and the header, which the slot's cache takes. False, with nothing sent, otherwise;
    // a transfer refused while the object was busy or its manager unfound is told as possible
    // again (SideReadyForScene) once the object is idle.
    bool BeginSceneUpload(UWORD scene, const cSceneHeader& header);
    // The data's length, then the data in as many messages as it takes.
    void SendSceneData(const cSceneData& data);
    // Starts an update of the scenes while idle: the update command with the list of scenes,
    // extraLength bytes left after it for the side's filter. The offset of those bytes, or -1 with
    // nothing prepared when the update cannot start.
    int PrepareSceneUpdate(const QList<int>& scenes, int extraLength);

    cSceneManagerIntermediateDataParent* Parent() const { return mParent; }
    cSceneHeader CachedHeader(UWORD scene) const { return GetCachedSceneHeader(scene); }

    UBYTE mReceiveStep;
    ULONG mReceivedBytes;
    UWORD mFilterScene;

private:
    // Remembers a scene transfer refused for the object's state, to tell the parent when it may
    // be tried again.
    bool RefuseSceneTransfer(eState expected);
    // Tells the parent once the object is idle after a refused transfer.
    void TellIfReadyForScene();
    // A reply counts only when it comes from the manager.
    bool IsFromSceneManager(const cKVNetMessage& message) const;
    void HandleMessage(cKVNetMessage& message);
    void HandleReplyOK(cKVNetMessage& message);
    // A step of emptying a slot answered: the header asked for, or the delete.
    void SceneEmptyingAnswered(const cKVNetMessage& message);
    void HandleReplyFail(cKVNetMessage& message);
    void HandleParameter(const cKVNetMessage& message);
    void GetSceneHeader(UWORD scene);
    void GotSceneHeader(const cKVNetMessage& message);
    void SceneHeaderDoesNotExist();
    void SceneHeaderChangedInform(const cKVNetMessage& message);
    void UpdateLastSceneRecalled(const cKVNetMessage& message);
    void UpdateLastEmbeddedSceneRecalled(const cKVNetMessage& message);
    // The checks both share: true when the scene was taken as the last recalled and told.
    bool TakeLastSceneRecalled(const cKVNetMessage& message);
    // Starts or continues the header walk: the lowest needed slot, or the end of the walk.
    void ContinueHeaderWalk();
    int FirstNeededSlot();
    void MarkHeaderNeeded(UWORD scene);
    void StoreCachedHeader(UWORD scene, const cSceneHeader& header);
    void FindSceneManager();
    void CreateAssignments();
    void InformLastSceneRecalled();
    void SendSceneAndFlag(UWORD method, UWORD scene);
    void SendTextCommand(UWORD method, UWORD scene, const QString& text);
    void SendRoleCommand(UWORD method);
    void SendScopeCommand(UWORD method, UBYTE scope);

    const eSceneDataTarget mTarget;
    cSceneManagerIntermediateDataParent* const mParent;
    eState mState;
    UWORD mSceneManagerConnectionId;
    UWORD mSceneManagerHandle;
    bool mFound;
    // Guards mHeaders only; nothing else is taken while it is held.
    mutable std::mutex mHeadersMutex;
    cSceneHeader mHeaders[kNumberOfUserScenes];
    bool mHeaderNeeded[kNumberOfUserScenes];
    UWORD mFirstNeededCandidate;
    UWORD mHeaderScene;
    // The slot a show recall empties, and whether its delete is under way (else its header).
    UWORD mEmptyScene = 0;
    bool mEmptyDeleting = false;
    UWORD mStoredScene;
    // A scene fetch or set was refused while the object was busy: the parent hears when it is
    // idle.
    bool mSceneTransferRefused = false;
    UWORD mLastSceneRecalled;
    UBYTE mRoleNumber;
    std::string mPathPrefix;
    std::string mSceneManagerName;
};
