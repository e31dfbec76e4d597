#include "FXProgramUnitRecorder.h"
#include "FXRackUnit.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"

#include <gtest/gtest.h>

TEST(DimensionChorusTest, ModesWriteTheirRows)
{
    struct sCase
    {
        int mMode;
        ULONG mR0, mP0, mSpread, mR4, mR5;
    };
    const sCase cases[] = {
        {1, 1200, 122, 320, 0xC00001, 0x399999}, {2, 1680, 157, 181, 0xC00001, 0x399999},
        {3, 1440, 244, 181, 0xC00001, 0x399999}, {4, 960, 279, 197, 0xB33334, 0x4CCCCC},
        {5, 1440, 286, 320, 0x99999B, 0x666665},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMode);
        cFXProgramUnitRecorder unit(IFX_PROG_DIMENSION_CHORUS);
        cFXFamilyUnit family(unit);
        unit.SetStep(235, 0, c.mMode);
        unit.ClearWrites();
        family.ProcessParameter({235, 0});
        const ULONG order[6] = {0x800, 0x200, 0x205, 0x207, 0x804, 0x805};  // R+0, P+0, P+5, P+7, R+4, R+5
        ASSERT_EQ(unit.Writes().size(), 6u);
        for (size_t i = 0; i < 6; ++i)
        {
            EXPECT_EQ(unit.Writes()[i].mAddress, order[i]) << i;
        }
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), c.mR0);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 0), c.mP0);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 5), c.mSpread);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 7), c.mSpread);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 4), c.mR4);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 5), c.mR5);
        EXPECT_FALSE(unit.AnyPending());
    }

    // Mode 0 leaves the spread words alone; modes 6 to 8, and steps outside, write nothing.
    cFXProgramUnitRecorder unit(IFX_PROG_DIMENSION_CHORUS);
    cFXFamilyUnit family(unit);
    unit.SetStep(235, 0, 0);
    unit.ClearWrites();
    family.ProcessParameter({235, 0});
    EXPECT_EQ(unit.Writes().size(), 4u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), 163u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 0), 104u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 4), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 5), 0u);
    for (int mode : {6, 7, 8, 9, -1})
    {
        unit.SetStep(235, 0, mode);
        unit.ClearWrites();
        family.ProcessParameter({235, 0});
        EXPECT_TRUE(unit.Writes().empty()) << mode;
        EXPECT_FALSE(unit.AnyPending()) << mode;
    }
    family.ProcessParameter({234, 0});
    EXPECT_TRUE(unit.Writes().empty());
}

TEST(DimensionChorusTest, LoadsAndSwitchesBetweenInsertAndSendReturn)
{
    constexpr ULONG kP = cFXRackUnit::kP;
    constexpr ULONG kR = cFXRackUnit::kR;
    constexpr ULONG kK = cFXRackUnit::kK;
    cFXRackUnit unit;
    ASSERT_TRUE(unit.Load(IFX_PROG_DIMENSION_CHORUS, {{0, IFXStepToOffset(1)}}));
    const std::pair<ULONG, ULONG> configuration[] = {{kK + 0, 0},      {kK + 1, 0x920},  {kK + 2, 0x1000},
                                                     {kK + 3, 0x4000}, {kK + 4, 0x4000}, {kK + 5, 0xC80},
                                                     {kK + 6, 0xD80},  {kK + 7, 0x1000}, {kK + 8, 0}};
    for (const auto& [address, word] : configuration)
    {
        EXPECT_EQ(unit.X(address), word) << std::hex << "X:0x" << address;
    }
    const std::pair<ULONG, ULONG> words[] = {
        {kP + 0, 122},      {kP + 3, 0x800000}, {kP + 5, 320},      {kP + 6, 17},       {kP + 7, 320},
        {kP + 10, 0xFFFFF8}, {kP + 12, 0xD730E8}, {kP + 16, 0xFFFFF8}, {kP + 18, 0x3D1062}, {kR + 0, 1200},
        {kR + 1, 0x299999}, {kR + 3, 0x7FFFFF}, {kR + 4, 0xC00001}, {kR + 5, 0x399999}, {kR + 7, 0}};
    for (const auto& [address, word] : words)
    {
        EXPECT_EQ(unit.Y(address), word) << std::hex << "Y:0x" << address;
    }

    unit.Send(1, IFXStepToOffset(1));
    EXPECT_EQ(unit.Y(kR + 3), 0u);
    unit.Send(1, IFXStepToOffset(0));
    EXPECT_EQ(unit.Y(kR + 3), 0x7FFFFFu);
    unit.Send(0, IFXStepToOffset(7));
    EXPECT_EQ(unit.Y(kR + 0), 1200u);
    EXPECT_EQ(unit.mRack.Unit(0).GetIFXProgramState(), PROGRAM_IDLE);
}
