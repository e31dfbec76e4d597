#pragma once

#include "KVNet/Core/KVTypes.h"

// What the system builder does with its queued links when a unit's connection ends.
enum eConnectionTerminatedBehaviour {
    CTB_GIVE_UP_UNIT_LINKS = 0, // give up only the queued links that name the lost unit
    CTB_ABORT_ALL_LINKS = 1,    // discard every queued link
};

// Asked by the system builder, when a connection ends, what to do with its links.
class cConnectionTerminatedBehaviourDelegate
{
public:
    virtual ~cConnectionTerminatedBehaviourDelegate() = default;
    virtual eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) = 0;
};
