#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

// The "Event Log Server" and a user identification without a profile source, as other units and
// the touch screen reach them. Needs the messaging run time (the registry) for its whole life.
class cSystemServicesFuzzUnit
{
public:
    cSystemServicesFuzzUnit();
    ~cSystemServicesFuzzUnit();

    cSystemServicesFuzzUnit(const cSystemServicesFuzzUnit&) = delete;
    cSystemServicesFuzzUnit& operator=(const cSystemServicesFuzzUnit&) = delete;

    struct sParts;
    sParts& Parts() { return *mParts; }
    // The user logged in, 0xFFFF for none.
    UWORD GetCurrentUser() const;

private:
    std::unique_ptr<sParts> mParts;
};

// Input: messages, each three bytes and a payload: byte 0 picks the object (bit 0: the user
// identification or the log server), byte 1 the method (0x1000 + byte for values below 0xF0,
// else the library method byte - 0xF0), byte 2 the payload's length (cut to what is left). Each
// is delivered with the queue, then the events of the main thread run.
// False when the user identification ends in a state its messages cannot make: a current user
// other than none or one of the ten, or a login before the ten profiles arrived.
bool RunSystemServicesFuzzInput(cSystemServicesFuzzUnit& unit, const UBYTE* data, size_t size);
