#pragma once

#include "KVNet/Core/KVTypes.h"

#include <vector>

// Told of every completed match, with the received bytes that matched.
class cMIDIMatchTriggerListener
{
public:
    virtual ~cMIDIMatchTriggerListener() = default;
    virtual void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) = 0;
};
