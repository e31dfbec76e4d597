#include "QRVCommon/MeteringUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MeteringParameters.h"

namespace {

using namespace MeteringParameters;

// One row per meter type: how many meters it has and where they are published. Meter n of a
// type is at mFirst + mPairStep * (n / 2), plus mOddStep when n is odd: plain blocks step by 1,
// monitor meters by a monitor's block of 16, the effects units by their pair's block with the
// odd unit offset within it.
struct sMeterTypeEntry
{
    UBYTE mCount;
    UBYTE mPairStep;
    UBYTE mOddStep;
    UWORD mFirst;
};

constexpr sMeterTypeEntry Linear(UBYTE count, UWORD first)
{
    return {count, 2, 1, first};
}

constexpr sMeterTypeEntry Monitor(UBYTE count, UBYTE point)
{
    return {count, 2 * kMonitorBlock, kMonitorBlock, UWORD(kFirstMonitor + point)};
}

constexpr sMeterTypeEntry FXUnit(UBYTE base, UBYTE odd)
{
    return {16, kFXGroupBlock, odd, UWORD(kFirstFXGroup + base)};
}

constexpr sMeterTypeEntry FXOutput(UBYTE base, UBYTE odd)
{
    return {16, kFXOutputPairBlock, odd, UWORD(kFirstFXOutput + base)};
}

constexpr UWORD InputFirst(UBYTE type)
{
    return type == 2 ? kInputPostPreamp
           : type == 1 ? kInputPostDigitalAttenuation
                       : UWORD(kInputPostGatePEQ + kInputsPerType * (type - 3));
}

constexpr UWORD MixFirst(UBYTE type)
{
    return UWORD(kFirstMix + kMixesPerType * (type - 10));
}

constexpr UWORD DynamicsFirst(UBYTE type)
{
    return UWORD(kFirstDynamics + kDynamicsUnitsPerType * (type - 47));
}

constexpr sMeterTypeEntry kMeterTypes[NUMBER_OF_METER_TYPES] = {
    Linear(128, InputFirst(1)),   Linear(128, InputFirst(2)),   Linear(128, InputFirst(3)),
    Linear(128, InputFirst(4)),   Linear(128, InputFirst(5)),   Linear(128, InputFirst(6)),
    Linear(128, InputFirst(7)),   Linear(128, InputFirst(8)),   Linear(128, InputFirst(9)),
    Linear(64, MixFirst(10)),     Linear(64, MixFirst(11)),     Linear(64, MixFirst(12)),
    Linear(64, MixFirst(13)),     Linear(64, MixFirst(14)),     Linear(64, MixFirst(15)),
    Linear(64, MixFirst(16)),     Linear(64, MixFirst(17)),     Linear(64, MixFirst(18)),
    // 19 to 25: monitor points 0, 1, 2, 19, 20, 5, 6.
    Monitor(2, 0),  Monitor(2, 1),  Monitor(2, 2),  Monitor(1, 19), Monitor(1, 20), Monitor(2, 5), Monitor(2, 6),
    // 26 to 30, then 31 and 32, then 33 to 35, then 36 to 43.
    FXUnit(0, 3),   FXUnit(1, 3),   FXUnit(2, 3),   FXUnit(6, 2),   FXUnit(7, 2),
    FXOutput(0, 2), FXOutput(1, 2),
    FXUnit(10, 2),  FXUnit(11, 2),  FXUnit(14, 1),
    FXOutput(4, 8), FXOutput(5, 8), FXOutput(6, 8), FXOutput(7, 8),
    FXOutput(8, 8), FXOutput(9, 8), FXOutput(10, 8), FXOutput(11, 8),
    // 44, 45: RTA bands; 46: monitor point 23.
    Linear(31, kRTALeft), Linear(31, kRTARight), Monitor(1, 23),
    // 47 to 64.
    Linear(64, DynamicsFirst(47)), Linear(64, DynamicsFirst(48)), Linear(64, DynamicsFirst(49)),
    Linear(64, DynamicsFirst(50)), Linear(64, DynamicsFirst(51)), Linear(64, DynamicsFirst(52)),
    Linear(64, DynamicsFirst(53)), Linear(64, DynamicsFirst(54)), Linear(64, DynamicsFirst(55)),
    Linear(64, DynamicsFirst(56)), Linear(64, DynamicsFirst(57)), Linear(64, DynamicsFirst(58)),
    Linear(64, DynamicsFirst(59)), Linear(64, DynamicsFirst(60)), Linear(64, DynamicsFirst(61)),
    Linear(64, DynamicsFirst(62)), Linear(64, DynamicsFirst(63)), Linear(64, DynamicsFirst(64)),
};

// Here rather than through the class, which -fPIC would not let the compiler inline.
UBYTE CountOf(ULONG meterType)
{
    return meterType >= 1 && meterType <= NUMBER_OF_METER_TYPES ? kMeterTypes[meterType - 1].mCount : 0;
}

// A number beyond its type's count, out of the lookup's way: meter 0 of the type, or 0 for no type.
[[gnu::cold]] [[gnu::noinline]] UWORD ParamPointOutOfRange(ULONG meterType, UBYTE typeNumber, UBYTE count);

UWORD MeterParam(const sMeterTypeEntry& entry, UBYTE number)
{
    return UWORD(entry.mFirst + entry.mPairStep * (number >> 1) + (number & 1) * entry.mOddStep);
}

bool IsMeterType(ULONG meterType)
{
    return meterType >= 1 && meterType <= NUMBER_OF_METER_TYPES;
}

UWORD ParamPointOutOfRange(ULONG meterType, UBYTE typeNumber, UBYTE count)
{
    DebugErrTrace(TRACE_HERE, "TypeNumber out of range, eMeterType:%d,  TypeNumber:%d,  Max:%d", int(meterType),
                  int(typeNumber), int(count));
    if (!IsMeterType(meterType)) {
        DebugErrTrace(TRACE_HERE, "Unhandled eMeterType:%d, TypeNumber:%d", int(meterType), 0);
        return 0;
    }
    return MeterParam(kMeterTypes[meterType - 1], 0);
}

} // namespace

UBYTE cMeteringUtility::GetMaxNumberWithinType(ULONG meterType)
{
    return CountOf(meterType);
}

UWORD cMeteringUtility::GetParamPoint(const sMeterPoint& meterPoint)
{
    if (meterPoint.mMeterType == MT_NONE)
        return 0;
    return GetParamPoint(meterPoint.mMeterType, meterPoint.mTypeNumber);
}

UWORD cMeteringUtility::GetParamPoint(ULONG meterType, UBYTE typeNumber)
{
    const UBYTE count = CountOf(meterType);
    if (typeNumber >= count)
        return ParamPointOutOfRange(meterType, typeNumber, count);
    return MeterParam(kMeterTypes[meterType - 1], typeNumber);
}

UWORD cMeteringUtility::GetInputParamPoint(ULONG meterType, UBYTE inputChannel)
{
    if (meterType < MT_INPUT_POST_DIGITAL_ATTENUATION || meterType > MT_INPUT_POINT_9) {
        DebugErrTrace(TRACE_HERE, "Unhandled eMeterType:%d, InputChannel:%d", int(meterType), int(inputChannel));
        return 0;
    }
    return MeterParam(kMeterTypes[meterType - 1], UBYTE(inputChannel % kInputsPerType));
}

UWORD cMeteringUtility::GetMixParamPoint(ULONG meterType, UBYTE mixNumber)
{
    if (meterType < MT_MIX_POST_PREAMP || meterType > MT_MIX_POINT_18) {
        DebugErrTrace(TRACE_HERE, "Unhandled eMeterType:%d, MixNumber:%d", int(meterType), int(mixNumber));
        return 0;
    }
    return UWORD(kMeterTypes[meterType - 1].mFirst + mixNumber);
}

UWORD cMeteringUtility::GetFXUnitParamPoint(UBYTE oddOffset, UBYTE base, UBYTE fxUnit)
{
    // The 16 pairs' blocks repeat for a unit number beyond them.
    return MeterParam(FXUnit(base, oddOffset), UBYTE(fxUnit % 32));
}

UWORD cMeteringUtility::GetFXUnitOutputParamPoint(UBYTE oddOffset, UBYTE base, UBYTE fxUnit)
{
    return MeterParam(FXOutput(base, oddOffset), fxUnit);
}

UWORD cMeteringUtility::GetMonitorParamPoint(UBYTE point, UBYTE monitor)
{
    return MeterParam(Monitor(0, point), UBYTE(monitor % 16));
}

UWORD cMeteringUtility::GetDynamcisParamPoint(ULONG meterType, UBYTE dynamicsUnit)
{
    if (meterType < MT_DYNAMICS_FIRST || meterType > MT_DYNAMICS_LAST) {
        DebugErrTrace(TRACE_HERE, "Unhandled eMeterType:%d, DynamicsUnit:%d", int(meterType), int(dynamicsUnit));
        return 0;
    }
    return UWORD(kMeterTypes[meterType - 1].mFirst + dynamicsUnit);
}
