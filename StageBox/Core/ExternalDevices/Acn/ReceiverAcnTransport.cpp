#include "StageBox/Core/ExternalDevices/Acn/ReceiverAcnTransport.h"

#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"

cReceiverAcnTransport& cReceiverAcnTransport::Instance()
{
    static cReceiverAcnTransport transport;
    return transport;
}

void cReceiverAcnTransport::LockProtocol()
{
    acn_port_protect();
}

void cReceiverAcnTransport::UnlockProtocol()
{
    acn_port_unprotect();
}

sdt_session_s* cReceiverAcnTransport::CreateSession(component_s* local, const CCid& device)
{
    cAcnPortLock lock;
    component_s* component = sdt_find_component(device.Bytes().data());
    if (component == nullptr)
        return nullptr;
    return sdt_create_session(local, component, kAcnProtocolDmp, 0);
}

bool cReceiverAcnTransport::AddToSession(sdt_session_s* session, const CCid& device)
{
    cAcnPortLock lock;
    component_s* component = sdt_find_component(device.Bytes().data());
    if (component == nullptr)
        return false;
    sdt_add_to_session(session, component, kAcnProtocolDmp);
    return true;
}

void cReceiverAcnTransport::QueueSubscribe(component_s* local, sdt_session_s* session, const CCid& device,
                                           ULONG address)
{
    cAcnPortLock lock;
    dmp_address_s descriptor;
    if (get_dmp_address(&descriptor, address, 0, 2, 0, 1, 0, 1))
        dmp_tx_subscribe_property(local, sdt_find_component(device.Bytes().data()), session, &descriptor, 0);
}

void cReceiverAcnTransport::QueueGet(component_s* local, sdt_session_s* session, const CCid& device, ULONG address)
{
    cAcnPortLock lock;
    dmp_address_s descriptor;
    if (get_dmp_address(&descriptor, address, 0, 2, 0, 1, 0, 1))
        dmp_tx_get_property(local, sdt_find_component(device.Bytes().data()), session, &descriptor, 0);
}

void cReceiverAcnTransport::Flush(component_s* local, sdt_session_s* session, const CCid& device)
{
    cAcnPortLock lock;
    dmp_tx_flush_all(local, sdt_find_component(device.Bytes().data()), session);
}

void cReceiverAcnTransport::SetProperty(component_s* local, sdt_session_s* session, const CCid& device,
                                        ULONG address, UBYTE value)
{
    cAcnPortLock lock;
    dmp_address_s descriptor;
    if (get_dmp_address(&descriptor, address, 0, 2, 0, 1, 0, 1))
        dmp_tx_set_property(local, sdt_find_component(device.Bytes().data()), session, &descriptor, &value, 1, 1);
}

bool cReceiverAcnTransport::IsComponentPresent(const CCid& device) const
{
    cAcnPortLock lock;
    const component_s* component = sdt_find_component(device.Bytes().data());
    return component != nullptr && component->state == ACN_COMPONENT_DISCOVERED;
}
