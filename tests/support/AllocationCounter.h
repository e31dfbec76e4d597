#pragma once

// Counts the heap allocations the whole test program makes while counting is on, so a test can
// prove that a path allocates nothing once the system is up. Linking this library replaces the
// global operator new of the executable: only allocation-test executables link it.
class cAllocationCounter
{
public:
    // Sets the count to zero and counts from now on.
    static void Start();
    static void Stop();
    static long Count();
};
