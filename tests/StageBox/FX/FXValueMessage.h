#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "tests/support/KVNetTestSystem.h"

// A value message to one slot of a unit, as a screen sends it. It is made once, so that sending
// it again allocates nothing: allocation tests and benchmarks time the path from here on.
class cFXValueMessage
{
public:
    cFXValueMessage(cKVNetTestSystem& system, const cNetObject& unit, UBYTE slot = 0);

    void SetSlot(UBYTE slot);
    // Sends the value and delivers everything; the unit takes it up on its next tick.
    void Send(UWORD value);

private:
    cKVNetTestSystem& mSystem;
    cKVNetMessage mMessage;
};
