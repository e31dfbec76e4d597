#include "QRVCommon/SystemBuilderOrvex.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

constexpr UWORD kBusyMark = PARAMETER_BASE + 0;

} // namespace

cSystemBuilderOrvex::cSystemBuilderOrvex(const char* name, UWORD cacheSize, eConnectionTerminatedBehaviour behaviour,
                                         cConnectionTerminatedBehaviourDelegate* behaviourDelegate, UBYTE busyDevice)
    : cSystemBuilder(name, 1, cacheSize, behaviour, behaviourDelegate)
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

void cSystemBuilderOrvex::PostBusyChanged()
{
    if (!HasValidHandle())
        return;
    cKVNetMessage message;
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = kBusyMark;
    SyscallSendMessage(message);
}

// Its own message rather than the builder's scratch one, which a link queued on another thread
// may be using.
cKVNetMessage cSystemBuilderOrvex::BusyMessage() const
{
    cKVNetMessage message(2);
    message.mSource = GetHandle();
    message.mMethod = kBusyMark;
    message.SetDataBufferUBYTE(IsBusy() ? 1 : 0, 0);
    message.SetDataBufferUBYTE(mBusyDevice, 1);
    return message;
}

// The busy mark as it is when the message arrives: whatever a message carries, the links learn
// the builder's own state.
void cSystemBuilderOrvex::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kBusyMark) {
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
    if (sourceMethod != kBusyMark) {
        cSystemBuilder::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cKVNetMessage busy = BusyMessage();
    busy.mConnectionId = connectionId;
    busy.mDestination = handle;
    busy.mMethod = destinationMethod;
    SyscallSendMessage(busy);
}

void cSystemBuilderOrvex::CreateAssignments(const std::string& prefix)
{
    const std::string manager = prefix + kBusyStatusManagerName;
    AddLinkCommandToList(CreateLinkingCommand(GetName(), kBusyMark, manager.c_str(), kBusyMark, false, 0, 1), false);
}
