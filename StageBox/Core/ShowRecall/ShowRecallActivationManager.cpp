#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"

#include <algorithm>

namespace {

constexpr UWORD kRequest = PARAMETER_BASE + 0;
constexpr UWORD kReady = PARAMETER_BASE + 1;
constexpr UWORD kPendingOrAcknowledge = PARAMETER_BASE + 2;
constexpr UWORD kReportCompleted = PARAMETER_BASE + 3;
constexpr UWORD kComplete = PARAMETER_BASE + 4;
constexpr UWORD kLivePending = PARAMETER_BASE + 5;
constexpr UWORD kEditorRequest = PARAMETER_BASE + 6;
constexpr UWORD kEditorAnswer = PARAMETER_BASE + 7;
constexpr UWORD kMasterRequest = PARAMETER_BASE + 8;
constexpr UWORD kMasterReady = PARAMETER_BASE + 9;

} // namespace

cShowRecallActivationManager::cShowRecallActivationManager(cSystemBusyStatusManager& busyStatus)
    : cNetObject(kObjectName, 10, true, false)
    , mBusyStatus(busyStatus)
{
}

cShowRecallActivationManager::~cShowRecallActivationManager()
{
    Unregister();
}

void cShowRecallActivationManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kRequest:
        if (mEditorMode)
            RelayRequest(message);
        else
            Request(message);
        return;
    case kReady:
        InformOtherObjects(message);
        return;
    case kPendingOrAcknowledge:
        Acknowledge(message.mConnectionId);
        return;
    case kReportCompleted:
        if (mEditorMode)
            InformOtherObjects(message);
        else
            ReportCompleted(message);
        return;
    case kComplete:
        if (mEditorMode)
            LiveCompletion(message);
        else
            Refuse(message, "this manager announces completions itself");
        return;
    case kLivePending:
        if (mEditorMode)
            LivePending(message);
        else
            Refuse(message, "only an editor's manager follows a live system");
        return;
    case kEditorRequest:
        if (mEditorMode)
            DebugErrTrace(TRACE_HERE, "Recieved IEAReq when in Editor Mode!");
        else
            EditorRequest(message);
        return;
    case kEditorAnswer:
        if (mEditorMode)
            RelayAnswer(message);
        else
            DebugErrTrace(TRACE_HERE, "Recieved IEAResp when not in Editor Mode!");
        return;
    case kMasterRequest:
        if (mEditorMode)
            MasterAnswer(message);
        else
            Refuse(message, "only an editor's manager asks a live system");
        return;
    case kMasterReady:
        if (mEditorMode)
            MasterReady();
        else
            Refuse(message, "only an editor's manager asks a live system");
        return;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        cNetObject::EntrypointMessage(message);
        FollowerLinkRemoved(message);
        return;
    case M_OBJECT_DELETED:
        cNetObject::EntrypointMessage(message);
        FollowerDeleted(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cShowRecallActivationManager::Request(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Show recall request of %d bytes is cut short", int(message.GetLength()));
        return;
    }
    // The answer goes back to the requester: a library method there would be obeyed as one.
    const UWORD replyMethod = message.GetDataBufferUWORD(0);
    if (replyMethod < PARAMETER_BASE) {
        DebugErrTrace(TRACE_HERE, "Show recall request names reply method 0x%X", unsigned(replyMethod));
        return;
    }
    const bool granted = !mActive;
    SendAnswer(message.mConnectionId, message.mSource, replyMethod, granted ? 1 : 0);
    if (granted)
        Grant(message.mConnectionId);
    else
        Refuse(message, "a recall is active");
}

void cShowRecallActivationManager::EditorRequest(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 6)) {
        DebugErrTrace(TRACE_HERE, "Editor show recall request of %d bytes is cut short", int(message.GetLength()));
        return;
    }
    const bool granted = !mActive;
    AddressMessageTo(message.mConnectionId, message.mSource, kEditorAnswer);
    mMessage.SetLength(7);
    for (int offset = 0; offset < 6; offset += 2)
        mMessage.SetDataBufferUWORD(message.GetDataBufferUWORD(offset), offset);
    mMessage.SetDataBufferUBYTE(granted ? 1 : 0, 6);
    SyscallSendMessage(mMessage);
    if (granted)
        Grant(message.mConnectionId);
    else
        Refuse(message, "a recall is active");
}

bool cShowRecallActivationManager::Grant(UWORD connectionId)
{
    if (mActive)
        return false;
    StartPending(connectionId);
    return true;
}

void cShowRecallActivationManager::StartPending(UWORD requester)
{
    mRequester = requester;
    mPending = true;
    mActive = true;
    for (UWORD id = 0; id < kNumberOfConnections; ++id)
        mAcknowledgementOutstanding[id] = IsFollower(id);
    mCheckPending = true;
    WakeForTicks();
    CheckPending();
}

void cShowRecallActivationManager::CheckPending()
{
    if (!mCheckPending || mBusyStatus.IsSystemBusy())
        return;
    mCheckPending = false;
    if (!mPending)
        return;
    if (AnyAcknowledgementOutstanding())
        InformByte(kPendingOrAcknowledge, 1);
    else
        ReadyIfAllAcknowledged();
}

// An acknowledgement before the pending inform went out (the system was busy) is kept; ready
// still waits for the system.
void cShowRecallActivationManager::Acknowledge(UWORD connectionId)
{
    if (connectionId >= kNumberOfConnections) {
        DebugErrTrace(TRACE_HERE, "Show recall acknowledgement from connection %d, which no unit has", int(connectionId));
        return;
    }
    mAcknowledgementOutstanding[connectionId] = false;
    ReadyIfAllAcknowledged();
}

bool cShowRecallActivationManager::IsFollower(UWORD connectionId) const
{
    return std::any_of(mFollowerLinks.begin(), mFollowerLinks.end(),
                       [connectionId](const sFollowerLink& link) { return link.mConnectionId == connectionId; });
}

void cShowRecallActivationManager::FollowerLinkRemoved(const cKVNetMessage& message)
{
    if (message.IsInPayload(0, 8) && message.GetDataBufferUWORD(6) == kPendingOrAcknowledge)
        ForgetFollowerLinks(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2), false, false,
                            message.GetDataBufferUWORD(4));
}

void cShowRecallActivationManager::FollowerDeleted(const cKVNetMessage& message)
{
    ForgetFollowerLinks(message.mConnectionId, message.mSource, false, true, 0);
}

// A connection whose last follower link goes would otherwise hold every recall pending for good.
void cShowRecallActivationManager::ForgetFollowerLinks(UWORD connectionId, UWORD handle, bool anyHandle, bool anyMethod,
                                                       UWORD destinationMethod)
{
    mFollowerLinks.erase(std::remove_if(mFollowerLinks.begin(), mFollowerLinks.end(),
                                        [&](const sFollowerLink& link) {
                                            return link.mConnectionId == connectionId &&
                                                   (anyHandle || link.mHandle == handle) &&
                                                   (anyMethod || link.mDestinationMethod == destinationMethod);
                                        }),
                         mFollowerLinks.end());
    if (connectionId >= kNumberOfConnections || IsFollower(connectionId))
        return;
    mAcknowledgementOutstanding[connectionId] = false;
    ReadyIfAllAcknowledged();
}

bool cShowRecallActivationManager::AnyAcknowledgementOutstanding() const
{
    return std::any_of(mAcknowledgementOutstanding.begin(), mAcknowledgementOutstanding.end(),
                       [](bool owed) { return owed; });
}

void cShowRecallActivationManager::ReadyIfAllAcknowledged()
{
    if (!mPending || mCheckPending || AnyAcknowledgementOutstanding())
        return;
    mPending = false;
    InformReady();
}

void cShowRecallActivationManager::InformReady()
{
    PrepareOwnParameterMessage(mEditorMode ? kLivePending : kReady, 0);
    InformOtherObjects(mMessage);
}

// Only the requester ends its recall: a report from elsewhere would end someone else's.
void cShowRecallActivationManager::ReportCompleted(const cKVNetMessage& message)
{
    // A partial recall asks for no activation and still reports its end, as the show file manager
    // reports the end of every recall, and so does one given up before it was granted: there is
    // nothing to end, and refused as a fault the report logged an error at each of them.
    if (!mActive) {
        DebugDiagnosticTrace(TRACE_HERE, "Show recall completion from connection %d, handle 0x%X, with no recall active",
                             int(message.mConnectionId), unsigned(message.mSource));
        return;
    }
    if (message.mConnectionId != mRequester) {
        DebugErrTrace(TRACE_HERE, "Show recall completion from connection %d, the requester is %d",
                      int(message.mConnectionId), int(mRequester));
        return;
    }
    mCheckComplete = true;
    WakeForTicks();
    CheckComplete();
}

void cShowRecallActivationManager::CheckComplete()
{
    if (!mCheckComplete || mBusyStatus.IsSystemBusy())
        return;
    // A requester may finish before every follower has acknowledged: what is still owed is
    // dropped with the recall, or a late acknowledgement would make a ready for no recall.
    ClearHandshake();
    InformByte(kComplete, 1);
}

// Rests while no check waits for the system to be idle and no request is to be asked again.
void cShowRecallActivationManager::ActionTick()
{
    CheckPending();
    CheckComplete();
    if (mEditorMode && mRequestAgain)
        RequestPendingShowRecall();
    if (!mCheckPending && !mCheckComplete && !(mEditorMode && mRequestAgain))
        RestFromTicks();
}

void cShowRecallActivationManager::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    cNetObject::ConnectionTerminated(connectionId, lostComms);
    mRelayedRequests.erase(std::remove_if(mRelayedRequests.begin(), mRelayedRequests.end(),
                                          [connectionId](const sRelayedRequest& request) {
                                              return request.mConnectionId == connectionId;
                                          }),
                           mRelayedRequests.end());
    UnsetConnectionId(connectionId);
}

void cShowRecallActivationManager::UnsetConnectionId(UWORD connectionId)
{
    if (connectionId >= kNumberOfConnections)
        return;
    // The requester's recall goes first, so that forgetting its links cannot make it ready.
    if (connectionId == mRequester) {
        const bool wasActive = mActive;
        ClearHandshake();
        if (wasActive)
            InformByte(kComplete, 1);
    }
    ForgetFollowerLinks(connectionId, 0, true, true, 0);
}

void cShowRecallActivationManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                   UWORD sourceMethod)
{
    if (sourceMethod == kPendingOrAcknowledge) {
        if (connectionId < kNumberOfConnections) {
            mFollowerLinks.push_back({connectionId, handle, destinationMethod});
            if (mPending)
                mAcknowledgementOutstanding[connectionId] = true;
        }
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mPending ? 1 : 0, 0);
        SyscallSendMessage(mMessage);
        return;
    }
    if (sourceMethod == kComplete) {
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mActive ? 0 : 1, 0);
        SyscallSendMessage(mMessage);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cShowRecallActivationManager::SetEditorMode(bool on, const char* remotePrefix, bool master)
{
    if (on && mEditorMode) {
        DebugErrTrace(TRACE_HERE, "Editor mode already set!");
        return;
    }
    mEditorMode = on;
    ClearRelayFlags();
    ClearHandshake();
    mRelayedRequests.clear();
    if (on)
        CreateAssignments(remotePrefix != nullptr ? remotePrefix : "", master);
}

void cShowRecallActivationManager::ClearHandshake()
{
    mRequester = kNoRequester;
    mPending = false;
    mActive = false;
    mAcknowledgementOutstanding.fill(false);
    mCheckPending = false;
    mCheckComplete = false;
}

void cShowRecallActivationManager::ClearRelayFlags()
{
    mMasterLinksMade = false;
    mFirstPendingToAnswer = false;
    mRequestAgain = false;
    mRequestGranted = false;
}

void cShowRecallActivationManager::RequestPendingShowRecall()
{
    PrepareOwnParameterMessage(kMasterRequest, 2);
    mMessage.SetDataBufferUWORD(kMasterRequest, 0);
    InformOtherObjects(mMessage);
    mRequestAgain = false;
}

// A local request goes to the live manager; its answer comes back on 0x1007.
void cShowRecallActivationManager::RelayRequest(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Show recall request of %d bytes is cut short", int(message.GetLength()));
        return;
    }
    const sRelayedRequest request{message.mConnectionId, message.mSource, message.GetDataBufferUWORD(0)};
    if (request.mReplyMethod < PARAMETER_BASE) {
        DebugErrTrace(TRACE_HERE, "Show recall request names reply method 0x%X", unsigned(request.mReplyMethod));
        return;
    }
    const bool known = std::any_of(mRelayedRequests.begin(), mRelayedRequests.end(), [&](const sRelayedRequest& other) {
        return other.mConnectionId == request.mConnectionId && other.mHandle == request.mHandle &&
               other.mReplyMethod == request.mReplyMethod;
    });
    if (!known) {
        if (mRelayedRequests.size() >= kMaximumRelayedRequests) {
            DebugErrTrace(TRACE_HERE, "Too many show recall requests wait for the live system");
            SendAnswer(request.mConnectionId, request.mHandle, request.mReplyMethod, 0);
            return;
        }
        mRelayedRequests.push_back(request);
    }
    PrepareOwnParameterMessage(kEditorRequest, 6);
    mMessage.SetDataBufferUWORD(request.mConnectionId, 0);
    mMessage.SetDataBufferUWORD(request.mHandle, 2);
    mMessage.SetDataBufferUWORD(request.mReplyMethod, 4);
    InformOtherObjects(mMessage);
}

// The answer names where it goes: it is passed on only to a request that is waiting for it, so
// no peer can send a message of its choice to an object of its choice through this manager.
void cShowRecallActivationManager::RelayAnswer(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 7)) {
        DebugErrTrace(TRACE_HERE, "Show recall answer of %d bytes is cut short", int(message.GetLength()));
        return;
    }
    const UWORD connectionId = message.GetDataBufferUWORD(0);
    const UWORD handle = message.GetDataBufferUWORD(2);
    const UWORD replyMethod = message.GetDataBufferUWORD(4);
    const auto waiting = std::find_if(mRelayedRequests.begin(), mRelayedRequests.end(), [&](const sRelayedRequest& request) {
        return request.mConnectionId == connectionId && request.mHandle == handle && request.mReplyMethod == replyMethod;
    });
    if (waiting == mRelayedRequests.end()) {
        DebugErrTrace(TRACE_HERE, "Show recall answer for connection %d, handle 0x%X, method 0x%X, which asked nothing",
                      int(connectionId), unsigned(handle), unsigned(replyMethod));
        return;
    }
    mRelayedRequests.erase(waiting);
    SendAnswer(connectionId, handle, replyMethod, message.GetDataBufferUBYTE(6) != 0 ? 1 : 0);
}

void cShowRecallActivationManager::LiveCompletion(cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Show recall completion of %d bytes is cut short", int(message.GetLength()));
        return;
    }
    // A recall the live system has completed leaves nothing pending here: the local followers'
    // late acknowledgements would otherwise make a ready for a recall that is over.
    if (message.GetDataBufferUBYTE(0) != 0)
        ClearHandshake();
    else
        mActive = true;
    InformOtherObjects(message);
}

// The live system's pending recall: this editor's own followers acknowledge first, and ready
// then reaches the live manager as this editor's acknowledgement.
void cShowRecallActivationManager::LivePending(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Live show recall pending of %d bytes is cut short", int(message.GetLength()));
        return;
    }
    if (message.GetDataBufferUBYTE(0) == 0)
        return;
    StartPending(LOCAL_CONNECTION_ID);
    AskLiveSystemAsMaster();
}

void cShowRecallActivationManager::AskLiveSystemAsMaster()
{
    if (!mEditorMode || !mMasterLinksMade || !mFirstPendingToAnswer)
        return;
    mFirstPendingToAnswer = false;
    RequestPendingShowRecall();
}

void cShowRecallActivationManager::MasterAnswer(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Show recall answer of %d bytes is cut short", int(message.GetLength()));
        return;
    }
    if (message.GetDataBufferUBYTE(0) != 0)
        mRequestGranted = true;
    else {
        mRequestAgain = true;
        WakeForTicks();
    }
}

void cShowRecallActivationManager::MasterReady()
{
    if (mRequestGranted)
        ClearRelayFlags();
}

void cShowRecallActivationManager::CreateAssignments(const std::string& remotePrefix, bool master)
{
    cSystemBuilder* builder = gSystemBuilder;
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to link to the live system's show recall manager");
        return;
    }
    const std::string remote = remotePrefix + kObjectName;
    const char* local = GetName();
    const auto link = [builder](const char* source, UWORD sourceParam, const char* destination, UWORD destParam,
                                bool bidirect, UBYTE sync) {
        builder->AddLinkCommandToList(CreateLinkingCommand(source, sourceParam, destination, destParam, bidirect, 0, sync),
                                      bidirect);
    };
    if (master) {
        link(remote.c_str(), kReady, local, kMasterReady, false, 0);
        link(local, kMasterRequest, remote.c_str(), kRequest, false, 0);
        mMasterLinksMade = true;
        mFirstPendingToAnswer = true;
    }
    link(local, kEditorRequest, remote.c_str(), kEditorRequest, false, 0);
    link(local, kReportCompleted, remote.c_str(), kReportCompleted, false, 0);
    link(remote.c_str(), kReady, local, kReady, false, 0);
    link(remote.c_str(), kComplete, local, kComplete, false, 1);
    link(remote.c_str(), kPendingOrAcknowledge, local, kLivePending, true, 0);
}

// Refused messages are traced through the trace limits, so a peer that keeps sending them costs
// the event log a few lines.
void cShowRecallActivationManager::Refuse(const cKVNetMessage& message, const char* why)
{
    DebugErrTrace(TRACE_HERE, "Show recall method 0x%X from connection %d, handle 0x%X, refused: %s",
                  unsigned(message.mMethod), int(message.mConnectionId), unsigned(message.mSource), why);
}

void cShowRecallActivationManager::InformByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cShowRecallActivationManager::SendAnswer(UWORD connectionId, UWORD handle, UWORD method, UBYTE granted)
{
    AddressMessageTo(connectionId, handle, method);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(granted, 0);
    SyscallSendMessage(mMessage);
}
