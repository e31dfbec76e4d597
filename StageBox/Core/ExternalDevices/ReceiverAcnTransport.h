#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"
#include "StageBox/Core/ExternalDevices/ReceiverManager.h"
#include "StageBox/Core/ExternalDevices/ReceiverTransport.h"

class cExternalDeviceManager;

// The receiver manager on the ACN layer: the layer's callbacks hand it discoveries, session
// events and DMP properties, and its requests go out through the rack's own component and the
// one session that component leads, which the first device joined makes.
class cReceiverAcnTransport final : public cReceiverTransport
{
public:
    explicit cReceiverAcnTransport(cExternalDeviceManager* registry);

    cReceiverAcnTransport(const cReceiverAcnTransport&) = delete;
    cReceiverAcnTransport& operator=(const cReceiverAcnTransport&) = delete;

    cReceiverManager& Receivers() { return mReceivers; }

    // The rack's component once the layer made it; null, with no session either, while the
    // layer is stopped. Under the layer's lock.
    void SetLocalComponent(component_s* local);
    sdt_session_s* Session() const;

    // The layer's callbacks; the context is the transport.
    static void DiscoverCallback(void* transport, DiscoverCbEvent_t event, component_s* component);
    static void SdtCallback(void* transport, sdt_event_type event, component_s* local, component_s* foreign,
                            sdt_session_s* session);
    static void DmpCallback(void* transport, UBYTE command, component_s* local, component_s* foreign,
                            sdt_session_s* session, ULONG address, const UBYTE* value, UWORD size);
    static UWORD GetDataSize(void* transport, ULONG address, const UBYTE*, const UBYTE*);

    // cReceiverTransport, called under the layer's lock.
    void LockProtocol() override;
    void UnlockProtocol() override;
    bool JoinSession(const CCid& device) override;
    bool HasSession() const override;
    void QueueSubscribe(const CCid& device, ULONG address) override;
    void QueueGet(const CCid& device, ULONG address) override;
    void Flush(const CCid& device) override;
    void SetProperty(const CCid& device, ULONG address, UBYTE value) override;
    bool IsComponentPresent(const CCid& device) const override;

private:
    cReceiverManager mReceivers;
    // Both belong to the layer and are guarded by its lock.
    component_s* mLocalComponent = nullptr;
    sdt_session_s* mSession = nullptr;
};
