#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did to the scene front end, for the fuzzer's property checks and the replay test.
struct sSceneFrontEndFuzzOutcome
{
    // Messages and side reports the input held.
    int mMessages = 0;
    // Every file the front end left lies in the scenes folder under a plain cue list name.
    bool mContained = true;
    // The cue list and its filtered copy hold user scenes and unused entries only, and the cue
    // list survives being written and read back.
    bool mCueListValid = true;
};

// The first byte chooses what the rest is. Even: the bytes of a working cue list file, read by a
// fresh front end. Odd: a series of messages to a front end over two recording sides, each a
// selector byte (below 0x40 the command 0x100 + selector % 0x11, below 0xC0 the parameter
// 0x1000 + selector % 39, from 0xC0 a report of a side: bit 0 the side, bits 1 and 2 recall,
// store, refused store or busy count), a payload length (16 bits, high byte first) and the
// payload, cut short where the input ends. Needs the registry (InitialiseSyscall) on the thread
// that delivers its messages.
sSceneFrontEndFuzzOutcome RunSceneFrontEndFuzzInput(const UBYTE* data, size_t size);
