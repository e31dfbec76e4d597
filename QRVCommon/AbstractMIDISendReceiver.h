#pragma once

#include "KVNet/Core/KVTypes.h"

// A MIDI port as a MIDI net object sees it: a source of received bytes and a sink for bytes to
// send. The net object calls both on the syscall thread; the port may fill and drain its own
// buffers on another thread.
class cAbstractMIDISendReceiver
{
public:
    virtual ~cAbstractMIDISendReceiver() = default;
    // Moves up to capacity received bytes into buffer; answers how many.
    virtual UWORD GetData(UBYTE* buffer, UWORD capacity) = 0;
    virtual void SendData(const UBYTE* bytes, UWORD count) = 0;
};
