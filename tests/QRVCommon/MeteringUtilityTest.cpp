#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/MeteringUtility.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

namespace {

// The repeater parameter of meter points of every family, and the refusals.
TEST(MeteringUtilityTest, MeterPointsMapToTheRepeatersParameters)
{
    cKVNetTestSystem system(false);
    struct sCase
    {
        ULONG mType;
        UBYTE mNumber;
        UWORD mParameter;
    };
    const sCase cases[] = {
        {2, 0, 0x1006},   {1, 127, 0x1105}, {10, 63, 0x14C5}, {26, 0, 0x1726}, {26, 1, 0x1729},
        {26, 15, 0x1799}, {36, 1, 0x17B2},  {64, 63, 0x1CC6}, {31, 0, 0x17A6}, {32, 3, 0x17BD},
        {46, 0, 0x16DD},  {5, 130, 0x1206},
    };
    for (const sCase& item : cases)
        EXPECT_EQ(cMeteringUtility::GetParamPoint(item.mType, item.mNumber), item.mParameter)
            << item.mType << "/" << int(item.mNumber);
    EXPECT_TRUE(system.Log().HasError("TypeNumber out of range, eMeterType:5,  TypeNumber:130,  Max:128"));
    EXPECT_EQ(cMeteringUtility::GetParamPoint(65, 0), 0);
    EXPECT_TRUE(system.Log().HasError("Unhandled eMeterType:65, TypeNumber:0"));
    EXPECT_EQ(cMeteringUtility::GetParamPoint(sMeterPoint()), 0);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(44), 31);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(0), 0);
}

// The tap delays of the programs that have one: parameters, ranges and codings.
TEST(MeteringUtilityTest, TapDelaysFollowTheProgramTables)
{
    cKVNetTestSystem system(false);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(IFX_PROG_TWO_TAP_DELAY, 0, true), 0x1007);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(IFX_PROG_TWO_TAP_DELAY, 0, false), 0x1009);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_TWO_TAP_DELAY, true),
              cFXTapUtility::TAP_FORMAT_OFFSET_STEPS);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_STEREO_DELAY, true), cFXTapUtility::TAP_FORMAT_TIME);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_BEAT_DELAY, false),
              cFXTapUtility::TAP_FORMAT_MILLISECONDS);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterMax(IFX_PROG_BEAT_DELAY, true), 2700);
    EXPECT_NE(cFXTapUtility::GetTapDelayBPMModeParameter(IFX_PROG_BUCKET_BRIGADE, 3), 0);
    EXPECT_EQ(cFXTapUtility::GetTapDelayBPMModeParameter(IFX_PROG_TWO_TAP_DELAY, 3), 0);
    EXPECT_FALSE(cFXTapUtility::HasTapDelayParameter(IFX_PROG_HALL));
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(IFX_PROG_TWO_TAP_DELAY, 16, true), 0);
    EXPECT_TRUE(system.Log().HasError("FXUnit 16 is not valid"));
    EXPECT_TRUE(cFXTapUtility::IsTapDelayLinked(IFX_PROG_TWO_TAP_DELAY, 0x8010));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLinked(IFX_PROG_TWO_TAP_DELAY, 0x8000));
}

} // namespace
