#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/FXProgramDefine.h"

// The program of a dynamics unit: 60 parameter points, each of one of 21 parameter types whose
// descriptor gives its name, its 16-bit range and how its value reads. Shared by the rack's
// dynamics units and the screens that edit them.

// 0: four-band multiband compressor; 1: three-band. The dynamic EQ always has four bands.
enum eDynamicsType : ULONG {
    DYNAMICS_TYPE_MBC_4_BAND = 0,
    DYNAMICS_TYPE_MBC_3_BAND = 1,
};

enum ePelmoParamType : ULONG {
    PPT_TRIM = 0,
    PPT_MBC_THRESHOLD = 1,
    PPT_MBC_ATTACK = 2,
    PPT_MBC_RELEASE = 3,
    PPT_MBC_GAIN = 4,
    PPT_MBC_RATIO = 5,
    PPT_MBC_FREQ_1 = 6,
    PPT_MBC_FREQ_2 = 7,
    PPT_MBC_FREQ_3 = 8,
    PPT_MBC_SLOPE = 9,
    PPT_MBC_DETECTOR_TYPE = 10,
    PPT_MBC_SOFT_KNEE = 11,
    PPT_MBC_BAND_IN = 12,
    PPT_DYNEQ_WIDTH = 13,
    PPT_DYNEQ_FREQUENCY = 14,
    PPT_DYNEQ_RATIO = 15,
    PPT_DYNEQ_THRESHOLD = 16,
    PPT_DYNEQ_ABOVE_BELOW = 17,
    PPT_DYNEQ_RELEASE = 18,
    PPT_DYNEQ_BAND_IN = 19,
    PPT_BYPASS = 20,
};

constexpr UBYTE NUMBER_OF_PELMO_PARAM_TYPES = 21;

// The points, 0 to 59; band points follow each other band 0 first.
enum ePelmoParamPoint : UBYTE {
    PP_TRIM = 0,
    PP_MBC_THRESHOLD_1 = 1,
    PP_MBC_BAND_IN_1 = 5,
    PP_MBC_BAND_IN_3 = 7,
    PP_MBC_GAIN_1 = 9,
    PP_MBC_RATIO_1 = 13,
    PP_MBC_FREQ_1 = 17,
    PP_MBC_FREQ_2 = 18,
    PP_MBC_FREQ_3 = 19,
    PP_MBC_SLOPE = 20,
    PP_MBC_DETECTOR_TYPE = 21,
    PP_MBC_SOFT_KNEE = 22,
    PP_MBC_ATTACK_1 = 23,
    PP_MBC_RELEASE_1 = 27,
    PP_DYNEQ_WIDTH_1 = 31,
    PP_DYNEQ_FREQUENCY_1 = 35,
    PP_DYNEQ_RATIO_1 = 39,
    PP_DYNEQ_THRESHOLD_1 = 43,
    PP_DYNEQ_ABOVE_BELOW_1 = 47,
    PP_DYNEQ_RELEASE_1 = 51,
    PP_DYNEQ_BAND_IN_1 = 55,
    PP_BYPASS = 59,
    PP_NONE = 60,
};

constexpr UBYTE NUMBER_OF_PELMO_PARAM_POINTS = 60;
constexpr UBYTE NUMBER_OF_PELMO_BANDS = 4;

// A parameter type: the fields of an FX parameter type, its value read through the FX value
// formats.
struct sPelmoParameterType
{
    ePelmoParamType mParamType;
    char mName[12];
    UWORD mMin;
    UWORD mMax;
    eIFXDSPParamFormat mFormat;
};

class cDynamicsProgramDefines
{
public:
    static constexpr UWORD kSwitchOff = 32768;
    static constexpr UWORD kSwitchOn = 32784;

    // The type of a point; PP_NONE is of the trim's type, a point beyond it traces and gives the
    // trim's type.
    static ePelmoParamType GetParamType(UBYTE point);
    // A type beyond the last traces and gives the trim's descriptor.
    static const sPelmoParameterType& GetParameterType(ePelmoParamType type);
    static const sPelmoParameterType& GetParameterTypeForParamPoint(UBYTE point);
    // The default of a point for the compressor mode; an unknown mode traces where the modes
    // differ and gives the four-band default, a point beyond the last the middle of its type's
    // range.
    static UWORD GetDefaultValueForParamPoint(eDynamicsType type, UBYTE point);

    // Band points of the compressor (threshold, attack, release, gain, ratio, band in) and of the
    // dynamic EQ (width, frequency, ratio, threshold, above/below, release, band in). A type or
    // band that has none traces and gives PP_NONE; a point that is no band point traces and gives
    // band 0.
    static UBYTE GetParamPointForMBCBand(ePelmoParamType type, UBYTE band);
    static UBYTE GetMBCBandForParamPoint(UBYTE point);
    static UBYTE GetParamPointForDynEQBand(ePelmoParamType type, UBYTE band);
    static UBYTE GetDynEQBandForParamPoint(UBYTE point);

    // A half-dB value in dB.
    static double GetFromOffsetHalved(UWORD value);
    // The inverse: 0x8000 plus 32 per dB, truncated.
    static UWORD GetToOffsetHalved(double dB);
    static bool IsSwitchOn(UWORD value) { return value < 32753 || value > 32783; }
    static int GetSelector(UWORD value) { return (int(value) - 32768) / 16; }
    static UWORD RangeLimitValue(UWORD value, UWORD minimum, UWORD maximum);
};
