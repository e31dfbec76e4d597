#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>

// The rack's jumper flags. Jumper 0 clears the stored data at start-up; the identity reports all
// four. The editor has no jumpers, so they read as its caller sets them, normally all 0.
class ciMX6GPIO
{
public:
    static constexpr int kNumberOfJumpers = 4;
    static constexpr int kClearStoredData = 0;

    explicit ciMX6GPIO(const std::array<UBYTE, kNumberOfJumpers>& jumpers = {})
        : mJumpers(jumpers)
    {
    }

    // 0 for a jumper beyond the last.
    UBYTE GetJumper(int jumper) const { return jumper >= 0 && jumper < kNumberOfJumpers ? mJumpers[jumper] : 0; }

private:
    std::array<UBYTE, kNumberOfJumpers> mJumpers;
};
