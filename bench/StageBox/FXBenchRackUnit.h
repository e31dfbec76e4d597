#pragma once

#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/StageBox/FX/FXValueMessage.h"

#include <vector>

// Unit 0 of a test rack running the program of a record, and a value message to one of its
// slots made once.
class cFXBenchRackUnit
{
public:
    cFXBenchRackUnit(const std::vector<UBYTE>& record, UBYTE slot);

    // False when the program did not load; the benchmark then skips with an error.
    bool Loaded() const { return mLoaded; }
    // Sends the value and delivers everything; the unit takes it up on the rack's next tick.
    void Send(UWORD value) { mMessage.Send(value); }

    cFXTestRack& Rack() { return mRack; }
    cDSPM5637x& Core() { return mRack.CoreOf(0); }

private:
    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
    cFXValueMessage mMessage;
    bool mLoaded;
};
