#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

class cFuzzByteReader;

// The touch screen's objects that the surface and the rack drive by message: the surface
// discovery object, the I/O port card models, the side-chain selector, the connection counter
// and the surface's notification text codes. Needs the messaging run time (the registry) for its
// whole life.
class cSurfaceUIFuzzUnit
{
public:
    cSurfaceUIFuzzUnit();
    ~cSurfaceUIFuzzUnit();

    cSurfaceUIFuzzUnit(const cSurfaceUIFuzzUnit&) = delete;
    cSurfaceUIFuzzUnit& operator=(const cSurfaceUIFuzzUnit&) = delete;

    struct sParts;
    sParts& Parts() { return *mParts; }

private:
    std::unique_ptr<sParts> mParts;
};

// One feed per area; each takes the rest of the input and answers false when its objects end in
// a state no message may give them.
bool FeedSurfaceDiscovery(cSurfaceUIFuzzUnit& unit, cFuzzByteReader& input);
bool FeedDeviceModels(cSurfaceUIFuzzUnit& unit, cFuzzByteReader& input);
bool FeedNotificationTexts(cFuzzByteReader& input);

// Input: byte 0 picks the area (modulo the number of feeds: 0 the surface discovery, 1 the device
// models, 2 the notification texts), the rest is that feed's. The message feeds read messages of
// three bytes and a payload: an object byte, a method byte (0x1000 + byte below 0xF0, else the
// library method byte - 0xF0) and the payload's length (cut to what is left).
bool RunSurfaceUIFuzzInput(cSurfaceUIFuzzUnit& unit, const UBYTE* data, size_t size);
