#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(UnitConversions, BooleansReadAnyNonZeroByteAsTrueAndTraceBadBytes)
{
    cRecordingEventLogger log;
    EXPECT_FALSE(UBYTEToBool(0));
    EXPECT_TRUE(UBYTEToBool(1));
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(UBYTEToBool(2));
    EXPECT_TRUE(UBYTEToBool(0xFF));
    EXPECT_EQ(log.CountErrors("Bad conversion to boolean for UBYTE with value 0x2"), 1);
    EXPECT_EQ(log.CountErrors("Bad conversion to boolean for UBYTE with value 0xFF"), 1);
    EXPECT_EQ(BoolToUBYTE(false), 0);
    EXPECT_EQ(BoolToUBYTE(true), 1);
}

TEST(UnitConversions, GainsTravelOffsetBy32768WithZeroForOff)
{
    struct sCase
    {
        UWORD mWire;
        GAIN mGain;
    };
    for (const sCase& c : {sCase{32768, 0}, sCase{35328, 2560}, sCase{0, GAIN_OFF}, sCase{1, GAIN_OFF},
                           sCase{7424, -25344}, sCase{65535, 32767}}) {
        EXPECT_EQ(UWORDToGain(c.mWire), c.mGain) << c.mWire;
    }
    for (const sCase& c : {sCase{0, GAIN_OFF}, sCase{0, -32768}, sCase{32768, 0}, sCase{35328, 2560},
                           sCase{2, -32766}, sCase{65535, 32767}}) {
        EXPECT_EQ(GainToUWORD(c.mGain), c.mWire) << c.mGain;
    }
    EXPECT_EQ(GAIN_OFF, -32767);
}

TEST(UnitConversions, FrequenciesHave4608StepsPerOctaveFrom4Hz)
{
    EXPECT_EQ(UWORDToFreq(0), 4.0);
    EXPECT_EQ(UWORDToFreq(4608), 8.0);
    EXPECT_NEAR(UWORDToFreq(36706), 999.95, 0.005);
    EXPECT_NEAR(UWORDToFreq(65535), 76438.0, 1.0);

    struct sCase
    {
        double mHz;
        UWORD mWire;
    };
    for (const sCase& c : {sCase{1000.0, 36706}, sCase{20.0, 10699}, sCase{20000.0, 56621}, sCase{4.0, 0},
                           sCase{76438.0, 65534}}) {
        EXPECT_EQ(FreqToUWORD(c.mHz), c.mWire) << c.mHz;
    }
    // One step round trip never moves by more than the truncation.
    for (UWORD wire : {UWORD(1), UWORD(385), UWORD(10000), UWORD(40000), UWORD(65000)}) {
        const int back = FreqToUWORD(UWORDToFreq(wire));
        EXPECT_LE(std::abs(back - int(wire)), 1) << wire;
    }
}

TEST(UnitConversions, TimesHave11DecadesFromOneMicrosecondAndZeroForZero)
{
    EXPECT_EQ(UWORDToTime(0), 0.0);
    EXPECT_DOUBLE_EQ(UWORDToTime(1), 1e-6);
    EXPECT_NEAR(UWORDToTime(65535), 99923.0, 1.0);

    struct sCase
    {
        double mSeconds;
        UWORD mWire;
    };
    for (const sCase& c : {sCase{0.0, 0}, sCase{1e-6, 1}, sCase{0.001, 17874}, sCase{1.0, 35747}}) {
        EXPECT_EQ(TimeToUWORD(c.mSeconds), c.mWire) << c.mSeconds;
    }
}

TEST(UnitConversions, ValuesOutsideTheScaleSaturateInsteadOfWrapping)
{
    cRecordingEventLogger log;
    EXPECT_EQ(FreqToUWORD(2.0), 0) << "not the 39 kHz that the wrapped low 16 bits would mean";
    EXPECT_EQ(FreqToUWORD(100000.0), 65535);
    EXPECT_EQ(FreqToUWORD(std::numeric_limits<double>::infinity()), 65535);
    EXPECT_EQ(TimeToUWORD(0.5e-6), 0);
    EXPECT_EQ(TimeToUWORD(1e6), 65535);
    EXPECT_EQ(log.ErrorCount(), 0);

    EXPECT_EQ(FreqToUWORD(0.0), 0);
    EXPECT_EQ(FreqToUWORD(-20.0), 0);
    EXPECT_EQ(FreqToUWORD(std::nan("")), 0);
    EXPECT_EQ(log.CountErrors("has no 16-bit form"), 3);
    EXPECT_EQ(TimeToUWORD(-1.0), 0);
    EXPECT_EQ(TimeToUWORD(std::nan("")), 0);
    EXPECT_EQ(log.CountErrors("Time"), 2);
}

TEST(UnitConversions, LinkingCommandCarriesEveryArgumentAndCutsLongPaths)
{
    const std::string longPath(200, 'p');
    const sParameterLinkingCommand command =
        CreateLinkingCommand("Rack/Input Mixer", 0x1203, longPath.c_str(), 0x1000, true, 255, 1);
    EXPECT_STREQ(command.mSourcePath, "Rack/Input Mixer");
    EXPECT_EQ(command.mSourceParam, 0x1203);
    EXPECT_EQ(std::string(command.mDestinationPath), std::string(127, 'p'));
    EXPECT_EQ(command.mDestParam, 0x1000);
    EXPECT_NE(command.mBidirect, 0);
    EXPECT_EQ(command.mRemove, 255);
    EXPECT_EQ(command.mSync, 1);
    EXPECT_EQ(command.mDataGram, 0);

    const sParameterLinkingCommand oneWay = CreateLinkingCommand("A", 0x1000, "B", 0x1001, false, 0, 0);
    EXPECT_EQ(oneWay.mBidirect, 0);
    EXPECT_EQ(oneWay.mRemove, 0);
    EXPECT_EQ(oneWay.mSync, 0);
}

TEST(UnitConversions, AssignmentsUtilityQueuesTheLinkWithTheSystemBuilder)
{
    cKVNetTestSystem system;
    cRecordingNetObject source("Assign Source");
    cRecordingNetObject destination("Assign Destination");

    CreateAssignmentsUtility("Assign Source", 0x1000, "Assign Destination", 0x1002, true, 0, 0);
    EXPECT_EQ(gSystemBuilder->GetLinksRequested(), 1u);
    system.DeliverAll();
    EXPECT_EQ(gSystemBuilder->GetLinksMade(), 1u);

    source.SetParameter(0, 0x1234);
    system.DeliverAll();
    EXPECT_EQ(destination.Value(2), 0x1234);
    destination.SetParameter(2, 0x0042);
    system.DeliverAll();
    EXPECT_EQ(source.Value(0), 0x0042) << "two-way";
}

TEST(UnitConversions, AssignmentsUtilityWithoutASystemBuilderOnlyTraces)
{
    cKVNetTestSystem system(false);
    CreateAssignmentsUtility("Nowhere A", 0x1000, "Nowhere B", 0x1000, false, 0, 0);
    EXPECT_EQ(system.Log().CountErrors("No system builder: link \"Nowhere A\" 0x1000 to \"Nowhere B\" 0x1000 dropped"), 1);
}

} // namespace
