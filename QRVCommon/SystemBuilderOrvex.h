#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/SystemBuilder.h"

#include <string>

// The program's system builder: the default one that also tells the system busy status manager
// of its unit, on its parameter 0x1000, when it starts and stops making links (UBYTE busy mark,
// UBYTE busy-device number, which says what kind of unit is busy).
class cSystemBuilderOrvex : public cSystemBuilder
{
public:
    static constexpr const char* kBusyStatusManagerName = "System Busy Status Manager";

    cSystemBuilderOrvex(const char* name, UWORD cacheSize, eConnectionTerminatedBehaviour behaviour,
                        cConnectionTerminatedBehaviourDelegate* behaviourDelegate, UBYTE busyDevice);
    ~cSystemBuilderOrvex() override;

    void EnterBusy() override;
    void ExitBusy() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Links the busy mark, synchronised, to the busy status manager: prefix "" for this unit's,
    // or a unit's host name and "/".
    void CreateAssignments(const std::string& prefix);

    UBYTE GetBusyDevice() const { return mBusyDevice; }

private:
    // Busy changes come on whichever thread queued a link, holding the link lock; the inform
    // goes out from the syscall thread, when the message posted here arrives.
    void PostBusyChanged();
    cKVNetMessage BusyMessage() const;

    UBYTE mBusyDevice;
};
