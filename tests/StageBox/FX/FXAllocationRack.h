#pragma once

#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/StageBox/FX/FXValueMessage.h"
#include "tests/support/AllocationCounter.h"

#include <vector>

// A test rack whose unit 0 runs a program, changed by a value message made beforehand, so that a
// test can count what its changes allocate from their message to the DSP words they queue.
class cFXAllocationRack
{
public:
    cFXAllocationRack();

    // Loads the record into unit 0; false when the program does not load.
    bool Load(const std::vector<UBYTE>& record) { return mRack.Load(0, record); }
    // A value to a slot of unit 0 and the tick that takes it up.
    void Change(UBYTE slot, UWORD value);

    // Clears the core's words, then counts the allocations of the changes. The first change of
    // a path sizes the buffers the path keeps, so the test warms it up before.
    template <class tChanges>
    long AllocationsOf(tChanges changes)
    {
        Core().ClearWrites();
        cAllocationCounter::Start();
        changes();
        cAllocationCounter::Stop();
        return cAllocationCounter::Count();
    }

    cKVNetTestSystem& System() { return mSystem; }
    cFXTestRack& Rack() { return mRack; }
    cDSPM5637x& Core() { return mRack.CoreOf(0); }

private:
    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
    cFXValueMessage mMessage;
};
