#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/SystemBuilder.h"

// Which kind of unit a system builder makes links for, as the busy status manager learns it.
enum eSystemBusyDevice : UBYTE {
    SYSTEM_BUSY_DEVICE_EDITOR = 6,
};

// The program's system builder, "Orvex System Builder": the messaging library's builder that also
// publishes on its parameter 0x1000 whether it is busy making links (UBYTE busy flag, UBYTE busy
// device), and can link that parameter to a "System Busy Status Manager" of this unit or of a
// connected one.
class cSystemBuilderOrvex : public cSystemBuilder
{
public:
    static constexpr const char* kObjectName = "Orvex System Builder";
    static constexpr const char* kBusyStatusManagerName = "System Busy Status Manager";
    static constexpr UWORD kBusyState = PARAMETER_BASE + 0;

    cSystemBuilderOrvex(eSystemBusyDevice busyDevice, cConnectionTerminatedBehaviourDelegate* behaviourDelegate);
    ~cSystemBuilderOrvex() override;

    void EnterBusy() override;
    void ExitBusy() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Sends the busy state to the linked objects without changing it.
    void SendBusyStateMessage();
    // Queues the synchronised one-way link of the busy state to "<prefix>System Busy Status
    // Manager" (prefix "" for this unit's, or a unit's host name and "/"); remove 0 links, 255
    // unlinks.
    void CreateAssignments(const char* prefix, UBYTE remove);

    eSystemBusyDevice GetBusyDevice() const { return mBusyDevice; }

private:
    // Busy changes come on whichever thread queued a link, holding the link lock; the inform
    // goes out from the syscall thread, when the message posted here arrives.
    void PostBusyChanged();
    cKVNetMessage BusyMessage() const;

    eSystemBusyDevice mBusyDevice;
};
