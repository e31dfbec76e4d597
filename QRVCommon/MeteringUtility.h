#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/MeterPoint.h"

// Where each meter of the system is published: every meter display, meter link and south meter
// bank turns a meter point (type and number) into the metering repeater's parameter here.
// Constant tables only; safe from any thread.
class cMeteringUtility
{
public:
    static constexpr ULONG kNumberOfMeterTypes = NUMBER_OF_METER_TYPES;
    // The meters the tap tempo keys show: an effects unit's two tap delays and the global tap.
    static constexpr ULONG kTapMeterLeft = MT_FX_OUTPUT_0;
    static constexpr ULONG kTapMeterRight = MT_FX_OUTPUT_1;
    static constexpr ULONG kGlobalTapMeter = MT_MONITOR_POINT_23;

    // How many meters a type has; 0 for a type outside 1 to 64.
    static UBYTE GetMaxNumberWithinType(ULONG meterType);

    // 0 for no meter (type 0), otherwise the overload below.
    static UWORD GetParamPoint(const sMeterPoint& meterPoint);
    // A type outside 1 to 64 traces and gives 0; a number beyond the type's count traces and
    // gives meter 0 of the type.
    static UWORD GetParamPoint(ULONG meterType, UBYTE typeNumber);

    // The input (types 1 to 9) and mix (types 10 to 18) meters, without the range check of the
    // number; another type traces and gives 0.
    static UWORD GetInputParamPoint(ULONG meterType, UBYTE inputChannel);
    static UWORD GetMixParamPoint(ULONG meterType, UBYTE mixNumber);

    // Effects units share parameter blocks in pairs; the odd unit of a pair sits oddOffset
    // further on.
    static UWORD GetFXUnitParamPoint(UBYTE oddOffset, UBYTE base, UBYTE fxUnit);
    static UWORD GetFXUnitOutputParamPoint(UBYTE oddOffset, UBYTE base, UBYTE fxUnit);
    static UWORD GetMonitorParamPoint(UBYTE point, UBYTE monitor);
    // The dynamics units' meters (types 47 to 64); another type traces and gives 0.
    static UWORD GetDynamcisParamPoint(ULONG meterType, UBYTE dynamicsUnit);
};
