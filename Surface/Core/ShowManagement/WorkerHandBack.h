#pragma once

#include "KVNet/Core/KVNetMessage.h"

#include <atomic>

// How a worker of the show code (a recall's unpacking, a scene import's load) hands its end back
// to the syscall side: the message is sent under the messages-poll lock, which is waited for
// without blocking, so that an owner tearing down under that lock can tell the worker to give up
// instead of waiting for it. False, nothing sent, when told to stop.
bool HandBackFromWorker(cKVNetMessage& message, const std::atomic<bool>& stop);
