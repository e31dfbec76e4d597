#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"

#include <algorithm>

namespace {

constexpr UWORD kBuilderReport = PARAMETER_BASE + 0;
constexpr UWORD kStatus = PARAMETER_BASE + 1;
constexpr UWORD kHold = PARAMETER_BASE + 2;

} // namespace

cSystemBusyStatusManager::cSystemBusyStatusManager()
    : cNetObject("System Busy Status Manager", 3, true, false)
{
}

cSystemBusyStatusManager::~cSystemBusyStatusManager()
{
    Unregister();
}

void cSystemBusyStatusManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kBuilderReport:
        SystemBuilderBusyUpdated(message);
        return;
    case kStatus:
        RelayStatus(message);
        return;
    case kHold:
        Hold(message);
        return;
    case M_OBJECT_ADD_TO_INFORM_LIST:
        NoteHoldLink(message, true);
        break;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        NoteHoldLink(message, false);
        break;
    case M_OBJECT_DELETED:
        ForgetHoldPeer(message.mConnectionId, message.mSource);
        break;
    default:
        break;
    }
    cNetObject::EntrypointMessage(message);
}

// A link from this hold to another object's 0x1002 is one to another unit's busy manager: the
// hold the two share while the editor is connected to a live system.
void cSystemBusyStatusManager::NoteHoldLink(const cKVNetMessage& message, bool added)
{
    if (!message.IsInPayload(0, 8) || message.GetDataBufferUWORD(6) != kHold || message.GetDataBufferUWORD(4) != kHold)
        return;
    const UWORD connectionId = message.GetDataBufferUWORD(0);
    const UWORD handle = message.GetDataBufferUWORD(2);
    if (!added)
        ForgetHoldPeer(connectionId, handle);
    else if (!IsHoldPeer(connectionId, handle))
        mHoldPeers.push_back({connectionId, handle});
}

void cSystemBusyStatusManager::ForgetHoldPeer(UWORD connectionId, UWORD handle)
{
    mHoldPeers.erase(std::remove_if(mHoldPeers.begin(), mHoldPeers.end(),
                                    [&](const sHoldPeer& peer) {
                                        return peer.mConnectionId == connectionId && peer.mHandle == handle;
                                    }),
                     mHoldPeers.end());
}

bool cSystemBusyStatusManager::IsHoldPeer(UWORD connectionId, UWORD handle) const
{
    return std::any_of(mHoldPeers.begin(), mHoldPeers.end(), [&](const sHoldPeer& peer) {
        return peer.mConnectionId == connectionId && peer.mHandle == handle;
    });
}

void cSystemBusyStatusManager::SystemBuilderBusyUpdated(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Busy report of %d bytes is cut short", int(message.GetLength()));
        return;
    }
    if (message.mConnectionId >= kNumberOfConnections) {
        DebugErrTrace(TRACE_HERE, "Busy report from connection %d, which no unit has", int(message.mConnectionId));
        return;
    }
    sConnectionState& connection = mConnections[message.mConnectionId];
    connection.mBusy = message.GetDataBufferUBYTE(0) != 0;
    connection.mDeviceKind = message.GetDataBufferUBYTE(1);
    UpdateBusyAndNotify();
}

// Another unit's status passes through as it is, once it is seen to be one.
void cSystemBusyStatusManager::RelayStatus(const cKVNetMessage& message)
{
    const int count = message.IsInPayload(0, 1) ? message.GetDataBufferUBYTE(0) : -1;
    if (count < 0 || message.GetLength() != 3 * count + 2) {
        DebugErrTrace(TRACE_HERE, "Busy status of %d bytes does not match its count", int(message.GetLength()));
        return;
    }
    InformOtherObjects(message);
}

void cSystemBusyStatusManager::Hold(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Busy hold of %d bytes is cut short", int(message.GetLength()));
        return;
    }
    const UWORD ticks = message.GetDataBufferUWORD(0);
    if (ticks > mHoldCount) {
        mHoldCount = ticks;
        WakeForTicksFromAnyThread();
        UpdateBusyAndNotify();
    }
    // Another busy manager sends its hold only to synchronise the link that joins the two holds,
    // as the editor links to a live system. This unit's clients of the hold are told the shared
    // hold then, even when it did not grow, so that they report the linked busy state; a
    // client's own hold request is not passed on to the others.
    if (IsHoldPeer(message.mConnectionId, message.mSource))
        TellHoldToClients(message);
}

void cSystemBusyStatusManager::TellHoldToClients(const cKVNetMessage& fromPeer)
{
    PrepareOwnParameterMessage(kHold, 2);
    mMessage.SetDataBufferUWORD(mHoldCount, 0);
    // Addressed as from the peer, so that the hold does not go back to it.
    mMessage.mConnectionId = fromPeer.mConnectionId;
    mMessage.mSource = fromPeer.mSource;
    InformOtherObjects(mMessage);
}

// Rests while no hold counts down; a hold wakes it.
void cSystemBusyStatusManager::ActionTick()
{
    if (mHoldCount == 0) {
        RestFromTicks();
        return;
    }
    if (--mHoldCount == 0)
        UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    cNetObject::ConnectionTerminated(connectionId, lostComms);
    mHoldPeers.erase(std::remove_if(mHoldPeers.begin(), mHoldPeers.end(),
                                    [connectionId](const sHoldPeer& peer) { return peer.mConnectionId == connectionId; }),
                     mHoldPeers.end());
    UnsetConnectionId(connectionId);
}

void cSystemBusyStatusManager::UnsetConnectionId(UWORD connectionId)
{
    if (connectionId >= kNumberOfConnections || !mConnections[connectionId].mBusy)
        return;
    mConnections[connectionId] = sConnectionState();
    UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::UpdateBusyAndNotify()
{
    mOverallBusy = mHoldCount != 0;
    for (const sConnectionState& connection : mConnections)
        mOverallBusy = mOverallBusy || (connection.mDeviceKind != 0 && connection.mBusy);
    PrepareOwnParameterMessage(kStatus, 0);
    WriteStatusMessage(mMessage);
    InformOtherObjects(mMessage);
}

void cSystemBusyStatusManager::WriteStatusMessage(cKVNetMessage& message) const
{
    int count = 0;
    for (const sConnectionState& connection : mConnections)
        count += connection.mDeviceKind != 0 ? 1 : 0;
    message.SetLength(UWORD(3 * count + 2));
    message.SetDataBufferUBYTE(UBYTE(count), 0);
    message.SetDataBufferUBYTE(mOverallBusy ? 1 : 0, 1);
    int offset = 2;
    for (UWORD id = 0; id < kNumberOfConnections; ++id) {
        if (mConnections[id].mDeviceKind == 0)
            continue;
        message.SetDataBufferUBYTE(UBYTE(id), offset);
        message.SetDataBufferUBYTE(mConnections[id].mBusy ? 1 : 0, offset + 1);
        message.SetDataBufferUBYTE(mConnections[id].mDeviceKind, offset + 2);
        offset += 3;
    }
}

void cSystemBusyStatusManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod == kStatus) {
        AddressMessageTo(connectionId, handle, destinationMethod);
        WriteStatusMessage(mMessage);
        SyscallSendMessage(mMessage);
        return;
    }
    if (sourceMethod == kHold) {
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mHoldCount, 0);
        SyscallSendMessage(mMessage);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
