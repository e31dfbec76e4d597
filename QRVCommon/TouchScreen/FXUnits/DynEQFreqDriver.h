#pragma once

#include "KVNet/Core/KVTypes.h"

// What the dynamic EQ graph tells its panel: a band dragged to a new frequency code. The
// panel posts it to the band's frequency control; the graph learns the result like any other
// change, so graph and controls never feed back into each other.
class iDynEQFreqDriver
{
public:
    virtual ~iDynEQFreqDriver() = default;
    virtual void FrequencyDraged(int band, UWORD frequency) = 0;
};
