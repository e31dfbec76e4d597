#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did, for the fuzzer's property checks and for the replay test.
struct sRegistryFindFuzzOutcome
{
    // Another unit's search made the unit open a connection: it must never.
    bool mDialled = false;
    // A path without a slash, searched by an object of this unit as well: the answers it got
    // (exactly one is right) and whether the answer found the object.
    bool mSearchedLocally = false;
    ULONG mLocalAnswers = 0;
    bool mFound = false;
};

// Takes one input as the path of a registry search that arrived over a connection, and, when it
// names no other unit, as the same search by an object of this unit; the registry holds a few
// objects under known names. Nothing is sent anywhere: the table has no connection. Needs a
// QCoreApplication and InitialiseSyscall on the main thread; leaves the registry's queue empty.
sRegistryFindFuzzOutcome RunRegistryFindFuzzInput(const UBYTE* data, size_t size);
