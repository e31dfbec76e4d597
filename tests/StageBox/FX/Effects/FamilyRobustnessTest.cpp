#include "FXEffectUnitRecorder.h"

#include "StageBox/Core/FX/FXFamilyHandler.h"

#include <gtest/gtest.h>

#include <vector>

// Values reach a family limited to their slots' ranges, but a family must not depend on it:
// every family takes every parameter type at the extremes of a 16-bit value, in every program
// state, without indexing past a table (the sanitizer build checks) and without waiting
// forever.
TEST(FXFamilyRobustnessTest, ExtremeValuesInEveryStateEndIdle)
{
    const UWORD values[] = {0, 1, 0x7FF0, 0x8000, 0x8010, 0xFFFF};
    // Every sub-type a family reads: channels and sides, bands and crossovers.
    std::vector<ULONG> subTypes;
    for (ULONG subType = 0; subType < 100; ++subType)
    {
        subTypes.push_back(subType);
    }
    int families = 0;
    for (ULONG program = 0; program < IFX_NUMBER_OF_PROG_TYPES; ++program)
    {
        if (!cFXFamilyRegistry::Instance().HasHandler(program))
        {
            continue;
        }
        ++families;
        for (UWORD value : values)
        {
            for (eFXProgramState state : {PROGRAM_LOADING, PROGRAM_IDLE})
            {
                cFXEffectUnitRecorder unit(program, UBYTE(program % 16));
                std::unique_ptr<cFXFamilyHandler> family = cFXFamilyRegistry::Instance().Create(program, unit);
                ASSERT_TRUE(family);
                for (ULONG type = 0; type < IFX_NUMBER_OF_PARAM_TYPES; ++type)
                {
                    for (ULONG subType : subTypes)
                    {
                        unit.Set(type, subType, value);
                    }
                }
                unit.mState = state;
                family->ConstIni();
                for (ULONG type = 0; type < IFX_NUMBER_OF_PARAM_TYPES; ++type)
                {
                    const int calls = unit.RunChange(*family, type, 0);
                    ASSERT_LT(calls, 100) << "program " << program << " type " << type << " value " << value;
                    if (state == PROGRAM_IDLE)
                    {
                        ASSERT_EQ(unit.mState, PROGRAM_IDLE);
                    }
                }
                unit.ClearWrites();
            }
        }
    }
    // The reverbs, delays, modulation, pitch, dynamics, rotary speaker, speaker matrix and
    // sub-harmonic programs at least.
    EXPECT_GE(families, 29);
}
