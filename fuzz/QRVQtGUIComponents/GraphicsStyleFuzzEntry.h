#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

// The project painter and switch image factory as forms, QML image ids and saved layouts reach
// them, installed behind fresh caching fronts with the font tables made. Needs a Qt GUI
// application (offscreen is enough) for its whole life.
class cGraphicsStyleFuzzSet
{
public:
    cGraphicsStyleFuzzSet();
    ~cGraphicsStyleFuzzSet();

    cGraphicsStyleFuzzSet(const cGraphicsStyleFuzzSet&) = delete;
    cGraphicsStyleFuzzSet& operator=(const cGraphicsStyleFuzzSet&) = delete;

    struct sParts;
    sParts& Parts() { return *mParts; }

private:
    std::unique_ptr<sParts> mParts;
};

// Input: byte 0 picks the operation (the 33 looks, then the switch image set), bytes 1 and 2
// the width and bytes 3 and 4 the height (little-endian, modulo 4097), byte 5 the screen scale
// (0.75, 1 or 1.5); the rest is the style as UTF-8. False when an answer is neither a null
// pixmap nor one of exactly the requested size (the progress bar's end cap is its height
// square), or when a switch set holds an image of another size than its state's up image.
bool RunGraphicsStyleFuzzInput(cGraphicsStyleFuzzSet& set, const UBYTE* data, size_t size);
