#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

class cNetObject;
class cNonVolatileStorageManager;

// The graphic EQ of a stereo mix with its intermediate, an input insert pair with its
// intermediate, "PreAmp Option Manager", a virtual soundcheck pair and a compressor side-chain
// select pair over a "Channel Mapper" of their own, on recording processors and the storage given.
// Needs the messaging run time (InitialiseSyscall with a system builder) for its whole life.
class cGraphicEQFuzzCases
{
public:
    enum eTarget {
        GFT_GRAPHIC_EQ,
        GFT_GRAPHIC_EQ_RIGHT,
        GFT_GRAPHIC_EQ_INTERMEDIATE,
        GFT_INSERT,
        GFT_INSERT_INTERMEDIATE,
        GFT_PREAMP_OPTIONS,
        GFT_VIRTUAL_SOUND_CHECK,
        GFT_SIDE_CHAIN_SELECT,
        GFT_SIDE_CHAIN_SELECT_INTERMEDIATE,
        GFT_NUMBER_OF_TARGETS,
    };

    explicit cGraphicEQFuzzCases(cNonVolatileStorageManager& storage);
    ~cGraphicEQFuzzCases();

    cGraphicEQFuzzCases(const cGraphicEQFuzzCases&) = delete;
    cGraphicEQFuzzCases& operator=(const cGraphicEQFuzzCases&) = delete;

    struct sParts;
    sParts& Parts() { return *mParts; }
    // The object of a target (modulo the count).
    cNetObject& Target(int target);

private:
    std::unique_ptr<sParts> mParts;
};

// Input: byte 0 picks the object (modulo the count), byte 1 the method (10, 14, then each
// parameter, then commands 0x100 and 0x101), the rest is the payload, handed over in a buffer of
// exactly its length. The messages it causes are delivered and ten action ticks run (a graphic
// EQ's temporary bypass ends on the tenth). True when the input was a record sent with method 10
// that the object took and reads back unchanged.
bool RunGraphicEQFuzzCase(cGraphicEQFuzzCases& cases, const UBYTE* data, size_t size);

// Seed inputs: every record version of each object, a graphic EQ settings message, fader moves
// and a side-chain source.
std::vector<std::vector<UBYTE>> GraphicEQFuzzSeeds();
