#include "QRVCommon/MeteringUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MeteringParameters.h"

namespace {

using namespace MeteringParameters;

enum eMeterKind : UBYTE { MK_INPUT, MK_MIX, MK_MONITOR, MK_RTA, MK_FX_UNIT, MK_FX_OUTPUT, MK_DYNAMICS };

// One row per meter type: how many meters it has and where they are published. For monitor
// meters mFirst is the monitor point, for the effects units the base and mOddOffset the odd
// unit's offset, for the RTA the first band's parameter.
struct sMeterTypeEntry
{
    UBYTE mCount;
    eMeterKind mKind;
    UWORD mFirst;
    UBYTE mOddOffset;
};

constexpr sMeterTypeEntry kMeterTypes[NUMBER_OF_METER_TYPES] = {
    {128, MK_INPUT, 0, 0},        {128, MK_INPUT, 0, 0},         {128, MK_INPUT, 0, 0},
    {128, MK_INPUT, 0, 0},        {128, MK_INPUT, 0, 0},         {128, MK_INPUT, 0, 0},
    {128, MK_INPUT, 0, 0},        {128, MK_INPUT, 0, 0},         {128, MK_INPUT, 0, 0},
    {64, MK_MIX, 0, 0},           {64, MK_MIX, 0, 0},            {64, MK_MIX, 0, 0},
    {64, MK_MIX, 0, 0},           {64, MK_MIX, 0, 0},            {64, MK_MIX, 0, 0},
    {64, MK_MIX, 0, 0},           {64, MK_MIX, 0, 0},            {64, MK_MIX, 0, 0},
    // 19 to 25: monitor points 0, 1, 2, 19, 20, 5, 6.
    {2, MK_MONITOR, 0, 0},        {2, MK_MONITOR, 1, 0},         {2, MK_MONITOR, 2, 0},
    {1, MK_MONITOR, 19, 0},       {1, MK_MONITOR, 20, 0},        {2, MK_MONITOR, 5, 0},
    {2, MK_MONITOR, 6, 0},
    // 26 to 30.
    {16, MK_FX_UNIT, 0, 3},       {16, MK_FX_UNIT, 1, 3},        {16, MK_FX_UNIT, 2, 3},
    {16, MK_FX_UNIT, 6, 2},       {16, MK_FX_UNIT, 7, 2},
    // 31, 32.
    {16, MK_FX_OUTPUT, 0, 2},     {16, MK_FX_OUTPUT, 1, 2},
    // 33 to 35.
    {16, MK_FX_UNIT, 10, 2},      {16, MK_FX_UNIT, 11, 2},       {16, MK_FX_UNIT, 14, 1},
    // 36 to 43.
    {16, MK_FX_OUTPUT, 4, 8},     {16, MK_FX_OUTPUT, 5, 8},      {16, MK_FX_OUTPUT, 6, 8},
    {16, MK_FX_OUTPUT, 7, 8},     {16, MK_FX_OUTPUT, 8, 8},      {16, MK_FX_OUTPUT, 9, 8},
    {16, MK_FX_OUTPUT, 10, 8},    {16, MK_FX_OUTPUT, 11, 8},
    // 44, 45: RTA bands; 46: monitor point 23.
    {31, MK_RTA, kRTALeft, 0}, {31, MK_RTA, kRTARight, 0}, {1, MK_MONITOR, 23, 0},
    // 47 to 64.
    {64, MK_DYNAMICS, 0, 0},      {64, MK_DYNAMICS, 0, 0},       {64, MK_DYNAMICS, 0, 0},
    {64, MK_DYNAMICS, 0, 0},      {64, MK_DYNAMICS, 0, 0},       {64, MK_DYNAMICS, 0, 0},
    {64, MK_DYNAMICS, 0, 0},      {64, MK_DYNAMICS, 0, 0},       {64, MK_DYNAMICS, 0, 0},
    {64, MK_DYNAMICS, 0, 0},      {64, MK_DYNAMICS, 0, 0},       {64, MK_DYNAMICS, 0, 0},
    {64, MK_DYNAMICS, 0, 0},      {64, MK_DYNAMICS, 0, 0},       {64, MK_DYNAMICS, 0, 0},
    {64, MK_DYNAMICS, 0, 0},      {64, MK_DYNAMICS, 0, 0},       {64, MK_DYNAMICS, 0, 0},
};

bool IsMeterType(UBYTE meterType)
{
    return meterType >= 1 && meterType <= NUMBER_OF_METER_TYPES;
}

UWORD InputParam(UBYTE meterType, UBYTE inputChannel)
{
    const UWORD input = UWORD(inputChannel % kInputsPerType);
    switch (meterType) {
    case MT_INPUT_POST_PREAMP: return UWORD(kInputPostPreamp + input);
    case MT_INPUT_POST_DIGITAL_ATTENUATION: return UWORD(kInputPostDigitalAttenuation + input);
    default: return UWORD(kInputPostGatePEQ + kInputsPerType * (meterType - MT_INPUT_POST_GATE_PEQ) + input);
    }
}

} // namespace

UBYTE cMeteringUtility::GetMaxNumberWithinType(UBYTE meterType)
{
    return IsMeterType(meterType) ? kMeterTypes[meterType - 1].mCount : 0;
}

UWORD cMeteringUtility::GetParamPoint(const sMeterPoint& meterPoint)
{
    if (meterPoint.mMeterType == MT_NONE)
        return 0;
    return GetParamPoint(meterPoint.mMeterType, meterPoint.mTypeNumber);
}

UWORD cMeteringUtility::GetParamPoint(UBYTE meterType, UBYTE typeNumber)
{
    const UBYTE count = GetMaxNumberWithinType(meterType);
    if (typeNumber >= count) {
        DebugErrTrace(TRACE_HERE, "TypeNumber out of range, eMeterType:%d,  TypeNumber:%d,  Max:%d", int(meterType),
                      int(typeNumber), int(count));
        typeNumber = 0;
    }
    if (!IsMeterType(meterType)) {
        DebugErrTrace(TRACE_HERE, "Unhandled eMeterType:%d, TypeNumber:%d", int(meterType), int(typeNumber));
        return 0;
    }
    const sMeterTypeEntry& entry = kMeterTypes[meterType - 1];
    switch (entry.mKind) {
    case MK_INPUT: return InputParam(meterType, typeNumber);
    case MK_MIX: return UWORD(kFirstMix + kMixesPerType * (meterType - MT_MIX_POST_PREAMP) + typeNumber);
    case MK_MONITOR: return GetMonitorParamPoint(UBYTE(entry.mFirst), typeNumber);
    case MK_RTA: return UWORD(entry.mFirst + typeNumber);
    case MK_FX_UNIT: return GetFXUnitParamPoint(entry.mOddOffset, UBYTE(entry.mFirst), typeNumber);
    case MK_FX_OUTPUT: return GetFXUnitOutputParamPoint(entry.mOddOffset, UBYTE(entry.mFirst), typeNumber);
    case MK_DYNAMICS:
        return UWORD(kFirstDynamics + kDynamicsUnitsPerType * (meterType - MT_DYNAMICS_FIRST) + typeNumber);
    }
    return 0;
}

UWORD cMeteringUtility::GetInputParamPoint(UBYTE meterType, UBYTE inputChannel)
{
    if (meterType < MT_INPUT_POST_DIGITAL_ATTENUATION || meterType > MT_INPUT_POINT_9) {
        DebugErrTrace(TRACE_HERE, "Unhandled eMeterType:%d, InputChannel:%d", int(meterType), int(inputChannel));
        return 0;
    }
    return InputParam(meterType, inputChannel);
}

UWORD cMeteringUtility::GetMixParamPoint(UBYTE meterType, UBYTE mixNumber)
{
    if (meterType < MT_MIX_POST_PREAMP || meterType > MT_MIX_POINT_18) {
        DebugErrTrace(TRACE_HERE, "Unhandled eMeterType:%d, MixNumber:%d", int(meterType), int(mixNumber));
        return 0;
    }
    return UWORD(kFirstMix + kMixesPerType * (meterType - MT_MIX_POST_PREAMP) + mixNumber);
}

UWORD cMeteringUtility::GetFXUnitParamPoint(UBYTE oddOffset, UBYTE base, UBYTE fxUnit)
{
    const UWORD odd = (fxUnit & 1) != 0 ? oddOffset : 0;
    return UWORD(kFirstFXGroup + kFXGroupBlock * ((fxUnit / 2) % 16) + base + odd);
}

UWORD cMeteringUtility::GetFXUnitOutputParamPoint(UBYTE oddOffset, UBYTE base, UBYTE fxUnit)
{
    const UWORD odd = (fxUnit & 1) != 0 ? oddOffset : 0;
    return UWORD(kFirstFXOutput + kFXOutputPairBlock * (fxUnit / 2) + base + odd);
}

UWORD cMeteringUtility::GetMonitorParamPoint(UBYTE point, UBYTE monitor)
{
    return UWORD(kFirstMonitor + kMonitorBlock * (monitor % 16) + point);
}

UWORD cMeteringUtility::GetDynamcisParamPoint(UBYTE meterType, UBYTE dynamicsUnit)
{
    if (meterType < MT_DYNAMICS_FIRST || meterType > MT_DYNAMICS_LAST) {
        DebugErrTrace(TRACE_HERE, "Unhandled eMeterType:%d, DynamicsUnit:%d", int(meterType), int(dynamicsUnit));
        return 0;
    }
    return UWORD(kFirstDynamics + kDynamicsUnitsPerType * (meterType - MT_DYNAMICS_FIRST) + dynamicsUnit);
}
