#pragma once

#include <chrono>
#include <cstdint>

// Time as the connection table and its connections read it: a steady clock in milliseconds,
// through a pointer that a test may point at a clock of its own, so that it moves time on
// instead of waiting.
using tMillisecondClock = int64_t (*)();

inline int64_t SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
