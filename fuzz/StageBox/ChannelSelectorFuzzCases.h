#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

class cChannelSelector;
class cChannelSelectorPeers;
class cChannelSelectorTestPatch;
class cKVNetTestSystem;
class cPortBPlusManager;
class cQSnakeStatusManager;
class cRecordingNetObject;

// A channel selector with stand-ins for everything it links to, built in a running messaging
// system (one with a system builder) and delivered until the builder is idle, so that fuzz input
// reaches a selector whose links and caches are all in place.
class cChannelSelectorFuzzCases
{
public:
    explicit cChannelSelectorFuzzCases(cKVNetTestSystem& system);
    ~cChannelSelectorFuzzCases();

    cKVNetTestSystem& System() { return mSystem; }
    cChannelSelector& Selector() { return *mSelector; }
    cRecordingNetObject& Surface() { return *mSurface; }
    // Forgets what the stand-ins received, so that a long run does not grow.
    void ForgetReceived();

private:
    cKVNetTestSystem& mSystem;
    std::unique_ptr<cChannelSelectorTestPatch> mPatch;
    std::unique_ptr<cQSnakeStatusManager> mQSnakeStatus;
    std::unique_ptr<cPortBPlusManager> mPortBCards;
    std::unique_ptr<cChannelSelectorPeers> mPeers;
    std::unique_ptr<cRecordingNetObject> mSurface;
    std::unique_ptr<cChannelSelector> mSelector;
};

struct sChannelSelectorFuzzOutcome
{
    ULONG mMessagesPosted = 0;
    // Every message was delivered: no handler kept posting without end.
    bool mQueueDrained = true;
    // After every message the selection named an existing channel or nothing, and the PAFL
    // number an existing PAFL bus.
    bool mSelectionValid = true;
};

// Feeds one input of untrusted bytes to the selector as surface and processing-object messages.
// Each record starts with a byte whose value modulo 5 picks its kind:
//   0 select message: the next three bytes (fewer where the input ends) to 0x108E
//   1 graph data: a byte b and a length byte, then that many bytes, to 0x5F83 + b
//   2 graph redraw: a byte b, to 0x5FC3 + b with no payload
//   3 selected-channel parameter: a byte p and a length byte, then the bytes, to 0x1000 + p % 0x93
//   4 per-channel parameter: a 16-bit offset (high byte first) and a length byte, then the
//     bytes, to 0x1093 + offset % 0x51F1 (the PAFL clear output included)
// Each record is delivered before the next; the registry's queue is left empty.
sChannelSelectorFuzzOutcome RunChannelSelectorFuzzInput(cChannelSelectorFuzzCases& cases, const UBYTE* data,
                                                        size_t size);
