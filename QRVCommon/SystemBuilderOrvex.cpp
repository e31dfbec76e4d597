#include "QRVCommon/SystemBuilderOrvex.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <string>

namespace {

constexpr UWORD kLinkCacheSize = 40;

} // namespace

cSystemBuilderOrvex::cSystemBuilderOrvex(eSystemBusyDevice busyDevice,
                                         cConnectionTerminatedBehaviourDelegate* behaviourDelegate)
    : cSystemBuilder(kObjectName, 1, kLinkCacheSize, CTB_GIVE_UP_UNIT_LINKS, behaviourDelegate)
    , mBusyDevice(busyDevice)
{
}

cSystemBuilderOrvex::~cSystemBuilderOrvex() = default;

void cSystemBuilderOrvex::EnterBusy()
{
    cSystemBuilder::EnterBusy();
    PostBusyChanged();
}

void cSystemBuilderOrvex::ExitBusy()
{
    cSystemBuilder::ExitBusy();
    PostBusyChanged();
}

void cSystemBuilderOrvex::SendBusyStateMessage()
{
    PostBusyChanged();
}

void cSystemBuilderOrvex::PostBusyChanged()
{
    if (!HasValidHandle())
        return;
    cKVNetMessage message;
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = kBusyState;
    SyscallSendMessage(message);
}

// Its own message rather than the builder's scratch one, which a link queued on another thread
// may be using.
cKVNetMessage cSystemBuilderOrvex::BusyMessage() const
{
    cKVNetMessage message(2);
    message.mSource = GetHandle();
    message.mMethod = kBusyState;
    message.SetDataBufferUBYTE(IsBusy() ? 1 : 0, 0);
    message.SetDataBufferUBYTE(mBusyDevice, 1);
    return message;
}

// The busy state as it is when the message arrives: whatever a message carries, the links learn
// the builder's own state.
void cSystemBuilderOrvex::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kBusyState) {
        cSystemBuilder::EntrypointMessage(message);
        return;
    }
    cKVNetMessage busy = BusyMessage();
    busy.mConnectionId = INVALID_CONNECTION_ID;
    busy.mDestination = INVALID_HANDLE;
    InformOtherObjects(busy);
}

void cSystemBuilderOrvex::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kBusyState) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cKVNetMessage busy = BusyMessage();
    busy.mConnectionId = connectionId;
    busy.mDestination = handle;
    busy.mMethod = destinationMethod;
    SyscallSendMessage(busy);
}

void cSystemBuilderOrvex::CreateAssignments(const char* prefix, UBYTE remove)
{
    const std::string manager = std::string(prefix != nullptr ? prefix : "") + kBusyStatusManagerName;
    AddLinkCommandToList(CreateLinkingCommand(GetName(), kBusyState, manager.c_str(), kBusyState, false, remove, 1),
                         false);
}
