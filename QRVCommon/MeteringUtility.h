#pragma once

#include "KVNet/Core/KVTypes.h"

// One meter: a meter type (1 to 64, 0 for none) and its 0-based number within the type.
struct sMeterPoint
{
    ULONG mMeterType = 0;
    UBYTE mTypeNumber = 0;
};

// The meter types of the system and the parameter of the metering repeater that carries each
// meter. Constant tables, safe from any thread.
class cMeteringUtility
{
public:
    static constexpr ULONG kNumberOfMeterTypes = 64;
    // The meters of a type: the input, mix, monitor, RTA, FX and dynamics points.
    static constexpr ULONG kTapMeterLeft = 31;
    static constexpr ULONG kTapMeterRight = 32;
    static constexpr ULONG kGlobalTapMeter = 46;

    // How many meters the type has, 0 for a type outside 1 to 64.
    static UBYTE GetMaxNumberWithinType(ULONG type);
    // The repeater's parameter; 0 for type 0. A type outside 1 to 64 is reported and gives 0; a
    // number beyond its type's count is reported and taken as 0.
    static UWORD GetParamPoint(ULONG type, UBYTE number);
    static UWORD GetParamPoint(const sMeterPoint& point);
};
