#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did to a scene manager, for the fuzzer's property check and the replay test.
struct sSceneManagerFuzzOutcome
{
    // Messages the input held.
    int mMessages = 0;
    // Once every message was delivered, the manager was idle with nothing queued: no request,
    // however malformed, leaves it waiting for good.
    bool mSettled = true;
};

// Sends a series of requests and parameter messages to a scene manager of two objects, on
// fresh storage, and delivers everything after each. Each message is a selector byte (below
// 0x80 the request 0x100 + selector % 0x20, else the parameter 0x1000 + selector % 30), a
// payload length (16 bits, high byte first) and the payload, cut short where the input ends.
// Uploads (0x107 then messages with 0x108) are the longest road through it. Needs the registry
// (InitialiseSyscall) on the thread that delivers its messages.
sSceneManagerFuzzOutcome RunSceneManagerFuzzInput(const UBYTE* data, size_t size);
