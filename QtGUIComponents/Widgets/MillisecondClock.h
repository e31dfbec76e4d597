#pragma once

#include <QtGlobal>

#include <functional>

// Milliseconds from a clock that never steps back (not the time of day, which wraps at
// midnight). Widgets that measure speed or animate hold one, so tests can put a clock of their
// own in its place and check the numbers exactly.
using tMillisecondClock = std::function<qint64()>;

// The process's monotonic clock: milliseconds since its first use.
tMillisecondClock MonotonicMillisecondClock();
