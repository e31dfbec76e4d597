#pragma once

#include "KVNet/Core/NetObject.h"

#include <atomic>

// A net object whose parameter carries numbered messages: as a source it informs its links of
// the numbers 0, 1, 2, ... in turn; as a sink it spends a set time on each message it takes, as
// an object with work to do would, and checks that the numbers come in order without a gap.
class cTestPeerNumberedObject : public cNetObject
{
public:
    static constexpr UWORD kNumberParameter = PARAMETER_BASE;
    // The number and padding, so that a run of them is several megabytes.
    static constexpr UWORD kPayloadBytes = 32;

    cTestPeerNumberedObject(const char* name, int microsecondsPerMessage);
    ~cTestPeerNumberedObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // Informs the links of count numbers after the last sent. Under the messages-poll lock.
    void SendNumbers(ULONG count);

    ULONG GetReceived() const { return mReceived.load(); }
    ULONG GetGaps() const { return mGaps.load(); }

private:
    int mMicrosecondsPerMessage;
    ULONG mNextToSend = 0;
    std::atomic<ULONG> mReceived{0};
    std::atomic<ULONG> mGaps{0};
    cKVNetMessage mNumber;
};
