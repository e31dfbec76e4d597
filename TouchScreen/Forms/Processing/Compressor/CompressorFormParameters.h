#pragma once

#include "KVNet/Core/KVTypes.h"

// What the compressor tab links to: the parameters of the selected channel's compressor on the
// surface's channel selector, and the points of its meters on the local metering repeater.
namespace CompressorFormParameters {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";

enum eSelectorParameter : UWORD
{
    SEL_HPF_FREQUENCY = 0x1047,
    SEL_LPF_FREQUENCY = 0x1048,
    SEL_HPF_TYPE = 0x1049,
    SEL_LPF_TYPE = 0x104A,
    SEL_ATTACK = 0x104B,
    SEL_RELEASE = 0x104C,
    SEL_FILTER_IN = 0x104D,
    SEL_BAND_PASS_ON = 0x104E,
    SEL_BAND_PASS_FREQUENCY = 0x104F,
    SEL_THRESHOLD = 0x1050,
    SEL_KNEE = 0x1051,
    SEL_RATIO = 0x1052,
    SEL_GAIN_RANGE = 0x1053,
    SEL_GAIN = 0x1054,
    SEL_IN = 0x1055,
    SEL_TYPE = 0x1056,
    SEL_GLINT_ATTACK = 0x1057,
    SEL_GLINT_RECOVERY = 0x1058,
    SEL_GLINT_BURN = 0x1059,
    SEL_GLINT_TRANSIENT = 0x105A,
    SEL_DEPTH = 0x105B,
    SEL_HOLD = 0x105C,
    SEL_BRISK_RATIO = 0x105D,
    SEL_BRISK_ATTACK = 0x105E,
    SEL_BRISK_RELEASE = 0x105F,
    SEL_BRISK_AB = 0x1060,
    SEL_BRISK_INPUT = 0x1061,
    SEL_BRISK_OUTPUT = 0x1062,
    SEL_PEDALO_DETECTOR = 0x1063,
    SEL_PEDALO_THRESHOLD = 0x1064,
    SEL_PEDALO_RELEASE = 0x1065,
    SEL_EVENOR_R37 = 0x1066,
    SEL_EVENOR_LIMIT = 0x1067,
    SEL_EVENOR_PEAK = 0x1068,
    SEL_EVENOR_GAIN = 0x1069,
    SEL_PARALLEL = 0x106A,
    SEL_DRY = 0x106B,
    SEL_WET = 0x106C,
};

enum eMeterPoint : UWORD
{
    POINT_GAIN_REDUCTION = 0x1CC9,
    POINT_SIDE_CHAIN = 0x1CCA,
    POINT_OUTPUT_LEFT = 0x1CCB,
    POINT_OUTPUT_RIGHT = 0x1CCC,
    POINT_INPUT_LEVEL = 0x1DC3,
    POINT_OUTPUT_LEVEL = 0x1DC4,
};

// -46 .. +18 dB and -18 .. +18 dB.
constexpr UWORD kThresholdLower = 0x5200;
constexpr UWORD kThresholdUpper = 0x9200;
constexpr UWORD kGainLower = 0x6E00;
constexpr UWORD kGainUpper = 0x9200;

} // namespace CompressorFormParameters
