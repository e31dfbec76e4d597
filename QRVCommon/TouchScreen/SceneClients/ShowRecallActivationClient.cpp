#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdio>

namespace {
constexpr UWORD kManagerReady = PARAMETER_BASE + 2;
constexpr UWORD kManagerComplete = PARAMETER_BASE + 4;
} // namespace

cShowRecallActivationClient::cShowRecallActivationClient(QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 2, false, false)
{
}

cShowRecallActivationClient::~cShowRecallActivationClient()
{
    Unregister();
}

void cShowRecallActivationClient::CreateAssignments(const char* rackHostName)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", rackHostName, kManagerName);
    CreateAssignmentsUtility(path, kManagerComplete, GetName(), kRecallComplete, true, 0, 0);
    // Synchronised, so that a screen connecting during a recall takes part in it.
    CreateAssignmentsUtility(path, kManagerReady, GetName(), kRecallPending, true, 0, 1);
}

void cShowRecallActivationClient::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST)
        LinkRequestArrived(message);
    if (message.mMethod == kRecallPending) {
        if (!IsFromLinkedManager(message) || !CheckParameterPayloadLength(*this, message, 1))
            return;
        if (message.GetDataBufferUBYTE(0) == 1)
            ShowRecallActivationPending();
    } else if (message.mMethod == kRecallComplete) {
        if (!IsFromLinkedManager(message) || !CheckParameterPayloadLength(*this, message, 1))
            return;
        if (message.GetDataBufferUBYTE(0) == 1 && mAwaitingRecallComplete.exchange(false))
            Q_EMIT ShowRecallComplete();
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

void cShowRecallActivationClient::LinkRequestArrived(const cKVNetMessage& message)
{
    // Only this program's system builder links the client: a peer's request names no manager.
    if (message.mConnectionId != LOCAL_CONNECTION_ID || message.GetLength() < INFORM_LIST_PAYLOAD_LENGTH)
        return;
    const UWORD sourceMethod = message.GetDataBufferUWORD(6);
    if (sourceMethod != kRecallPending && sourceMethod != kRecallComplete)
        return;
    const UWORD connectionId = message.GetDataBufferUWORD(0);
    const UWORD handle = message.GetDataBufferUWORD(2);
    if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST)
        mManager = sManager{true, connectionId, handle};
    else if (mManager.mKnown && mManager.mConnectionId == connectionId && mManager.mHandle == handle)
        mManager = sManager{};
}

bool cShowRecallActivationClient::IsFromLinkedManager(const cKVNetMessage& message) const
{
    if (mManager.mKnown && message.mConnectionId == mManager.mConnectionId && message.mSource == mManager.mHandle)
        return true;
    DebugErrTrace(TRACE_HERE, "Show recall %s from connection %u, handle %u refused: not the linked \"%s\"",
                  message.mMethod == kRecallPending ? "pending" : "complete", unsigned(message.mConnectionId),
                  unsigned(message.mSource), kManagerName);
    return false;
}

void cShowRecallActivationClient::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    if (mManager.mKnown && mManager.mConnectionId == connectionId)
        mManager = sManager{};
    cNetObject::ConnectionTerminated(connectionId, lostComms);
}

void cShowRecallActivationClient::ShowRecallActivationPending()
{
    if (mShowRecallPending.exchange(true))
        return;
    mAwaitingRecallComplete = true;
    Q_EMIT ShowRecallPending();
}

void cShowRecallActivationClient::ShowRecallActivationReady()
{
    if (!mShowRecallPending.exchange(false))
        return;
    cMessagesPollLocker locker;
    PrepareOwnParameterMessage(kRecallPending, 0);
    InformOtherObjects(mMessage);
}

#include "moc_ShowRecallActivationClient.cpp"
