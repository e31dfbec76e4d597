#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXSoftRotaryUtility.h"
#include "QRVCommon/FXTapUtility.h"

#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FXTablesTest, SoftRotariesMapToTheirProgramsSlots)
{
    const sIFXParameterSlot regen = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_PROG_FLANGER, 2);
    EXPECT_EQ(regen.mParameter.mType, 42u);
    EXPECT_EQ(std::string(cFXProgramDefine::GetParameterType(regen.mParameter).mName), "Mod Regen");
    const sIFXParameterSlot right = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_PROG_BEAT_DELAY, 4);
    EXPECT_EQ(right.mParameter, cFXProgramDefine::GetIFXParameter(IFX_PROG_BEAT_DELAY, 3).mParameter);
    // No parameter: an empty slot held fixed.
    for (const auto& none : {std::make_pair(ULONG(IFX_PROG_FLANGER), UBYTE(0)),
                             std::make_pair(ULONG(IFX_PROG_TREMOLO), UBYTE(1)),
                             std::make_pair(ULONG(IFX_PROG_HALL), UBYTE(6)), std::make_pair(ULONG(40), UBYTE(0))}) {
        const sIFXParameterSlot held = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(none.first, none.second);
        EXPECT_EQ(held.mParameter.mType, 0u);
        EXPECT_EQ(held.mKind, IFX_SLOT_FIXED);
    }
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(215));
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(IFX_PROG_BUCKET_BRIGADE, 0));
    EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(75));
}

// The number of slots each program uses, in the first table and the second.
TEST(FXTablesTest, EveryProgramUsesItsNumberOfSlots)
{
    const int used[IFX_NUMBER_OF_PROG_TYPES][2] = {
        {0, 0},   {0, 0},   {24, 0},  {24, 0},  {24, 0},  {24, 0}, {11, 0}, {12, 0}, {11, 0},  {11, 0},
        {10, 0},  {6, 0},   {11, 0},  {5, 0},   {9, 0},   {10, 0}, {14, 0}, {23, 0}, {24, 24}, {0, 0},
        {10, 0},  {9, 0},   {0, 0},   {0, 0},   {0, 0},   {18, 0}, {18, 0}, {12, 0}, {24, 11}, {24, 12},
        {18, 10}, {13, 0},  {16, 12}, {20, 0},  {17, 0},  {15, 0}, {8, 0},  {13, 0}, {20, 7},  {2, 0},
    };
    for (ULONG program = 0; program < IFX_NUMBER_OF_PROG_TYPES; ++program) {
        int counted[2] = {0, 0};
        for (ULONG slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
            if (cFXProgramDefine::GetIFXParameter(program, slot).mParameter.mType != 0)
                ++counted[slot / 24];
        EXPECT_EQ(counted[0], used[program][0]) << cFXProgramDefine::GetProgramName(program);
        EXPECT_EQ(counted[1], used[program][1]) << cFXProgramDefine::GetProgramName(program);
    }
    // The reverbs' slots 0 and 5 to 23 carry control mode 2 and follow their stored values.
    for (ULONG reverb = IFX_PROG_CLASSIC; reverb <= IFX_PROG_ROOM; ++reverb) {
        EXPECT_EQ(cFXProgramDefine::GetIFXParameter(reverb, 0).mKind, 2u);
        EXPECT_EQ(cFXProgramDefine::GetIFXParameter(reverb, 1).mKind, 0u);
        EXPECT_EQ(cFXProgramDefine::GetIFXParameter(reverb, 23).mKind, 2u);
    }
    EXPECT_STREQ(cFXProgramDefine::GetParameterType(93).mName, "Reduction ");
    EXPECT_STREQ(cFXProgramDefine::GetParameterType(91).mName, "Delay Left ");
}

TEST(FXTablesTest, ProgramLookupsBeyondTheTablesGiveTheEmptyAnswer)
{
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(IFX_PROG_HALL, 30).mParameter.mType, 0u);
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(IFX_PROG_HALL, 48).mParameter.mType, 0u);
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(40, 0).mParameter.mType, 0u);
    EXPECT_EQ(std::string(cFXProgramDefine::GetParameterType(40, 0).mName), "Null");
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(IFX_PROG_BEAT_DELAY, 215, 90), 1);
    EXPECT_FALSE(cFXProgramDefine::HasParameterIndex(200, 215, 90));
}

TEST(FXTablesTest, TapDelaysFindTheirUnitsParameters)
{
    cRecordingEventLogger log;
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(IFX_PROG_BEAT_DELAY, 3, true), 0x1002);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(IFX_PROG_BEAT_DELAY, 3, false), 0x1003);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(IFX_PROG_TWO_TAP_DELAY, 0, false), 0x1002 + 7);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLinkedParameter(IFX_PROG_TWO_TAP_DELAY, 0), 0x1002 + 6);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLockedToGlobalParameter(IFX_PROG_BUCKET_BRIGADE, 15), 0x1002 + 16);
    EXPECT_EQ(cFXTapUtility::GetTapDelayBPMModeParameter(IFX_PROG_BEAT_DELAY, 1), 0x1002 + 13);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLockedToGlobalParameter(IFX_PROG_STEREO_DELAY, 1), 0);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(IFX_PROG_HALL, 1, true), 0);
    EXPECT_EQ(cFXTapUtility::GetGlobalMsRightParameterIndex(IFX_PROG_BUCKET_BRIGADE), 1);
    EXPECT_EQ(log.ErrorCount(), 0);

    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterMin(IFX_PROG_TWO_TAP_DELAY, true), 32848);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterMax(IFX_PROG_BEAT_DELAY, false), 2700);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_HALL, true), cFXTapUtility::TAP_FORMAT_MILLISECONDS);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_TWO_TAP_DELAY, true),
              cFXTapUtility::TAP_FORMAT_OFFSET_STEPS);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_STEREO_DELAY, false), cFXTapUtility::TAP_FORMAT_TIME);
    EXPECT_TRUE(cFXTapUtility::IsTapDelayLinked(IFX_PROG_TWO_TAP_DELAY, 32784));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLinked(IFX_PROG_TWO_TAP_DELAY, 32768));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayInBPMMode(IFX_PROG_STEREO_DELAY, 32784));
    EXPECT_TRUE(cFXTapUtility::IsTapDelayInBPMMode(IFX_PROG_BUCKET_BRIGADE, 32784));

    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(IFX_PROG_BEAT_DELAY, 16, true), 0);
    EXPECT_EQ(cFXTapUtility::GetFXProgramTypeParameter(16), 0);
    EXPECT_EQ(log.CountErrors("FXUnit 16 is not valid"), 2);
    EXPECT_EQ(cFXTapUtility::GetFXProgramTypeParameter(15), 0x1000);
}

TEST(FXTablesTest, TapTemposBecomeTimesAndNotes)
{
    EXPECT_DOUBLE_EQ(cFXTapUtility::BPMToMs(120, cFXTapUtility::FX_TAP_NOTE_QUARTER), 500.0);
    EXPECT_DOUBLE_EQ(cFXTapUtility::BPMToMs(120, cFXTapUtility::FX_TAP_NOTE_DOTTED_EIGHTH), 375.0);
    EXPECT_DOUBLE_EQ(cFXTapUtility::BPMToMs(120, cFXTapUtility::FX_TAP_NOTE_SIXTEENTH_TRIPLET), 500 * 0.25 * 0.6666666666);
    EXPECT_EQ(cFXTapUtility::SamplesToBPMQuaterNote(24000), 120);
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(2), 12000);
    for (const auto& limit : {std::make_pair(29, 7), std::make_pair(30, 8), std::make_pair(133, 13),
                              std::make_pair(134, 14)})
        EXPECT_EQ(cFXTapUtility::GetMaximumNoteForBPM(UWORD(limit.first)), limit.second);
}

} // namespace
