#pragma once

#include "KVNet/Core/KVTypes.h"

// Where a driver's port lands on its expander link. A port B link is one expander port, so its
// numbers pass straight through. The rack's own link has two: the first half of the rack's
// inputs and pairs sit on the link's first port (unit slot 0), the second half on its second
// (unit slot 2), which starts at link port 64 and link pair 32.
namespace QSnakePortMapping {

constexpr UWORD kRackInputsPerExpanderPort = 32;
constexpr UWORD kRackPairsPerExpanderPort = 16;
constexpr UWORD kSecondExpanderPortFirstInput = 64;
constexpr UWORD kSecondExpanderPortFirstPair = 32;

constexpr UBYTE LinkInput(UWORD input, bool portB)
{
    return UBYTE(portB || input < kRackInputsPerExpanderPort
                     ? input
                     : input - kRackInputsPerExpanderPort + kSecondExpanderPortFirstInput);
}

constexpr UBYTE LinkPair(UWORD pair, bool portB)
{
    return UBYTE(portB || pair < kRackPairsPerExpanderPort
                     ? pair
                     : pair - kRackPairsPerExpanderPort + kSecondExpanderPortFirstPair);
}

} // namespace QSnakePortMapping
