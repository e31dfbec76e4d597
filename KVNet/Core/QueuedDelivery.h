#pragma once

#include "KVNet/Core/KVTypes.h"

// Delivery on the calling thread, as tests, fuzz inputs and tools drive a system without its
// syscall thread: deliver until nothing more can change.
//
// A link whose object is missing keeps the system builder looking that object up again at once,
// so the queue never empties while one is outstanding. The builder keeps one message of its own
// queued at a time (the look-up or its answer): once that is all the queue holds, nothing being
// delivered could register the object, and delivering on to a limit only burns time.

// Whether the queue is empty, or holds nothing but the system builder's look-up of a missing
// object. True without a registry.
bool IsMessageQueueSettled();

// Delivers queued messages until the queue is empty, until only the builder's look-up has been
// left twice running, or until maximumMessages are delivered; returns how many were delivered.
ULONG DeliverQueuedUntilSettled(ULONG maximumMessages);
