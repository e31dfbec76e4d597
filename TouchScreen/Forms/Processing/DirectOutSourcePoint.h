#pragma once

#include "KVNet/Core/KVTypes.h"

#include <atomic>

class cKVNetMessage;

// The global direct output source point (0 "Post Preamp" to 7 "Post Delay") as the direct
// output menu holds it: the point last received from the rack or last sent to it. The syscall
// thread stores what arrives and the GUI thread what the user chooses, so it is read and written
// from both.
class cDirectOutSourcePoint
{
public:
    static constexpr UBYTE kCount = 8;

    UBYTE Get() const { return mPoint.load(); }
    void Store(UBYTE point) { mPoint = point; }
    // Stores the point a parameter message carries in its first byte, a point outside the list
    // included (it is the rack's value); false, storing nothing, for a message without it.
    bool Receive(const cKVNetMessage& message);
    // Stores the user's choice; whether it differs from the point held before, and so is to be sent.
    bool Replace(UBYTE point) { return mPoint.exchange(point) != point; }

private:
    std::atomic<UBYTE> mPoint{0};
};
