#pragma once

#include "KVNet/Core/KVTypes.h"

#include <string>

struct sParameterLinkingCommand;

// The connection's own link requests: a path that does not fit a request whole would name
// another object (or none) on the live unit, so it is refused with a trace instead of cut.

// The longest path a request carries whole and still ends in its terminating zero with a byte
// to spare, as every unit reads it.
constexpr size_t kMaximumRemoteLinkPathLength = 126;

// Fills both paths; false, with a trace naming the end that does not fit, when either path is
// longer than kMaximumRemoteLinkPathLength (the request is then left as it was).
bool SetRemoteLinkPaths(sParameterLinkingCommand& command, const std::string& sourcePath,
                        const std::string& destinationPath);

// Hands the request to the process's system builder under the messages-poll lock, so no message
// is delivered while it is queued; traced and dropped when there is no builder.
void QueueRemoteLink(const sParameterLinkingCommand& command, bool bidirectional);
