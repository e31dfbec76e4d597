#pragma once

#include "KVNet/Core/NetObject.h"

#include <array>
#include <string>
#include <vector>

class cSystemBusyStatusManager;

// "Show Recall Activation Manager": the handshake before a whole show is recalled. A requester
// is granted the recall unless one is active; every follower (a connection with an object linked
// to 0x1002) must acknowledge and the system must not be busy before ready goes out; the
// requester's report of completion, once the system is not busy, ends the recall. In editor mode
// the editor's manager relays the handshake to the live system's manager of the same name.
class cShowRecallActivationManager : public cNetObject
{
public:
    static constexpr UWORD kNumberOfConnections = 71;
    static constexpr UWORD kNoRequester = 0xFFFF;
    // Local requests waiting for the live system's answer in editor mode.
    static constexpr size_t kMaximumRelayedRequests = 8;
    static constexpr const char* kObjectName = "Show Recall Activation Manager";

    explicit cShowRecallActivationManager(cSystemBusyStatusManager& busyStatus);
    ~cShowRecallActivationManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // remotePrefix: the live rack's host name and "/"; master: this editor asks the live system
    // for the recall itself.
    void SetEditorMode(bool on, const char* remotePrefix, bool master);
    // Asks the live system for the recall (informs 0x1008).
    void RequestPendingShowRecall();
    // As master, asks the live system for the recall once its links are made, unless the live
    // system's first pending recall has asked already; a second request would be refused while
    // the first is active and be asked again without end.
    void AskLiveSystemAsMaster();

    bool IsEditorMode() const { return mEditorMode; }
    // As master, until the live system has granted this editor's request and is ready.
    bool IsMasterHandshakePending() const { return mMasterLinksMade; }
    bool IsShowRecallPending() const { return mPending; }
    bool IsShowRecallActive() const { return mActive; }
    UWORD GetRequesterConnectionId() const { return mRequester; }

private:
    // A lost connection stops following; a lost requester ends its recall.
    void UnsetConnectionId(UWORD connectionId);

    // A follower's link on 0x1002, as its inform entry names it.
    struct sFollowerLink
    {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mDestinationMethod;
    };
    struct sRelayedRequest
    {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mReplyMethod;
    };

    void Request(const cKVNetMessage& message);
    void EditorRequest(const cKVNetMessage& message);
    void RelayRequest(const cKVNetMessage& message);
    void RelayAnswer(const cKVNetMessage& message);
    // Grants the recall to the connection when none is active; answers whether it did.
    bool Grant(UWORD connectionId);
    void StartPending(UWORD requester);
    void CheckPending();
    void Acknowledge(UWORD connectionId);
    void ReportCompleted(const cKVNetMessage& message);
    void CheckComplete();
    void LiveCompletion(cKVNetMessage& message);
    void LivePending(const cKVNetMessage& message);
    void MasterAnswer(const cKVNetMessage& message);
    void MasterReady();
    void CreateAssignments(const std::string& remotePrefix, bool master);

    // A follower that drops its last link no longer owes an acknowledgement.
    void FollowerLinkRemoved(const cKVNetMessage& message);
    void FollowerDeleted(const cKVNetMessage& message);
    void ForgetFollowerLinks(UWORD connectionId, UWORD handle, bool anyHandle, bool anyMethod, UWORD destinationMethod);
    bool IsFollower(UWORD connectionId) const;
    bool AnyAcknowledgementOutstanding() const;
    void ReadyIfAllAcknowledged();
    void InformReady();
    void Refuse(const cKVNetMessage& message, const char* why);
    void InformByte(UWORD method, UBYTE value);
    void SendAnswer(UWORD connectionId, UWORD handle, UWORD method, UBYTE granted);
    void ClearHandshake();
    void ClearRelayFlags();

    cSystemBusyStatusManager& mBusyStatus;
    UWORD mRequester = kNoRequester;
    bool mPending = false;
    bool mActive = false;
    std::vector<sFollowerLink> mFollowerLinks;
    std::array<bool, kNumberOfConnections> mAcknowledgementOutstanding{};
    bool mCheckPending = false;
    bool mCheckComplete = false;
    bool mEditorMode = false;
    bool mMasterLinksMade = false;
    bool mFirstPendingToAnswer = false;
    bool mRequestAgain = false;
    bool mRequestGranted = false;
    std::vector<sRelayedRequest> mRelayedRequests;
};
