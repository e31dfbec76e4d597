#include "QRVCommon/CoeffLookup.h"

#include "KVNet/Core/DebugTrace.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kCoeffLookupGainStepsPerDecade = 5120.0; // 20 dB in 1/256 dB
constexpr double kCoeffLookupLargestWord = 2147483647.0;
constexpr SLONG kCoeffLookupSaturated = 0x7FFFFFFF;
constexpr SLONG kCoeffLookupSd23Unity = 0x7FFFFF;

} // namespace

const cCoeffLookup COEFF_LOOKUP(10, -32768, 6400, 6400);

cCoeffLookup::cCoeffLookup(UWORD stepsPerDB, SWORD lowestGain, SWORD highestGainS4d27, SWORD highestGainS3d24)
    : mLowestGain(lowestGain)
{
    const int floorDB = lowestGain / 256;
    Build(mS4d27, (highestGainS4d27 / 256 - floorDB) * stepsPerDB, highestGainS4d27, 134217728.0, kCoeffLookupSaturated,
          "S4d27");
    Build(mS3d24, (highestGainS3d24 / 256 - floorDB) * stepsPerDB, highestGainS3d24, 268435456.0, kCoeffLookupSaturated,
          "S3d24");
    Build(mSd23, -floorDB * stepsPerDB, 0, double(kCoeffLookupSd23Unity), kCoeffLookupSd23Unity, "Sd23");
}

cCoeffLookup::~cCoeffLookup() = default;

void cCoeffLookup::Build(sCoeffTable& table, int entries, SWORD top, double scale, SLONG maximum, const char* form)
{
    table.mTop = top;
    table.mSpan = SLONG(mLowestGain) - top;
    table.mMaximum = maximum;
    if (entries <= 0 || entries > 0xFFFF || table.mSpan >= 0) {
        DebugErrTrace(TRACE_HERE, "Coefficient table %s not built: %d entries from %d down to %d", form, entries, int(top),
                      int(mLowestGain));
        table.mSpan = 0;
        return;
    }
    table.mEntries.resize(size_t(entries));
    int64_t sum = 0;
    for (SLONG& entry : table.mEntries) {
        const SWORD gain = SWORD(top + sum / entries);
        const double value = std::pow(10.0, gain / kCoeffLookupGainStepsPerDecade) * scale;
        entry = value > kCoeffLookupLargestWord ? kCoeffLookupSaturated : SLONG(value);
        sum += table.mSpan;
    }
}

SLONG cCoeffLookup::Lookup(const sCoeffTable& table, SWORD gain, UBYTE a, UBYTE b) const
{
    if (gain == GAIN_OFF || table.mEntries.empty())
        return 0;
    const int64_t entries = int64_t(table.mEntries.size());
    const int64_t index = (int64_t(gain) - table.mTop) * entries / table.mSpan;
    SLONG coefficient;
    if (index <= 0)
        coefficient = table.mMaximum;
    else if (index < entries)
        coefficient = table.mEntries[size_t(index)];
    else
        coefficient = table.mEntries.back();
    return a != b ? -coefficient : coefficient;
}

SLONG cCoeffLookup::GetCoeffS4d27(SWORD gain, UBYTE a, UBYTE b) const
{
    return Lookup(mS4d27, gain, a, b);
}

SLONG cCoeffLookup::GetCoeffS3d24(SWORD gain, UBYTE a, UBYTE b) const
{
    return Lookup(mS3d24, gain, a, b);
}

SLONG cCoeffLookup::GetCoeffSd23(SWORD gain, UBYTE a, UBYTE b) const
{
    return Lookup(mSd23, gain, a, b);
}
