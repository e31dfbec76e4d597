#include "QRVQtGUIComponents/Dynamics/BriskLimiterLookup.h"

#include "KVNet/Core/UnitConversions.h"

#include <array>
#include <cstddef>

namespace {

constexpr UBYTE kLastIndex = 126;
using tGainTable = std::array<UWORD, kLastIndex + 1>;

// The knobs' positions in 1/256 dB: three coarse steps at the bottom, then whole, half, 3/8 and
// 3/16 dB steps, and the last four positions closing on +18 dB.
tGainTable BuildTable()
{
    tGainTable table{};
    int index = 0;
    const auto add = [&](int gain) { table[size_t(index++)] = GainToUWORD(GAIN(gain)); };
    for (int gain : {-20480, -16640, -12800})
        add(gain);
    for (int k = 0; k <= 20; ++k)
        add(-10240 + 256 * k);
    for (int k = 0; k <= 38; ++k)
        add(-4992 + 128 * k);
    add(0);
    for (int k = 1; k <= 32; ++k)
        add(96 * k);
    for (int k = 0; k <= 26; ++k)
        add(3120 + 48 * k);
    for (int gain : {4428, 4488, 4548, 4608})
        add(gain);
    return table;
}

// Filled during static initialisation of this unit; the lookups only hold its address, so one
// constructed earlier elsewhere still reads the finished table when it is first asked.
const tGainTable gBriskLimiterGains = BuildTable();
// The unit's own lookup over the table.
const cNonLinearLookup gBriskLimiterLookup(gBriskLimiterGains.data(), kLastIndex);

} // namespace

cBriskLimiterLookup::cBriskLimiterLookup()
    : cNonLinearLookup(gBriskLimiterGains.data(), kLastIndex)
{
}
