#pragma once

#include <cstdint>

// The wall clock of the FX units' waits, in milliseconds. The waits are tested on each tick,
// never slept; a test or benchmark may put its own clock in place of the steady one.
class cFXClock
{
public:
    using tSource = int64_t (*)();

    static int64_t NowMs();
    // Null restores the steady clock.
    static void SetSource(tSource source);
};
