#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

// The user interface's driver objects as a unit's links reach them: a fader, a switch, a list box,
// a meter, a text and a momentary key of the signal/slot drivers; linear, delta, delayed and
// fader-law user controls; a pad's exponent switcher; a combo box, a button, a stereo peak LED, a
// widget meter and an endless rotary of the widget drivers; a four-band EQ object; and the
// compressor and gate graphs' drivers and type watchers. Needs the
// messaging system (the registry) and a Qt application for its whole life; messages are
// delivered on the calling thread.
class cDriverObjectsFuzzSet
{
public:
    cDriverObjectsFuzzSet();
    ~cDriverObjectsFuzzSet();

    cDriverObjectsFuzzSet(const cDriverObjectsFuzzSet&) = delete;
    cDriverObjectsFuzzSet& operator=(const cDriverObjectsFuzzSet&) = delete;

    struct sParts;
    sParts& Parts() { return *mParts; }

private:
    std::unique_ptr<sParts> mParts;
};

// Input: records until the bytes run out. Byte 0 picks the object (modulo their count), or with
// 0xFF runs one action tick; byte 1 picks its parameter 0x1000 + (byte modulo 8; modulo 34 for the
// EQ object, 12 for the compressor graph); byte 2 is the
// payload's length (cut to the bytes left), the payload follows. Two ticks end the input. False
// when a stored value has left its range: a control's position, a fraction of a meter or fader,
// a list's position, a step or a gain of the law, a delta's rest, a graph's ratio, depth or
// threshold.
bool RunDriverObjectsFuzzInput(cDriverObjectsFuzzSet& set, const UBYTE* data, size_t size);
