#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did to the library client's cache, for the fuzzer's property check and the
// replay test.
struct sLibraryListFuzzOutcome
{
    int mRecords = 0;
    // Libraries cached when the input ended.
    int mLibraries = 0;
    // Every cached library sits in the list of its own location, and no two of a list share a
    // key: no series of messages, however malformed, breaks the cache's rules.
    bool mConsistent = true;
};

// Sends the library client a series of messages as from the surface's file manager: each record
// a selector byte (modulo 10: 0 to 8 the methods 0x103, 0x1000, 0x1001, 0x1002, 0x1003, 0x1005,
// 0x1006, 0x1007 and 0x1008; 9 a tick, with the user's changes it sends), a payload length (16
// bits, high byte first) and the payload, cut short where the input ends. Every fifth record the
// first cached user library is renamed, copied to the drive or deleted, as the forms would.
// Needs the registry and the system builder (InitialiseSyscall) on the thread that delivers.
sLibraryListFuzzOutcome RunLibraryListFuzzInput(const UBYTE* data, size_t size);
