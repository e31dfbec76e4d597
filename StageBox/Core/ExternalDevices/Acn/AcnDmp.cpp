// DMP requests to the members of the local component's sessions: queued per device and sent
// together, or sent at once.

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"
#include "StageBox/Core/ExternalDevices/Acn/internal/AcnLayerState.h"

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

constexpr std::size_t kSessionNumberLength = 2;
constexpr std::size_t kCommandHeaderLength = 3;
constexpr std::size_t kAddressLength = 4;

bool IsSessionOf(const component_s* local, const component_s* device, const sdt_session_s* session)
{
    const sAcnLayerState& layer = AcnLayer();
    if (local == nullptr || local != layer.mLocal || device == nullptr || session == nullptr)
        return false;
    for (const auto& own : layer.mSessions) {
        if (own.get() != session)
            continue;
        for (const sSessionMember& member : own->mMembers) {
            if (member.mComponent == device)
                return true;
        }
    }
    return false;
}

// Sends the properties in as few datagrams as they fit in, consecutive properties of one
// command sharing that command.
void Send(const component_s& local, const component_s& device, const sdt_session_s& session,
          const std::vector<sPendingProperty>& properties)
{
    std::size_t next = 0;
    while (next < properties.size()) {
        cAcnDatagramWriter writer(eAcnVector::Dmp, local.mCid);
        writer.AddUWORD(session.mNumber);
        int command = -1;
        const std::size_t first = next;
        for (; next < properties.size(); ++next) {
            const sPendingProperty& property = properties[next];
            const bool carriesValue = DmpCommandCarriesValues(property.mCommand);
            const std::size_t needed = (property.mCommand != command ? kCommandHeaderLength : 0) + kAddressLength +
                                       (carriesValue ? property.mValue.size() : 0);
            if (next > first && writer.Length() + needed > kAcnMaximumDatagram)
                break;
            if (property.mCommand != command) {
                writer.BeginCommand(property.mCommand);
                command = property.mCommand;
            }
            writer.AddAddress(property.mAddress);
            if (carriesValue)
                writer.AddValue(property.mValue.data(), UWORD(property.mValue.size()), false);
        }
        std::size_t length = 0;
        const UBYTE* bytes = writer.Finish(length);
        AcnSendDatagram(AcnLayer().mSessionSocket, bytes, length, device.mAddress, device.mPort);
    }
}

int Transmit(component_s* local, component_s* device, sdt_session_s* session, UBYTE command,
             const dmp_address_s* address, const UBYTE* value, UWORD size, int sendNow)
{
    Lock lock(AcnLock());
    if (address == nullptr || !IsSessionOf(local, device, session)) {
        DebugTrace(TRACE_HERE, "DMP command %d for a component outside the session not sent", int(command));
        return -1;
    }
    if (size > kAcnMaximumDatagram - kAcnHeaderLength - kSessionNumberLength - kCommandHeaderLength - kAddressLength) {
        DebugErrTrace(TRACE_HERE, "DMP value of %d bytes too large to send", int(size));
        return -1;
    }
    sPendingProperty property;
    property.mCommand = command;
    property.mAddress = address->mAddress;
    if (value != nullptr)
        property.mValue.assign(value, value + size);
    if (sendNow == 1) {
        Send(*local, *device, *session, {property});
        return 0;
    }
    AcnLayer().mPending[device].push_back(std::move(property));
    return 0;
}

} // namespace

void dmp_register_cb(dmp_callback callback, dmp_size_callback sizes, void* context)
{
    Lock lock(AcnLock());
    sAcnLayerState& layer = AcnLayer();
    layer.mDmpCallback = callback;
    layer.mDmpSizes = sizes;
    layer.mDmpContext = context;
}

void dmp_deregister_cb()
{
    dmp_register_cb(nullptr, nullptr, nullptr);
}

bool get_dmp_address(dmp_address_s* out, ULONG address, int relative, int sizeCode, ULONG increment, ULONG count,
                     int isVirtual, int single)
{
    if (out == nullptr || relative != 0 || sizeCode != 2 || increment != 0 || count != 1 || isVirtual != 0 ||
        single != 1) {
        DebugErrTrace(TRACE_HERE, "Only single 4-byte DMP addresses are sent");
        return false;
    }
    out->mAddress = address;
    out->mSizeCode = sizeCode;
    out->mIncrement = increment;
    out->mCount = count;
    return true;
}

int dmp_tx_subscribe_property(component_s* local, component_s* device, sdt_session_s* session,
                              const dmp_address_s* address, int sendNow)
{
    return Transmit(local, device, session, DmpSubscribe, address, nullptr, 0, sendNow);
}

int dmp_tx_get_property(component_s* local, component_s* device, sdt_session_s* session,
                        const dmp_address_s* address, int sendNow)
{
    return Transmit(local, device, session, DmpGetProperty, address, nullptr, 0, sendNow);
}

int dmp_tx_set_property(component_s* local, component_s* device, sdt_session_s* session,
                        const dmp_address_s* address, const UBYTE* value, UWORD size, int sendNow)
{
    return Transmit(local, device, session, DmpSetProperty, address, value, size, sendNow);
}

int dmp_tx_flush_all(component_s* local, component_s* device, sdt_session_s* session)
{
    Lock lock(AcnLock());
    sAcnLayerState& layer = AcnLayer();
    const auto pending = layer.mPending.find(device);
    if (pending == layer.mPending.end())
        return 0;
    std::vector<sPendingProperty> properties = std::move(pending->second);
    layer.mPending.erase(pending);
    if (!IsSessionOf(local, device, session))
        return -1;
    Send(*local, *device, *session, properties);
    return 0;
}
