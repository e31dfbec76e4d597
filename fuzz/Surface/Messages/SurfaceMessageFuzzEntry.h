#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did, for the replay test.
struct sSurfaceMessageFuzzOutcome
{
    int mMessages = 0;
    // The interfaces file's texts stayed within their 15 characters.
    bool mNetworkTextsBounded = true;
};

// The first byte chooses what the rest is. Even: a network interfaces file, read as the surface
// identity reads it. Odd with bit 1 set: records and replies for the surface's own audio and
// board services (RunSurfaceRecordsFuzzInput). Odd with bit 1 clear and bit 2 set: messages to
// the user keys and soft rotary pages (RunSurfaceSoftControlsFuzzInput). Low five bits 9:
// the surface's settings files and their messages (RunSurfaceSettingsFuzzInput). Low five bits
// 25: messages to remote controller slots, their screens and controller settings
// (RunIPControllersFuzzInput). Other odd: a series of messages to the surface's objects, built offline once per
// process (the identity, the rack discovery, the channel-mapper mirror, the preamp option mirror,
// the option card discovery and every element of a full-size surface's switch and LED board;
// from target 0xC0 on, the fader banks, their manager, the channel colours, the strips of every
// kind and the channel selector lite, chosen by the element byte, or a new mixer or input
// configuration from the payload; their method bytes below 20 are the library's methods and
// their target's low three bits choose a page of 224 parameters):
// each a target byte, a method byte (below 0x20 the command 0x100 + it, else the parameter
// 0x1000 + it - 0x20), an element byte (which board element, for that target), a length byte and
// the payload, cut short where the input ends. Needs the registry (InitialiseSyscall) on the
// thread that delivers its messages.
sSurfaceMessageFuzzOutcome RunSurfaceMessageFuzzInput(const UBYTE* data, size_t size);
