#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"

#include <memory>

class cNetObject;

// A messaging run driven on the benchmark's own thread: the registry and the system builder,
// no heartbeat, no server and no action-tick thread.
sMessagingRunTimeSettings BenchMessaging();

// The most messages one delivery takes: far more than any step of a benchmark posts, so that a
// handler that keeps posting (a link waiting for its object) cuts the step short instead of
// holding it forever.
constexpr ULONG kBenchMostMessages = 1000000;

// Delivers queued messages on the calling thread until the queue is empty or the limit is
// reached (0: no limit); returns how many were delivered.
ULONG BenchDeliver(ULONG maximumMessages = kBenchMostMessages);

// Posts the registry's tick, as the action-tick thread does every 20 ms, and delivers.
void BenchTick(ULONG maximumMessages = kBenchMostMessages);

// Puts the listener's parameter on the inform list of the same parameter of the object, as the
// system builder does for a one-way link without a sync-up, and delivers.
void BenchLink(const cNetObject& object, UWORD parameter, const cNetObject& listener);

// Deletes what the objects were built on (a core, a rack root) under the messages-poll lock, as
// the rack side is taken down, and drops the messages its destructors left queued.
template <typename T>
void BenchTearDown(std::unique_ptr<T>& built)
{
    gRegistryRouter->MessagesPollLock();
    built.reset();
    gRegistryRouter->MessagesPollUnLock();
    gRegistryRouter->DiscardQueuedMessages();
}
