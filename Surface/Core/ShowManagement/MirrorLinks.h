#pragma once

#include "KVNet/Core/KVTypes.h"

#include <string>

// Queues the two-way, synchronised link between a holder's parameter and a member's own: the
// holder informs the member of every change (at once of its current value), and what the member
// informs reaches the holder. With remove set, the link is taken down again. False when the
// system has no builder: the member stays unlinked.
bool QueueMirrorLink(const std::string& holderPath, UWORD holderParameter, const char* memberName,
                     UWORD memberParameter, bool remove = false);
