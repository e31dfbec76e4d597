#include "FXEffectUnitRecorder.h"

#include "StageBox/Core/FX/FXFamilyHandler.h"

#include <gtest/gtest.h>

// Values reach a family limited to their slots' ranges, but a family must not depend on it:
// every family takes every parameter type at the extremes of a 16-bit value, in every program
// state, without indexing past a table (the sanitizer build checks) and without waiting
// forever.
TEST(FXFamilyRobustnessTest, ExtremeValuesInEveryStateEndIdle)
{
    const ULONG programs[] = {IFX_PROG_CLASSIC,      IFX_PROG_HALL,         IFX_PROG_EMT,
                              IFX_PROG_ROOM,         IFX_PROG_TWO_TAP_DELAY, IFX_PROG_TWO_TAP_DELAY_SUB_TS,
                              IFX_PROG_GATED_VERB,   IFX_PROG_GATED_RES,    IFX_PROG_STEREO_DELAY,
                              IFX_PROG_BUCKET_BRIGADE, IFX_PROG_BEAT_DELAY, IFX_PROG_ECHO,
                              IFX_PROG_TAPE_DELAY};
    const UWORD values[] = {0, 1, 0x7FF0, 0x8000, 0x8010, 0xFFFF};
    const ULONG subTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 85, 86, 87, 88, 89, 90};
    for (ULONG program : programs)
    {
        ASSERT_TRUE(cFXFamilyRegistry::Instance().HasHandler(program)) << program;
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
}
