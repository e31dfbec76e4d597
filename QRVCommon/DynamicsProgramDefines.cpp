#include "QRVCommon/DynamicsProgramDefines.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstddef>

namespace {

const sPelmoParameterType kParamTypes[NUMBER_OF_PELMO_PARAM_TYPES] = {
    {PPT_TRIM, "Pelmo Trim", 32648, 32888, IFX_FORMAT_TENTH_DB},
    {PPT_MBC_THRESHOLD, "Threshold", 31296, 33344, IFX_FORMAT_HALF_DB},
    {PPT_MBC_ATTACK, "Attack", 14759, 32633, IFX_FORMAT_TIME},
    {PPT_MBC_RELEASE, "Release", 27996, 37541, IFX_FORMAT_TIME},
    {PPT_MBC_GAIN, "Gain", 32708, 32948, IFX_FORMAT_TENTH_DB},
    {PPT_MBC_RATIO, "Ratio", 32768, 33600, IFX_FORMAT_LINEAR_OFFSET},
    {PPT_MBC_FREQ_1, "Freq 1", 10699, 55921, IFX_FORMAT_FREQUENCY},
    {PPT_MBC_FREQ_2, "Freq 2", 10699, 55921, IFX_FORMAT_FREQUENCY},
    {PPT_MBC_FREQ_3, "Freq 3", 10699, 55921, IFX_FORMAT_FREQUENCY},
    {PPT_MBC_SLOPE, "Slope", 32768, 32800, IFX_FORMAT_LINEAR_OFFSET},
    {PPT_MBC_DETECTOR_TYPE, "Type", 32768, 32848, IFX_FORMAT_LINEAR_OFFSET},
    {PPT_MBC_SOFT_KNEE, "Soft Knee", 32768, 32784, IFX_FORMAT_LINEAR_OFFSET},
    {PPT_MBC_BAND_IN, "Band In", 32768, 32784, IFX_FORMAT_LINEAR_OFFSET},
    {PPT_DYNEQ_WIDTH, "Width", 32768, 33280, IFX_FORMAT_LINEAR_OFFSET},
    {PPT_DYNEQ_FREQUENCY, "Frequency", 15307, 55921, IFX_FORMAT_FREQUENCY},
    {PPT_DYNEQ_RATIO, "Cut/Boost", 0, 108, IFX_FORMAT_RAW},
    {PPT_DYNEQ_THRESHOLD, "Threshold", 31168, 33344, IFX_FORMAT_HALF_DB},
    {PPT_DYNEQ_ABOVE_BELOW, "Above/Below", 32768, 32784, IFX_FORMAT_LINEAR_OFFSET},
    {PPT_DYNEQ_RELEASE, "Release", 32768, 32784, IFX_FORMAT_LINEAR_OFFSET},
    {PPT_DYNEQ_BAND_IN, "Band In", 32768, 32784, IFX_FORMAT_LINEAR_OFFSET},
    {PPT_BYPASS, "Bypass", 32768, 32784, IFX_FORMAT_LINEAR_OFFSET},
};

// The first point of each band group, with its type.
struct sBandGroup
{
    ePelmoParamType mType;
    UBYTE mFirstPoint;
};

const sBandGroup kMBCBandGroups[] = {
    {PPT_MBC_THRESHOLD, 1}, {PPT_MBC_ATTACK, 23}, {PPT_MBC_RELEASE, 27},
    {PPT_MBC_GAIN, 9},      {PPT_MBC_RATIO, 13},  {PPT_MBC_BAND_IN, 5},
};

const sBandGroup kDynEQBandGroups[] = {
    {PPT_DYNEQ_WIDTH, 31},       {PPT_DYNEQ_FREQUENCY, 35},   {PPT_DYNEQ_RATIO, 39}, {PPT_DYNEQ_THRESHOLD, 43},
    {PPT_DYNEQ_ABOVE_BELOW, 47}, {PPT_DYNEQ_RELEASE, 51},     {PPT_DYNEQ_BAND_IN, 55},
};

template <size_t N>
UBYTE PointForBand(const sBandGroup (&groups)[N], ePelmoParamType type, UBYTE band)
{
    if (band < NUMBER_OF_PELMO_BANDS) {
        for (const sBandGroup& group : groups) {
            if (group.mType == type)
                return UBYTE(group.mFirstPoint + band);
        }
    }
    DebugErrTrace(TRACE_HERE, "Unhandled ParamType: %d, it does not have a sub band", int(type));
    return PP_NONE;
}

template <size_t N>
UBYTE BandForPoint(const sBandGroup (&groups)[N], UBYTE point)
{
    for (const sBandGroup& group : groups) {
        if (point >= group.mFirstPoint && point < group.mFirstPoint + NUMBER_OF_PELMO_BANDS)
            return UBYTE(point - group.mFirstPoint);
    }
    DebugErrTrace(TRACE_HERE, "Unhandled Param: %d, it does not have a sub band", int(point));
    return 0;
}

UWORD FourBandDefault(UBYTE point)
{
    static const UWORD kDynEQFrequencies[NUMBER_OF_PELMO_BANDS] = {15307, 28243, 41314, 55921};
    if (point >= 1 && point <= 4)
        return 32768;
    if (point >= 5 && point <= 8)
        return 32784;
    if (point >= 9 && point <= 12)
        return 32768;
    if (point >= 13 && point <= 16)
        return 33184;
    if (point >= 23 && point <= 26)
        return 22038;
    if (point >= 27 && point <= 30)
        return 29790;
    if (point >= 31 && point <= 34)
        return 33024;
    if (point >= 35 && point <= 38)
        return kDynEQFrequencies[point - 35];
    if (point >= 39 && point <= 42)
        return 54;
    if (point >= 43 && point <= 46)
        return 32256;
    if (point >= 55 && point <= 58)
        return 32784;
    switch (point) {
    case PP_MBC_FREQ_1: return 10699;
    case PP_MBC_FREQ_2: return 29873;
    case PP_MBC_FREQ_3: return 48617;
    case PP_MBC_SLOPE: return 32800;
    case PP_MBC_DETECTOR_TYPE: return 32800;
    default: return 32768;
    }
}

UWORD ThreeBandDefault(UBYTE point)
{
    switch (point) {
    case PP_MBC_BAND_IN_3: return cDynamicsProgramDefines::kSwitchOff;
    case PP_MBC_FREQ_1: return 21398;
    case PP_MBC_FREQ_2: return 32098;
    case PP_MBC_FREQ_3: return 42798;
    default: return 32768;
    }
}

} // namespace

ePelmoParamType cDynamicsProgramDefines::GetParamType(UBYTE point)
{
    // The neutral point that failed lookups give is of the trim's type, silently.
    if (point == PP_NONE)
        return PPT_TRIM;
    if (point > PP_NONE) {
        DebugErrTrace(TRACE_HERE, "Param point out of range: %d", int(point));
        return PPT_TRIM;
    }
    if (point == PP_TRIM)
        return PPT_TRIM;
    if (point == PP_BYPASS)
        return PPT_BYPASS;
    switch (point) {
    case PP_MBC_FREQ_1: return PPT_MBC_FREQ_1;
    case PP_MBC_FREQ_2: return PPT_MBC_FREQ_2;
    case PP_MBC_FREQ_3: return PPT_MBC_FREQ_3;
    case PP_MBC_SLOPE: return PPT_MBC_SLOPE;
    case PP_MBC_DETECTOR_TYPE: return PPT_MBC_DETECTOR_TYPE;
    case PP_MBC_SOFT_KNEE: return PPT_MBC_SOFT_KNEE;
    default: break;
    }
    for (const sBandGroup& group : kMBCBandGroups) {
        if (point >= group.mFirstPoint && point < group.mFirstPoint + NUMBER_OF_PELMO_BANDS)
            return group.mType;
    }
    for (const sBandGroup& group : kDynEQBandGroups) {
        if (point >= group.mFirstPoint && point < group.mFirstPoint + NUMBER_OF_PELMO_BANDS)
            return group.mType;
    }
    return PPT_TRIM;
}

const sPelmoParameterType& cDynamicsProgramDefines::GetParameterType(ePelmoParamType type)
{
    if (type >= NUMBER_OF_PELMO_PARAM_TYPES) {
        DebugErrTrace(TRACE_HERE, "Param type out of range: %d", int(type));
        return kParamTypes[PPT_TRIM];
    }
    return kParamTypes[type];
}

const sPelmoParameterType& cDynamicsProgramDefines::GetParameterTypeForParamPoint(UBYTE point)
{
    return GetParameterType(GetParamType(point));
}

UWORD cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType type, UBYTE point)
{
    if (point >= NUMBER_OF_PELMO_PARAM_POINTS) {
        const sPelmoParameterType& descriptor = GetParameterTypeForParamPoint(point);
        return UWORD(descriptor.mMin + (descriptor.mMax - descriptor.mMin) / 2);
    }
    switch (point) {
    case PP_MBC_BAND_IN_3:
    case PP_MBC_FREQ_1:
    case PP_MBC_FREQ_2:
    case PP_MBC_FREQ_3:
    case PP_MBC_SLOPE:
        // Only these points differ between the modes; an unknown mode takes the four-band ones.
        if (type == DYNAMICS_TYPE_MBC_3_BAND)
            return ThreeBandDefault(point);
        if (type != DYNAMICS_TYPE_MBC_4_BAND)
            DebugErrTrace(TRACE_HERE, "Unhandled DynamicsType: %d", int(type));
        break;
    default: break;
    }
    return FourBandDefault(point);
}

UBYTE cDynamicsProgramDefines::GetParamPointForMBCBand(ePelmoParamType type, UBYTE band)
{
    return PointForBand(kMBCBandGroups, type, band);
}

UBYTE cDynamicsProgramDefines::GetMBCBandForParamPoint(UBYTE point)
{
    return BandForPoint(kMBCBandGroups, point);
}

UBYTE cDynamicsProgramDefines::GetParamPointForDynEQBand(ePelmoParamType type, UBYTE band)
{
    return PointForBand(kDynEQBandGroups, type, band);
}

UBYTE cDynamicsProgramDefines::GetDynEQBandForParamPoint(UBYTE point)
{
    return BandForPoint(kDynEQBandGroups, point);
}

double cDynamicsProgramDefines::GetFromOffsetHalved(UWORD value)
{
    const int offset = int(value) - 32768;
    double dB = offset / 32;
    // An odd number of sixteenths is half a dB further from 0, on the side of its sign.
    if ((offset / 16) % 2 != 0)
        dB += offset < 0 ? -0.5 : 0.5;
    return dB;
}

UWORD cDynamicsProgramDefines::GetToOffsetHalved(double dB)
{
    return UWORD(int(0x8000 + 32 * dB));
}

UWORD cDynamicsProgramDefines::RangeLimitValue(UWORD value, UWORD minimum, UWORD maximum)
{
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;
    return value;
}
