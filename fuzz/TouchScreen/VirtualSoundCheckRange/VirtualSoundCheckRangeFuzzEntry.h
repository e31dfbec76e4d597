#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

class cVirtualSoundCheckRangeNetObject;

// The UI's virtual soundcheck range object as the rack's channel mapper and anything linked to it
// drive it. Needs the messaging run time (the registry) for its whole life; its links to the
// channel mapper are not made (no system builder), so what it passes on goes nowhere.
class cVirtualSoundCheckRangeFuzzUnit
{
public:
    cVirtualSoundCheckRangeFuzzUnit();
    ~cVirtualSoundCheckRangeFuzzUnit();

    cVirtualSoundCheckRangeFuzzUnit(const cVirtualSoundCheckRangeFuzzUnit&) = delete;
    cVirtualSoundCheckRangeFuzzUnit& operator=(const cVirtualSoundCheckRangeFuzzUnit&) = delete;

    cVirtualSoundCheckRangeNetObject& Range() { return *mRange; }

private:
    std::unique_ptr<cVirtualSoundCheckRangeNetObject> mRange;
};

// Input: records of a method byte (0x1000 + the byte modulo 4), a length byte (modulo 6, cut to
// what is left) and the payload, each sent to the range object. False when the range object's
// start, end or inRange is not what the last readable start and end the input gave make them.
bool RunVirtualSoundCheckRangeFuzzInput(cVirtualSoundCheckRangeFuzzUnit& unit, const UBYTE* data, size_t size);
