#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

// The rack's MIDI Manager, with controls that check every change it asks for, and a MIDI port
// object of the kind each TCP connection has, linked to it both ways. Needs the messaging run
// time (the registry; the links are made by hand) for its whole life.
class cMIDIStreamFuzzRack
{
public:
    cMIDIStreamFuzzRack();
    ~cMIDIStreamFuzzRack();

    cMIDIStreamFuzzRack(const cMIDIStreamFuzzRack&) = delete;
    cMIDIStreamFuzzRack& operator=(const cMIDIStreamFuzzRack&) = delete;

    struct sParts;
    sParts& Parts() { return *mParts; }

private:
    std::unique_ptr<sParts> mParts;
};

// Input, by byte 0 (modulo 2):
// 0: the rest is one off-node MIDI message to the MIDI Manager, then a tick;
// 1: the rest is a byte stream a client sends, read by the port object 1024 bytes a tick, with
//    ticks until it is all taken and one more.
// False when the MIDI Manager asked the rack for a change outside the rack (a strip, DCA, mix,
// preamp, level or scene that does not exist), or for more than one scene recall in a tick.
bool RunMIDIStreamFuzzInput(cMIDIStreamFuzzRack& rack, const UBYTE* data, size_t size);
