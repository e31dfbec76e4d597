#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did to the two front-end data objects, for the fuzzer's property check and the
// replay test.
struct sSceneFrontEndDataFuzzOutcome
{
    // Records the input held.
    int mRecords = 0;
    // Failing answers from the managers brought both objects back to idle: no series of answers,
    // however malformed, leaves one waiting for good.
    bool mSettled = true;
    // Scenes and recall filters the objects took in whole.
    int mFetchesCompleted = 0;
};

// Drives a rack and a surface data object, each with its headers fetched, through a series of
// records: a selector byte (bit 7 picks the surface object; the rest, modulo 20, picks the
// action), a payload length (16 bits, high byte first) and the payload, cut short where the
// input ends. Actions 0 to 4 are requests (scene fetch, filter fetch, store, set scene, update)
// whose scene number is the payload's first UWORD; 5 and 6 answer the object from its manager
// with M_REPLY_OK carrying the payload, or M_REPLY_FAIL; 7 to 17 are the manager's informs on the
// object's parameters 0x1000 to 0x100A; 18 ticks as often as the payload's first byte says (at
// most 40); 19 renames the scene with the payload's text. Needs the registry (InitialiseSyscall)
// on the thread that delivers its messages.
sSceneFrontEndDataFuzzOutcome RunSceneFrontEndDataFuzzInput(const UBYTE* data, size_t size);
