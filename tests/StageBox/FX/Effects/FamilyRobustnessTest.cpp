#include "FXEffectUnitRecorder.h"
#include "FXProgramUnitRecorder.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// What a sweep knows of a family beyond what every family must do.
struct sFamilySweep
{
    std::vector<ULONG> mPrograms;
    // Sub-types the family reads besides 0 and the ones its programs list: channels and sides,
    // bands and crossovers.
    std::vector<ULONG> mSubTypes;
    // It answers sub-types and knows its band area as the unit does.
    bool mProgramUnit;
    // Nothing of the family waits: every change is taken up in one call and the program state
    // stays as it was.
    bool mOneCall;
    // The family's own types: each one its program lists is no longer pending after its change.
    ULONG mFirstOwnType = 1;
    ULONG mLastOwnType = 0;
};

const sFamilySweep kFamilySweeps[] = {
    {{IFX_PROG_MULTIBC_FOUR, IFX_PROG_MULTIBC_THREE, IFX_PROG_DEESSER, IFX_PROG_TRANSIENT},
     {57, 58, 62, 63, 64, 65, 66, 67, 68, 69},
     false,
     true},
    {{IFX_PROG_FLANGER, IFX_PROG_CHORUS, IFX_PROG_DOUBLER, IFX_PROG_TREMOLO, IFX_PROG_PHASER,
      IFX_PROG_SYMPHONIC_CHORUS, IFX_PROG_DIMENSION_CHORUS, IFX_PROG_DYNAMIC_EQ_4},
     {63},
     true,
     true},
    {{IFX_PROG_VOCAL_SHIFT, IFX_PROG_PITCH_DOUBLER}, {55, 56, 57}, false, true, 80, 89},
    {{IFX_PROG_ROTATOR}, {}, false, true, 98, 109},
};

sFamilySweep SweepOf(ULONG program)
{
    for (const sFamilySweep& sweep : kFamilySweeps)
    {
        if (std::find(sweep.mPrograms.begin(), sweep.mPrograms.end(), program) != sweep.mPrograms.end())
        {
            return sweep;
        }
    }
    return {{program}, {}, false, false};
}
}  // namespace

// Values reach a family limited to their slots' ranges, but a family must not depend on it:
// every family takes every parameter type at the extremes of a 16-bit value, in every program
// state, without indexing past a table (the sanitizer build checks) and without waiting
// forever.

TEST(FXFamilyRobustnessTest, ExtremeValuesInEveryStateEndIdle)
{
    const UWORD values[] = {0, 1, 0x7FF0, 0x8000, 0x8010, 0x8200, 0xFFFF};
    // The traces of the bad values are kept here.
    cRecordingEventLogger logger;
    int families = 0;
    for (ULONG program = 0; program < IFX_NUMBER_OF_PROG_TYPES; ++program)
    {
        if (!cFXFamilyUnit::HasFamily(program))
        {
            continue;
        }
        ++families;
        const sFamilySweep sweep = SweepOf(program);
        for (UWORD value : values)
        {
            for (eFXProgramState state : {PROGRAM_LOADING, PROGRAM_IDLE})
            {
                std::unique_ptr<cFXEffectUnitRecorder> unit =
                    sweep.mProgramUnit ? std::make_unique<cFXProgramUnitRecorder>(program, UBYTE(program % 16))
                                       : std::make_unique<cFXEffectUnitRecorder>(program, UBYTE(program % 16));
                cFXFamilyUnit family(*unit);
                unit->SetEvery(value);
                unit->mState = state;
                family.ConstIni();
                for (ULONG type = 0; type < IFX_NUMBER_OF_PARAM_TYPES; ++type)
                {
                    std::vector<ULONG> subTypes = {0, cFXProgramUnitRecorder::TableSubType(program, type)};
                    subTypes.insert(subTypes.end(), sweep.mSubTypes.begin(), sweep.mSubTypes.end());
                    for (ULONG subType : subTypes)
                    {
                        SCOPED_TRACE(testing::Message() << "program " << program << " type " << type << "/"
                                                        << subType << " value " << value);
                        unit->Set(type, subType, value);
                        const int calls = unit->RunChange(family, type, subType);
                        ASSERT_LT(calls, 100);
                        if (state == PROGRAM_IDLE)
                        {
                            ASSERT_EQ(unit->mState, PROGRAM_IDLE);
                        }
                        if (sweep.mOneCall)
                        {
                            ASSERT_EQ(calls, 1);
                            ASSERT_EQ(unit->mState, state);
                        }
                        if (type >= sweep.mFirstOwnType && type <= sweep.mLastOwnType &&
                            cFXProgramDefine::HasParameterIndex(program, type, subType))
                        {
                            ASSERT_FALSE(unit->IsPending(type, subType));
                        }
                    }
                }
                logger.Clear();
            }
        }
    }
    // The reverbs, delays, modulation, pitch, dynamics, rotary speaker, speaker matrix and
    // sub-harmonic programs at least.
    EXPECT_GE(families, 29);
}
