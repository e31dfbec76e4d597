#pragma once

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"

// A fuzzer's sender stands for every object its target follows, as if this program's system
// builder had linked it to each of the target's parameters: what it sends reaches the code that
// reads it, not only the refusal of a stranger.
inline void FollowFuzzSender(cNetObject& target, UWORD senderHandle)
{
    for (UWORD parameter = 0; parameter < target.GetNumberOfParameters(); ++parameter)
        target.SourceLinked(UWORD(PARAMETER_BASE + parameter), LOCAL_CONNECTION_ID, senderHandle);
}
