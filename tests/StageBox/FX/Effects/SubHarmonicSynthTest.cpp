#include "FXEffectUnitRecorder.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

namespace
{
enum : ULONG
{
    kLevel = 50,
    kInfra = 31,
    kSub = 32,
    kPhase = 51,
};

constexpr ULONG kMinusOne = 0x800000;
constexpr UWORD k38Hz = 14966;
constexpr UWORD k70Hz = 19028;

void SetSynth(cFXEffectUnitRecorder& unit, int infra, int sub, int phase)
{
    unit.SetStep(kLevel, kInfra, infra);
    unit.SetStep(kLevel, kSub, sub);
    unit.SetStep(kPhase, 0, phase);
}
}  // namespace

TEST(SubHarmonicSynthTest, LevelsAndPhase)
{
    struct sCase
    {
        const char* mName;
        int mInfra;
        int mSub;
        int mPhase;
        ULONG mPolarity;
        UWORD mBand5;
        ULONG mInfraWord;
        ULONG mSubWord;
    };
    // Level words: 0 dB unity, -6 dB 0x4026E6, -2 dB 0x65AC8B, -50 dB 0x679F, -1 dB 0x721481.
    const sCase cases[] = {
        {"lowest steps are silent", 1, 1, 0, kMinusOne, k38Hz, 0, 0},
        {"top step is unity", 20, 20, 0, kMinusOne, k38Hz, kFXUnityWord, kFXUnityWord},
        {"-6 and -2 dB", 16, 18, 0, kMinusOne, k38Hz, 0x4026E6, 0x65AC8B},
        {"-50 and -1 dB", 2, 19, 0, kMinusOne, k38Hz, 0x679F, 0x721481},
        {"inverted phase silences the infra component", 20, 16, 1, kFXUnityWord, k70Hz, 0, 0x4026E6},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        for (ULONG type : {kLevel, kPhase})
        {
            cFXEffectUnitRecorder unit(IFX_PROG_SUB_HARMONIC_SYNTH, 3);
            cFXFamilyUnit family(unit);
            SetSynth(unit, c.mInfra, c.mSub, c.mPhase);
            family.ProcessParameter({type, type == kLevel ? ULONG(kSub) : 0u});
            EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), c.mPolarity);
            EXPECT_EQ(unit.LastY(0x890 + 2), c.mInfraWord) << "odd unit's R+2";
            EXPECT_EQ(unit.Y(FX_BLOCK_R, 3), c.mSubWord);
            EXPECT_EQ(unit.mBands[5].mFrequency, c.mBand5);
            EXPECT_FALSE(unit.AnyPending());
        }
    }
}

TEST(SubHarmonicSynthTest, BadStepsAreTracedAndWriteNothingOfTheirOwn)
{
    cRecordingEventLogger log;
    cFXEffectUnitRecorder unit(IFX_PROG_SUB_HARMONIC_SYNTH);
    cFXFamilyUnit family(unit);
    unit.ClearWrites();

    // A phase outside the switch keeps the polarity and the band; the levels still apply.
    SetSynth(unit, 20, 20, 2);
    family.ProcessParameter({kPhase, 0});
    EXPECT_TRUE(log.HasError("phase type not selectable type 0x2"));
    EXPECT_FALSE(unit.Y(FX_BLOCK_R, 0).has_value());
    EXPECT_TRUE(unit.mBands.empty());
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 2), kFXUnityWord);

    // A level step outside the table (step 0 must not read the table at step - 1).
    unit.ClearWrites();
    SetSynth(unit, 0, 21, 0);
    family.ProcessParameter({kLevel, kInfra});
    EXPECT_FALSE(unit.Y(FX_BLOCK_R, 2).has_value());
    EXPECT_FALSE(unit.Y(FX_BLOCK_R, 3).has_value());
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), kMinusOne);

    unit.ClearWrites();
    family.ProcessParameter({48, 0});
    EXPECT_TRUE(unit.Writes().empty());
    EXPECT_TRUE(log.HasError("no sub harmonic params handled: param type 0x30"));
    EXPECT_FALSE(unit.AnyPending());
}

TEST(SubHarmonicSynthTest, LoadWritesTheConstantsThenTheLevels)
{
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    // Infra -6 dB, sub 0 dB.
    ASSERT_TRUE(rack.Load(1, cFXTestRack::RecordOf(IFX_PROG_SUB_HARMONIC_SYNTH,
                                                   {{1, IFXStepToOffset(16)}, {2, IFXStepToOffset(20)}})));
    cDSPM5637x& core = rack.CoreOf(1);

    const ULONG k[] = {1, 0x9B0, 0, 0, 0xD00, 0xDC0, 0, 0};
    for (ULONG n = 0; n < 8; ++n)
    {
        EXPECT_EQ(core.GetLastXMemWord(0x270 + n), k[n]) << "K+" << n;
    }
    EXPECT_EQ(core.GetLastXMemWord(3), 0u);
    for (ULONG n = 0; n < 4; ++n)
    {
        EXPECT_EQ(core.GetLastYMemWord(0x290 + n), 0u) << "P+" << n;
    }
    EXPECT_EQ(core.GetLastYMemWord(0x890 + 0), kMinusOne);
    EXPECT_EQ(core.GetLastYMemWord(0x890 + 1), 0xC50000u);
    EXPECT_EQ(core.GetLastYMemWord(0x890 + 2), 0x4026E6u);
    EXPECT_EQ(core.GetLastYMemWord(0x890 + 3), kFXUnityWord);
    EXPECT_EQ(rack.Unit(1).GetBands().GetBand(5).mFrequency, k38Hz);

    // The phase switch through a message.
    rack.Send(1, 4, IFXStepToOffset(1));
    rack.Tick();
    EXPECT_EQ(core.GetLastYMemWord(0x890 + 0), kFXUnityWord);
    EXPECT_EQ(core.GetLastYMemWord(0x890 + 2), 0u);
    EXPECT_EQ(rack.Unit(1).GetBands().GetBand(5).mFrequency, k70Hz);
    EXPECT_FALSE(system.Log().HasError("not invalidated"));
}
