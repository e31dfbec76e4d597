#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/MeteringUtility.h"

#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

namespace {

struct sParamPointCase
{
    UBYTE mType;
    UBYTE mNumber;
    UWORD mParam;
};

// One meter of each kind of block, at the block's edges and the odd effects units.
constexpr sParamPointCase kParamPoints[] = {
    {2, 0, 0x1006},   {1, 127, 0x1105}, {3, 0, 0x1106},  {9, 127, 0x1485}, {10, 63, 0x14C5},
    {18, 0, 0x1686},  {19, 1, 0x16D6},  {21, 0, 0x16C8}, {25, 1, 0x16DC},  {22, 0, 0x16D9},
    {23, 0, 0x16DA},  {46, 0, 0x16DD},  {44, 30, 0x1705}, {45, 0, 0x1706}, {26, 0, 0x1726},
    {26, 1, 0x1729},  {26, 15, 0x1799}, {35, 1, 0x1735}, {31, 0, 0x17A6},  {36, 1, 0x17B2},
    {43, 15, 0x1845}, {47, 0, 0x1847},  {64, 63, 0x1CC6},
};

TEST(MeteringUtilityTest, EveryMeterPointHasItsRepeaterParameter)
{
    cRecordingEventLogger log;
    for (const sParamPointCase& c : kParamPoints) {
        EXPECT_EQ(cMeteringUtility::GetParamPoint(c.mType, c.mNumber), c.mParam)
            << "type " << int(c.mType) << " number " << int(c.mNumber);
        EXPECT_EQ(cMeteringUtility::GetParamPoint(sMeterPoint{eMeterType(c.mType), c.mNumber}), c.mParam);
    }
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(cMeteringUtility::GetInputParamPoint(5, 130), 0x1208);
    EXPECT_EQ(cMeteringUtility::GetMixParamPoint(17, 1), 0x1647);
    EXPECT_EQ(cMeteringUtility::GetDynamcisParamPoint(48, 2), 0x1889);
    EXPECT_EQ(cMeteringUtility::GetMonitorParamPoint(5, 17), 0x16C6 + 16 + 5);
    EXPECT_EQ(cMeteringUtility::GetFXUnitParamPoint(3, 0, 33), 0x1729);
    EXPECT_EQ(cMeteringUtility::GetFXUnitOutputParamPoint(8, 4, 1), 0x17B2);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(44), 31);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(0), 0);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(65), 0);
}

TEST(MeteringUtilityTest, ABadTypeOrNumberIsTracedAndGivesTheNeutralParameter)
{
    cRecordingEventLogger log;
    EXPECT_EQ(cMeteringUtility::GetParamPoint(5, 130), 0x1206);
    EXPECT_EQ(log.CountErrors("TypeNumber out of range, eMeterType:5,  TypeNumber:130,  Max:128"), 1);
    log.Clear();
    EXPECT_EQ(cMeteringUtility::GetParamPoint(65, 0), 0);
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_EQ(log.CountErrors("Unhandled eMeterType:65"), 1);
    log.Clear();
    EXPECT_EQ(cMeteringUtility::GetParamPoint(sMeterPoint{}), 0);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(cMeteringUtility::GetInputParamPoint(10, 0), 0);
    EXPECT_EQ(cMeteringUtility::GetMixParamPoint(9, 0), 0);
    EXPECT_EQ(cMeteringUtility::GetDynamcisParamPoint(46, 0), 0);
    EXPECT_EQ(log.ErrorCount(), 3);
}

// The types carry the FX value format codes, so the screens read them as they read FX values.
TEST(DynamicsProgramDefinesTest, EveryTypeHasItsNameRangeAndFXFormat)
{
    const struct
    {
        const char* mName;
        UWORD mMin, mMax;
        ULONG mFormat;
    } types[NUMBER_OF_PELMO_PARAM_TYPES] = {
        {"Pelmo Trim", 32648, 32888, 10},
        {"Threshold", 31296, 33344, 9},
        {"Attack", 14759, 32633, 14},
        {"Release", 27996, 37541, 14},
        {"Gain", 32708, 32948, 10},
        {"Ratio", 32768, 33600, 4},
        {"Freq 1", 10699, 55921, 15},
        {"Freq 2", 10699, 55921, 15},
        {"Freq 3", 10699, 55921, 15},
        {"Slope", 32768, 32800, 4},
        {"Type", 32768, 32848, 4},
        {"Soft Knee", 32768, 32784, 4},
        {"Band In", 32768, 32784, 4},
        {"Width", 32768, 33280, 4},
        {"Frequency", 15307, 55921, 15},
        {"Cut/Boost", 0, 108, 1},
        {"Threshold", 31168, 33344, 9},
        {"Above/Below", 32768, 32784, 4},
        {"Release", 32768, 32784, 4},
        {"Band In", 32768, 32784, 4},
        {"Bypass", 32768, 32784, 4},
    };
    for (UBYTE type = 0; type < NUMBER_OF_PELMO_PARAM_TYPES; ++type) {
        const sPelmoParameterType& record = cDynamicsProgramDefines::GetParameterType(ePelmoParamType(type));
        EXPECT_EQ(record.mParamType, ePelmoParamType(type));
        EXPECT_STREQ(record.mName, types[type].mName);
        EXPECT_EQ(record.mMin, types[type].mMin) << int(type);
        EXPECT_EQ(record.mMax, types[type].mMax) << int(type);
        EXPECT_EQ(ULONG(record.mFormat), types[type].mFormat) << int(type);
    }
}

TEST(DynamicsProgramDefinesTest, DefaultsFollowTheModeAndAnUnknownModeTakesTheFourBandOnes)
{
    cRecordingEventLogger log;
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_3_BAND, 17), 21398);
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_4_BAND, 17), 10699);
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_3_BAND, 7), 32768);
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_4_BAND, 37), 41314);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType(2), 17), 10699);
    EXPECT_EQ(log.CountErrors("Unhandled DynamicsType: 2"), 1);
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_4_BAND, PP_NONE), 32768);
}

TEST(DynamicsProgramDefinesTest, BandLookupsAndHalfDecibelOffsets)
{
    cRecordingEventLogger log;
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForMBCBand(PPT_MBC_ATTACK, 2), 25);
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForDynEQBand(PPT_DYNEQ_RELEASE, 3), 54);
    EXPECT_EQ(cDynamicsProgramDefines::GetMBCBandForParamPoint(29), 2);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForMBCBand(PPT_DYNEQ_WIDTH, 0), PP_NONE);
    EXPECT_EQ(log.CountErrors("Unhandled ParamType: 13, it does not have a sub band"), 1);
    EXPECT_EQ(cDynamicsProgramDefines::GetDynEQBandForParamPoint(17), 0);
    EXPECT_EQ(log.CountErrors("Unhandled Param: 17, it does not have a sub band"), 1);

    EXPECT_EQ(cDynamicsProgramDefines::GetToOffsetHalved(1.5), 0x8030);
    EXPECT_EQ(cDynamicsProgramDefines::GetToOffsetHalved(-0.5), 0x7FF0);
    EXPECT_DOUBLE_EQ(cDynamicsProgramDefines::GetFromOffsetHalved(0x8030), 1.5);
    EXPECT_DOUBLE_EQ(cDynamicsProgramDefines::GetFromOffsetHalved(0x7FD0), -1.5);
}

} // namespace
