#pragma once

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVTypes.h"

#include <QMetaType>

// The meter types of the system, 1 to 64; 0 is no meter. The count of meters of each type and
// the metering repeater parameter of each meter are the metering utility's.
enum eMeterType : UBYTE {
    MT_NONE = 0,
    // Input channels, 128 of each.
    MT_INPUT_POST_DIGITAL_ATTENUATION = 1,
    MT_INPUT_POST_PREAMP = 2,
    MT_INPUT_POST_GATE_PEQ = 3,
    MT_INPUT_POST_COMPRESSOR = 4,
    MT_INPUT_POST_DELAY = 5,
    MT_INPUT_POST_GATE_SIDECHAIN = 6,
    MT_INPUT_POST_COMPRESSOR_SIDECHAIN = 7,
    MT_INPUT_POINT_8 = 8,
    MT_INPUT_POINT_9 = 9,
    // Mixes, 64 of each.
    MT_MIX_POST_PREAMP = 10,
    MT_MIX_POST_MIX_MATRIX = 11,
    MT_MIX_POST_PEQ = 12,
    MT_MIX_POST_GEQ = 13,
    MT_MIX_POST_COMPRESSOR = 14,
    MT_MIX_POST_FADER = 15,
    MT_MIX_POST_INSERT_RETURN = 16,
    MT_MIX_POST_COMPRESSOR_SIDECHAIN = 17,
    MT_MIX_POINT_18 = 18,
    // Monitor points 0, 1, 2 of monitor n; then points 19 and 20, 5 and 6 of monitor n.
    MT_MONITOR_POINT_0 = 19,
    MT_MONITOR_POINT_1 = 20,
    MT_MONITOR_POINT_2 = 21,
    MT_MONITOR_POINT_19 = 22,
    MT_MONITOR_POINT_20 = 23,
    MT_MONITOR_POINT_5 = 24,
    MT_MONITOR_POINT_6 = 25,
    // Effects unit input-side meters, 16 units.
    MT_FX_INPUT_0 = 26,
    MT_FX_INPUT_1 = 27,
    MT_FX_INPUT_2 = 28,
    MT_FX_INPUT_6 = 29,
    MT_FX_INPUT_7 = 30,
    // Effects unit outputs 0 and 1.
    MT_FX_OUTPUT_0 = 31,
    MT_FX_OUTPUT_1 = 32,
    MT_FX_INPUT_10 = 33,
    MT_FX_INPUT_11 = 34,
    MT_FX_INPUT_14 = 35,
    // Effects unit outputs 4 to 11 are types 36 to 43.
    MT_FX_OUTPUT_4 = 36,
    MT_FX_OUTPUT_11 = 43,
    MT_RTA_LEFT = 44,
    MT_RTA_RIGHT = 45,
    MT_MONITOR_POINT_23 = 46,
    // The dynamics units' eighteen kinds of meter, 64 units: types 47 to 64.
    MT_DYNAMICS_FIRST = 47,
    MT_DYNAMICS_LAST = 64,
};
// Declared beside the type, so every source that names it in a signal sees one declaration.
Q_DECLARE_METATYPE(eMeterType)

constexpr UBYTE NUMBER_OF_METER_TYPES = 64;

// One meter: its type and its 0-based number within the type.
struct sMeterPoint
{
    ULONG mMeterType = MT_NONE;
    UBYTE mTypeNumber = 0;

    bool operator==(const sMeterPoint& other) const
    {
        return mMeterType == other.mMeterType && mTypeNumber == other.mTypeNumber;
    }
    bool operator!=(const sMeterPoint& other) const { return !(*this == other); }

    // The meter point of the right leg of this stereo meter point; (0, 0), traced, for a type
    // that has none.
    inline sMeterPoint GetRHSMeterPoint() const;
};

sMeterPoint sMeterPoint::GetRHSMeterPoint() const
{
    sMeterPoint right = *this;
    const ULONG type = mMeterType;
    if ((type >= 1 && type <= 5) || (type >= 10 && type <= 16) || type == 63 || type == 64) {
        right.mTypeNumber = UBYTE(mTypeNumber + 1);
        return right;
    }
    switch (type) {
    case 19:
    case 24:
    case 29:
    case 31:
    case 33:
    case 44:
        right.mMeterType = type + 1;
        return right;
    case 26:
    case 28:
        right.mMeterType = 27;
        return right;
    default:
        DebugErrTrace(TRACE_HERE, "Cant create a RHS Meter point for eMeterType:%d,  TypeNumber:%d", int(mMeterType),
                      int(mTypeNumber));
        return sMeterPoint();
    }
}
