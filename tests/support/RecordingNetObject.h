#pragma once

#include "KVNet/Core/NetObject.h"

#include <mutex>

#include <utility>
#include <vector>

// A net object with plain 16-bit parameters that records every message it receives. A
// parameter message stores its value (UWORD payload, or UBYTE when one byte long) and is passed
// on to the parameter's links; library methods get the base handling.
class cRecordingNetObject : public cNetObject
{
public:
    cRecordingNetObject(const char* name, UWORD numberOfParameters = 4, bool tickScan = false, bool tockScan = false);
    ~cRecordingNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ActionTock() override;
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Changes a parameter as a driver would: stores it and informs the links.
    void SetParameter(UWORD index, UWORD value);

    UWORD Value(UWORD index) const;
    std::vector<cKVNetMessage> Received() const;
    // The received messages with that method.
    std::vector<cKVNetMessage> ReceivedWithMethod(UWORD method) const;
    int TickCount() const;
    int TockCount() const;
    std::vector<std::pair<UWORD, bool>> Terminations() const;
    void ClearReceived();
    // Off: received messages are no longer kept (values still are), so that a benchmark's
    // stand-in allocates nothing.
    void SetKeepingReceived(bool keep);

private:
    mutable std::mutex mMutex;
    std::vector<UWORD> mValues;
    std::vector<cKVNetMessage> mReceived;
    int mTicks = 0;
    int mTocks = 0;
    std::vector<std::pair<UWORD, bool>> mTerminations;
    bool mKeepingReceived = true;
};
