#pragma once

#include "KVNet/Core/KVTypes.h"

// The pan law (mono sources) and the balance law (the two legs of a stereo source): a pan index
// 0 (hard left) to 74 (hard right), 37 the centre, turned into a left and a right gain.
class cPanLookup
{
public:
    static constexpr UBYTE kMaximumIndex = 74;
    static constexpr UBYTE kCentreIndex = 37;

    // left = law[index], right = law[74 - index]. An index above 74 is reported and leaves both
    // outputs unchanged.
    void GetPanGains(GAIN& left, GAIN& right, UBYTE index) const;
    void GetBalanceGains(GAIN& left, GAIN& right, UBYTE index) const;
};
