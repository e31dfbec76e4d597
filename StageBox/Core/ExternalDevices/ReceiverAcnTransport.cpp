#include "StageBox/Core/ExternalDevices/ReceiverAcnTransport.h"

cReceiverAcnTransport::cReceiverAcnTransport(cExternalDeviceManager* registry)
    : mReceivers(registry, *this)
{
}

void cReceiverAcnTransport::SetLocalComponent(component_s* local)
{
    cAcnPortLock lock;
    mLocalComponent = local;
    mSession = nullptr;
}

sdt_session_s* cReceiverAcnTransport::Session() const
{
    cAcnPortLock lock;
    return mSession;
}

// ---- Callbacks of the layer, with its lock held

void cReceiverAcnTransport::DiscoverCallback(void* transport, DiscoverCbEvent_t event, component_s* component)
{
    if (transport == nullptr || component == nullptr)
        return;
    cReceiverManager& receivers = static_cast<cReceiverAcnTransport*>(transport)->mReceivers;
    if (event == DISCOVER_COMPONENT_FOUND)
        receivers.ComponentDiscovered(component->mCid, component->mDcid);
    else if (event == DISCOVER_COMPONENT_LAPSED)
        receivers.ComponentLapsed(component->mCid);
}

void cReceiverAcnTransport::SdtCallback(void* transport, sdt_event_type event, component_s* local,
                                        component_s* foreign, sdt_session_s* session)
{
    if (transport == nullptr || local == nullptr || foreign == nullptr || session == nullptr)
        return;
    static_cast<cReceiverAcnTransport*>(transport)->mReceivers.SessionEvent(foreign->mCid, int(event));
}

void cReceiverAcnTransport::DmpCallback(void* transport, UBYTE command, component_s* local,
                                        component_s* foreign, sdt_session_s* session, ULONG address,
                                        const UBYTE* value, UWORD size)
{
    if (transport == nullptr || local == nullptr || foreign == nullptr || session == nullptr)
        return;
    cReceiverManager& receivers = static_cast<cReceiverAcnTransport*>(transport)->mReceivers;
    receivers.DmpProperty(foreign->mCid, command, address, value, size);
}

UWORD cReceiverAcnTransport::GetDataSize(void*, ULONG address, const UBYTE*, const UBYTE*)
{
    return cReceiverManager::GetDataSize(address);
}

// ---- The receiver manager's transport

void cReceiverAcnTransport::LockProtocol()
{
    acn_port_protect();
}

void cReceiverAcnTransport::UnlockProtocol()
{
    acn_port_unprotect();
}

bool cReceiverAcnTransport::JoinSession(const CCid& device)
{
    cAcnPortLock lock;
    component_s* component = sdt_find_component(device.Bytes().data());
    if (component == nullptr)
        return false;
    if (mSession != nullptr) {
        sdt_add_to_session(mSession, component, kAcnProtocolDmp);
        return true;
    }
    mSession = sdt_create_session(mLocalComponent, component, kAcnProtocolDmp, 0);
    return mSession != nullptr;
}

bool cReceiverAcnTransport::HasSession() const
{
    cAcnPortLock lock;
    return mSession != nullptr;
}

void cReceiverAcnTransport::QueueSubscribe(const CCid& device, ULONG address)
{
    cAcnPortLock lock;
    dmp_address_s descriptor;
    if (get_dmp_address(&descriptor, address, 0, 2, 0, 1, 0, 1))
        dmp_tx_subscribe_property(mLocalComponent, sdt_find_component(device.Bytes().data()), mSession, &descriptor, 0);
}

void cReceiverAcnTransport::QueueGet(const CCid& device, ULONG address)
{
    cAcnPortLock lock;
    dmp_address_s descriptor;
    if (get_dmp_address(&descriptor, address, 0, 2, 0, 1, 0, 1))
        dmp_tx_get_property(mLocalComponent, sdt_find_component(device.Bytes().data()), mSession, &descriptor, 0);
}

void cReceiverAcnTransport::Flush(const CCid& device)
{
    cAcnPortLock lock;
    dmp_tx_flush_all(mLocalComponent, sdt_find_component(device.Bytes().data()), mSession);
}

void cReceiverAcnTransport::SetProperty(const CCid& device, ULONG address, UBYTE value)
{
    cAcnPortLock lock;
    dmp_address_s descriptor;
    if (get_dmp_address(&descriptor, address, 0, 2, 0, 1, 0, 1))
        dmp_tx_set_property(mLocalComponent, sdt_find_component(device.Bytes().data()), mSession, &descriptor,
                            &value, 1, 1);
}

bool cReceiverAcnTransport::IsComponentPresent(const CCid& device) const
{
    cAcnPortLock lock;
    const component_s* component = sdt_find_component(device.Bytes().data());
    return component != nullptr && component->state == ACN_COMPONENT_DISCOVERED;
}
