#include "QRVCommon/MeteringUtility.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

// Meters per type, by type - 1.
constexpr UBYTE kMetersPerType[cMeteringUtility::kNumberOfMeterTypes] = {
    128, 128, 128, 128, 128, 128, 128, 128, 128,           // 1-9 inputs
    64,  64,  64,  64,  64,  64,  64,  64,  64,            // 10-18 mixes
    2,   2,   2,   1,   1,   2,   2,                       // 19-25 monitors
    16,  16,  16,  16,  16,  16,  16,  16,  16,  16,       // 26-35 FX units
    16,  16,  16,  16,  16,  16,  16,  16,                 // 36-43 FX unit outputs
    31,  31,  1,                                           // 44, 45 RTA bands, 46
    64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  // 47-57 dynamics units
    64,  64,  64,  64,  64,  64,  64,                      // 58-64
};

struct sFXPoint
{
    UBYTE mBase;
    UBYTE mOddOffset;
};

// The two effects units of a pair share a block; the odd one is offset within it.
UWORD FXUnitPoint(UBYTE unit, sFXPoint point)
{
    return UWORD(0x1726 + 16 * ((unit / 2) % 16) + point.mBase + ((unit & 1) != 0 ? point.mOddOffset : 0));
}

UWORD FXUnitOutputPoint(UBYTE unit, sFXPoint point)
{
    return UWORD(0x17A6 + 20 * (unit / 2) + point.mBase + ((unit & 1) != 0 ? point.mOddOffset : 0));
}

} // namespace

UBYTE cMeteringUtility::GetMaxNumberWithinType(ULONG type)
{
    return type >= 1 && type <= kNumberOfMeterTypes ? kMetersPerType[type - 1] : 0;
}

UWORD cMeteringUtility::GetParamPoint(const sMeterPoint& point)
{
    return point.mMeterType == 0 ? 0 : GetParamPoint(point.mMeterType, point.mTypeNumber);
}

UWORD cMeteringUtility::GetParamPoint(ULONG type, UBYTE number)
{
    const UBYTE count = GetMaxNumberWithinType(type);
    if (number >= count) {
        DebugErrTrace(TRACE_HERE, "TypeNumber out of range, eMeterType:%d,  TypeNumber:%d,  Max:%d", int(type),
                      int(number), int(count));
        number = 0;
    }
    switch (type) {
    case 1:
        return UWORD(0x1086 + number);
    case 2:
        return UWORD(0x1006 + number);
    case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        return UWORD(0x1106 + 0x80 * (type - 3) + number % 128);
    case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
        return UWORD(0x1486 + 64 * (type - 10) + number);
    case 19: return UWORD(0x16C6 + 16 * number + 0);
    case 20: return UWORD(0x16C6 + 16 * number + 1);
    case 21: return UWORD(0x16C6 + 16 * number + 2);
    case 24: return UWORD(0x16C6 + 16 * number + 5);
    case 25: return UWORD(0x16C6 + 16 * number + 6);
    case 22: return 0x16D9;
    case 23: return 0x16DA;
    case 46: return 0x16DD;
    case 44: return UWORD(0x16E7 + number);
    case 45: return UWORD(0x1706 + number);
    case 26: return FXUnitPoint(number, {0, 3});
    case 27: return FXUnitPoint(number, {1, 3});
    case 28: return FXUnitPoint(number, {2, 3});
    case 29: return FXUnitPoint(number, {6, 2});
    case 30: return FXUnitPoint(number, {7, 2});
    case 33: return FXUnitPoint(number, {10, 2});
    case 34: return FXUnitPoint(number, {11, 2});
    case 35: return FXUnitPoint(number, {14, 1});
    case 31: return FXUnitOutputPoint(number, {0, 2});
    case 32: return FXUnitOutputPoint(number, {1, 2});
    case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43:
        return FXUnitOutputPoint(number, {UBYTE(4 + type - 36), 8});
    default:
        break;
    }
    if (type >= 47 && type <= kNumberOfMeterTypes)
        return UWORD(0x1847 + 64 * (type - 47) + number);
    DebugErrTrace(TRACE_HERE, "Unhandled eMeterType:%d, TypeNumber:%d", int(type), int(number));
    return 0;
}
