#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"

#include <cstddef>
#include <cstdint>

cMeterLevelTodBConvertLookup* gMeterTodBLookup = nullptr;

namespace {

struct sQuarticRange
{
    int mLast;
    float mC4;
    float mC3;
    float mC2;
    float mC1;
    float mC0;
};

// The quietest levels bend fastest, so each range has its own fit.
const sQuarticRange kQuarticRanges[] = {
    {62, 64182619734016.0f, 693625094144.0f, -2872892160.0f, 6261191.5f, -19377.044921875f},
    {510, 15669583872.0f, 1354736384.0f, -44888940.0f, 782648.9375f, -14753.2236328125f},
    {4094, 3825582.25f, 2645969.5f, -701389.6875f, 97831.1171875f, -10129.40234375f},
};

const SWORD kFirstEntries[] = {-32767, -21551, -20038, -19109, -18497, -18025, -17602};

// Truncated toward zero, then the low 16 bits kept, as the units store it.
SWORD StoredEntry(float value)
{
    return SWORD(uint16_t(uint32_t(int32_t(value))));
}

} // namespace

cMeterLevelTodBConvertLookup::cMeterLevelTodBConvertLookup()
{
    int entry = 0;
    for (SWORD value : kFirstEntries)
        mEntries[size_t(entry++)] = value;
    for (const sQuarticRange& range : kQuarticRanges) {
        for (; entry <= range.mLast; ++entry) {
            const float x = float(entry) * (1.0f / 16384.0f);
            float r = range.mC3 - x * range.mC4;
            r = r * x + range.mC2;
            r = r * x + range.mC1;
            r = r * x + range.mC0;
            mEntries[size_t(entry)] = StoredEntry(r);
        }
    }
    for (; entry < kNumberOfEntries - 1; ++entry) {
        const float x = float(entry) * (1.0f / 16384.0f);
        float r = x * 4465.51708984375f - 11887.314453125f;
        r = r * x + 13108.21484375f;
        r = r * x - 5671.6298828125f;
        mEntries[size_t(entry)] = StoredEntry(r);
    }
    mEntries[kNumberOfEntries - 1] = 14;
}
