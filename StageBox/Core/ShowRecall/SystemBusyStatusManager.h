#pragma once

#include "KVNet/Core/NetObject.h"

#include <array>
#include <vector>

// "System Busy Status Manager": whether the system as a whole is busy. Every unit's system
// builder reports here while it makes links; any object may also hold the system busy for a
// number of ticks. The linked objects learn the overall state with the list of reporting units.
class cSystemBusyStatusManager : public cNetObject
{
public:
    // Connection ids 0 (this unit) to 70.
    static constexpr UWORD kNumberOfConnections = 71;

    cSystemBusyStatusManager();
    ~cSystemBusyStatusManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // A system builder's report, as on 0x1000: UBYTE busy, UBYTE device kind.
    void SystemBuilderBusyUpdated(const cKVNetMessage& message);

    bool IsSystemBusy() const { return mOverallBusy; }
    UWORD GetHoldCount() const { return mHoldCount; }

private:
    // A lost connection that was busy is busy no more.
    void UnsetConnectionId(UWORD connectionId);

    struct sConnectionState
    {
        bool mBusy = false;
        // The reporting builder's busy-device number; 0: the connection has not reported.
        UBYTE mDeviceKind = 0;
    };

    void UpdateBusyAndNotify();
    void WriteStatusMessage(cKVNetMessage& message) const;
    void RelayStatus(const cKVNetMessage& message);
    void Hold(const cKVNetMessage& message);
    // Keeps the list of other busy managers whose hold this one's hold is linked to.
    void NoteHoldLink(const cKVNetMessage& message, bool added);
    bool IsHoldPeer(UWORD connectionId, UWORD handle) const;
    void ForgetHoldPeer(UWORD connectionId, UWORD handle);
    void TellHoldToClients(const cKVNetMessage& fromPeer);

    std::array<sConnectionState, kNumberOfConnections> mConnections{};
    UWORD mHoldCount = 0;
    bool mOverallBusy = false;
    // Another unit's busy manager whose hold parameter this one's hold informs (connection id,
    // handle): linked both ways with this one's hold while the editor is connected to it.
    struct sHoldPeer
    {
        UWORD mConnectionId;
        UWORD mHandle;
    };
    std::vector<sHoldPeer> mHoldPeers;
};
