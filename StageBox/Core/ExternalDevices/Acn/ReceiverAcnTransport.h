#pragma once

#include "StageBox/Core/ExternalDevices/Acn/ReceiverTransport.h"

// The Shure device manager's requests on the process's ACN layer.
class cReceiverAcnTransport final : public cReceiverTransport
{
public:
    // The layer is one per process, and so is this.
    static cReceiverAcnTransport& Instance();

    void LockProtocol() override;
    void UnlockProtocol() override;
    sdt_session_s* CreateSession(component_s* local, const CCid& device) override;
    bool AddToSession(sdt_session_s* session, const CCid& device) override;
    void QueueSubscribe(component_s* local, sdt_session_s* session, const CCid& device, ULONG address) override;
    void QueueGet(component_s* local, sdt_session_s* session, const CCid& device, ULONG address) override;
    void Flush(component_s* local, sdt_session_s* session, const CCid& device) override;
    void SetProperty(component_s* local, sdt_session_s* session, const CCid& device, ULONG address,
                     UBYTE value) override;
    bool IsComponentPresent(const CCid& device) const override;
};
