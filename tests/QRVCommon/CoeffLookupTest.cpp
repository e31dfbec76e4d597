#include "QRVCommon/CoeffLookup.h"

#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

namespace {

struct sCoeffCase
{
    SWORD mGain;
    SLONG mS4d27;
    SLONG mS3d24;
    SLONG mSd23;
};

// Expected words of the process table, including the values the drivers' own figures rest on.
constexpr sCoeffCase kCoeffCases[] = {
    // Unity: 1.0 exactly in every form.
    {0, 0x08000000, 0x10000000, 0x7FFFFF},
    // Within one step below 0 dB still reads the 0 dB entry; -26 is the first gain past it.
    {-1, 0x08000000, 0x10000000, 0x7FFFFF},
    {-25, 0x08000000, 0x10000000, 0x7FFFFF},
    {-26, 0x07E91A65, 0x0FD234CA, 8294821},
    {-100, 0x07BB2F23, 0x0F765E47, 8106737},
    // -6 dB is entry 60 of the Sd23 table.
    {-1536, 0x04026E73, 0x0804DCE7, 4204262},
    // The regeneration steps of the delays: -30, -15 and -1 dB.
    {-7680, 0x0040C371, 0x008186E2, 265271},
    {-3840, 0x016C310E, 0x02D8621C, 0x16C310},
    {-256, 0x0721482B, 0x0E429057, 7476353},
    // -24.08 dB (a 0 dB attenuator seen through the DSP's 24 dB make-up) takes the -24.0 dB
    // step, 0x81385; the step below begins at -24.1 dB (-6170).
    {-6144, 0x00813856, 0x010270AC, 529285},
    {-6164, 0x00813856, 0x010270AC, 0x81385},
    {-6169, 0x00813856, 0x010270AC, 529285},
    {-6170, 0x007FC67E, 0x00FF8CFD, 523367},
    // -103.9 dB through the same make-up reads near the bottom of the Sd23 table.
    {-26598 - 6164, 0x36, 0x6C, 3},
    // The floor gives the last entries.
    {-32768, 54, 108, 3},
    // Above 0 dB Sd23 stays at unity; S3d24 ends a little above +18 dB, S4d27 a little above
    // +24 dB.
    {100, 0x08611917, 0x10C2322E, 0x7FFFFF},
    {4608, 0x3F8BD79D, 0x7F17AF3B, 0x7FFFFF},
    {4620, 0x404B2CF0, 0x7FFFFFFF, 0x7FFFFF},
    {4700, 0x428F1E80, 0x7FFFFFFF, 0x7FFFFF},
    {6144, 0x7ECA9CD2, 0x7FFFFFFF, 0x7FFFFF},
    {6170, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFF},
    // Within one step of the top, and above it.
    {6375, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFF},
    {6400, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFF},
    {32767, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFF},
    // Off.
    {GAIN_OFF, 0, 0, 0},
};

TEST(CoeffLookupTest, ProcessTableGivesTheExpectedWordsInAllThreeForms)
{
    for (const sCoeffCase& c : kCoeffCases) {
        SCOPED_TRACE(c.mGain);
        EXPECT_EQ(COEFF_LOOKUP.GetCoeffS4d27(c.mGain, 0, 0), c.mS4d27);
        EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(c.mGain, 0, 0), c.mS3d24);
        EXPECT_EQ(COEFF_LOOKUP.GetCoeffSd23(c.mGain, 0, 0), c.mSd23);
    }
}

TEST(CoeffLookupTest, DifferingFlagsNegateAndEqualFlagsDoNot)
{
    const struct
    {
        UBYTE mA;
        UBYTE mB;
        bool mNegated;
    } flags[] = {{0, 0, false}, {1, 1, false}, {7, 7, false}, {0, 1, true}, {1, 0, true}, {2, 3, true}};
    for (const auto& f : flags) {
        SCOPED_TRACE(int(f.mA) * 10 + f.mB);
        const SLONG sign = f.mNegated ? -1 : 1;
        for (const sCoeffCase& c : kCoeffCases) {
            EXPECT_EQ(COEFF_LOOKUP.GetCoeffS4d27(c.mGain, f.mA, f.mB), sign * c.mS4d27) << c.mGain;
            EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(c.mGain, f.mA, f.mB), sign * c.mS3d24) << c.mGain;
            EXPECT_EQ(COEFF_LOOKUP.GetCoeffSd23(c.mGain, f.mA, f.mB), sign * c.mSd23) << c.mGain;
        }
    }
    EXPECT_EQ(ULONG(COEFF_LOOKUP.GetCoeffSd23(-1536, 0, 1)), 0xFFBFD91Au);
}

TEST(CoeffLookupTest, UnityShiftedForTheFPGAAttenuatorIsTwoToThe26)
{
    EXPECT_EQ(ULONG(COEFF_LOOKUP.GetCoeffS3d24(0, 0, 0)) >> 2, 67108864u);
    EXPECT_EQ(ULONG(COEFF_LOOKUP.GetCoeffS4d27(0, 0, 0)) >> 4, 0x00800000u);
}

TEST(CoeffLookupTest, CoefficientsNeverRiseAsTheGainFalls)
{
    SLONG previous[3] = {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFF};
    for (int gain = 32767; gain >= -32768; --gain) {
        if (gain == GAIN_OFF)
            continue;
        const SLONG now[3] = {COEFF_LOOKUP.GetCoeffS4d27(SWORD(gain), 0, 0), COEFF_LOOKUP.GetCoeffS3d24(SWORD(gain), 0, 0),
                              COEFF_LOOKUP.GetCoeffSd23(SWORD(gain), 0, 0)};
        for (int form = 0; form < 3; ++form) {
            ASSERT_LE(now[form], previous[form]) << "form " << form << " gain " << gain;
            ASSERT_GT(now[form], 0) << "form " << form << " gain " << gain;
            previous[form] = now[form];
        }
    }
}

TEST(CoeffLookupTest, TableMadeWithTheSameArgumentsMatchesTheProcessTable)
{
    cRecordingEventLogger log;
    const cCoeffLookup lookup(10, -32768, 6400, 6400);
    for (const sCoeffCase& c : kCoeffCases)
        EXPECT_EQ(lookup.GetCoeffS3d24(c.mGain, 1, 0), -c.mS3d24) << c.mGain;
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(CoeffLookupTest, TablesThatCannotBeBuiltAreTracedAndAnswerZero)
{
    cRecordingEventLogger log;
    // A floor at 0 dB leaves nothing for the 0.23 table; a floor above the upper tops leaves
    // nothing for them either.
    const cCoeffLookup noSd23(10, 0, 6400, 6400);
    EXPECT_EQ(noSd23.GetCoeffSd23(-1536, 0, 0), 0);
    EXPECT_EQ(noSd23.GetCoeffS3d24(1000, 0, 0), COEFF_LOOKUP.GetCoeffS3d24(1000, 0, 0)) << "the other tables stand";
    EXPECT_EQ(log.CountErrors("Coefficient table Sd23 not built"), 1);

    const cCoeffLookup inverted(10, 2560, 0, 0);
    EXPECT_EQ(inverted.GetCoeffS4d27(1000, 0, 0), 0);
    EXPECT_EQ(inverted.GetCoeffS3d24(-1000, 0, 0), 0);
    EXPECT_EQ(log.CountErrors("not built"), 4);

    const cCoeffLookup noSteps(0, -32768, 6400, 6400);
    EXPECT_EQ(noSteps.GetCoeffSd23(-6164, 0, 0), 0);
    EXPECT_EQ(log.CountErrors("not built"), 7);
}

} // namespace
