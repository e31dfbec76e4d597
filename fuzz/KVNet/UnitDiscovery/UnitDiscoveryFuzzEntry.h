#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did, for the fuzzer's property check and for the replay test.
struct sUnitDiscoveryFuzzOutcome
{
    ULONG mReplies = 0;
    ULONG mRequestsRecognised = 0;
    int mUnitsFound = 0;
    // Every unit the finder holds has a name without NUL, no more than the limit are held, and
    // each reply's unit is held after it unless the list was full.
    bool mUnitsAsReplied = true;
};

// Feeds one input of untrusted bytes to unit discovery as datagrams: each record is a kind byte
// (low two bits: the reply came from one of three senders, an IPv4 address, another and an IPv6
// one, or the finder's timer fired), a length byte and the datagram. Each datagram is handed
// to a finder that has no socket, as a reply, and to a responder's request check. Nothing is
// sent anywhere. Needs a QCoreApplication.
sUnitDiscoveryFuzzOutcome RunUnitDiscoveryFuzzInput(const UBYTE* data, size_t size);
