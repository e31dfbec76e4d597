#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXSoftRotaryUtility.h"
#include "QRVCommon/FXTapUtility.h"

#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FXTablesTest, SoftRotariesMapToTheirProgramsSlots)
{
    const sIFXCCParameter regen = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_PROG_FLANGER, 2);
    EXPECT_EQ(regen.mParamType, 42u);
    EXPECT_EQ(std::string(cFXProgramDefine::GetParameterType(regen).mName), "Mod Regen");
    const sIFXCCParameter right = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_PROG_BEAT_DELAY, 4);
    EXPECT_EQ(right, cFXProgramDefine::GetIFXParameter(IFX_PROG_BEAT_DELAY, 3));
    // No parameter: an empty slot held fixed.
    for (const auto& none : {std::make_pair(ULONG(IFX_PROG_FLANGER), UBYTE(0)),
                             std::make_pair(ULONG(IFX_PROG_TREMOLO), UBYTE(1)),
                             std::make_pair(ULONG(IFX_PROG_HALL), UBYTE(6)), std::make_pair(ULONG(40), UBYTE(0))}) {
        const sIFXCCParameter held = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(none.first, none.second);
        EXPECT_EQ(held.mParamType, 0u);
        EXPECT_EQ(held.mControlMode, IFX_SLOT_FIXED);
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
            if (cFXProgramDefine::GetIFXParameter(program, slot).mParamType != 0)
                ++counted[slot / 24];
        EXPECT_EQ(counted[0], used[program][0]) << cFXProgramDefine::GetProgramName(program);
        EXPECT_EQ(counted[1], used[program][1]) << cFXProgramDefine::GetProgramName(program);
    }
    // The reverbs' slots 0 and 5 to 23 carry control mode 2 and follow their stored values.
    for (ULONG reverb = IFX_PROG_CLASSIC; reverb <= IFX_PROG_ROOM; ++reverb) {
        EXPECT_EQ(cFXProgramDefine::GetIFXParameter(reverb, 0).mControlMode, 2u);
        EXPECT_EQ(cFXProgramDefine::GetIFXParameter(reverb, 1).mControlMode, 0u);
        EXPECT_EQ(cFXProgramDefine::GetIFXParameter(reverb, 23).mControlMode, 2u);
    }
    // The program record holds its first 24 slots; the second table's stay apart.
    const sIFXDSPProgramDefine& delay = cFXProgramDefine::GetFXProgramType(IFX_PROG_TAPE_DELAY);
    EXPECT_EQ(delay.mProgType, IFX_PROG_TAPE_DELAY);
    EXPECT_STREQ(delay.mName, "Tape Delay");
    EXPECT_EQ(delay.mDSPCode, 28u);
    EXPECT_EQ(delay.mDSPConfig, 28u);
    EXPECT_EQ(delay.mParameters[5], cFXProgramDefine::GetIFXParameter(IFX_PROG_TAPE_DELAY, 5));
    EXPECT_EQ(cFXProgramDefine::GetFXProgramType(IFX_PROG_TWO_TAP_DELAY).mParameters[10].mFixedValue, 57255u);
    EXPECT_STREQ(cFXProgramDefine::GetParameterType(93).mName, "Reduction ");
    EXPECT_STREQ(cFXProgramDefine::GetParameterType(91).mName, "Delay Left ");
}

// The whole map through the dispatcher, and a family's own map with the empty answer it is given.
TEST(FXTablesTest, EveryFamilysRotariesReachTheirSlots)
{
    constexpr int N = -1;
    const struct
    {
        ULONG mProgram;
        int mSlots[6];
    } maps[] = {
        {2, {0, 1, 2, 3, 4, 5}},     {5, {0, 1, 2, 3, 4, 5}},      {6, {0, 1, 2, 3, 8, 9}},  {10, {0, 1, 2, 3, 8, 9}},
        {20, {0, 1, 2, 3, 8, 9}},    {7, {N, 3, 5, N, N, N}},      {8, {2, 3, N, 8, 9, N}},  {9, {5, 3, N, 7, 8, N}},
        {12, {2, 3, N, N, N, N}},    {13, {0, 1, 2, 3, N, N}},     {14, {7, 8, 0, 2, 3, 4}}, {16, {13, 7, 12, 2, 14, 15}},
        {21, {1, 0, 2, 4, 3, 5}},    {25, {1, 0, N, 4, 3, N}},     {26, {0, 12, 2, 1, 13, 3}}, {27, {0, 10, N, 5, 3, 8}},
        {28, {4, 5, 6, 7, N, 33}},   {29, {0, 1, 2, 3, N, 24}},    {30, {0, 1, 2, 20, 21, 24}}, {31, {1, 2, N, 7, 8, N}},
        {34, {5, 6, 3, 8, 7, 2}},    {35, {5, 6, 7, 8, 3, 4}},     {36, {0, 4, 5, 1, 3, 6}}, {11, {N, N, N, N, N, N}},
        {32, {N, N, N, N, N, N}},    {38, {N, N, N, N, N, N}},
    };
    for (const auto& map : maps)
        for (UBYTE rotary = 0; rotary < 6; ++rotary) {
            const sIFXCCParameter got = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(map.mProgram, rotary);
            const int slot = map.mSlots[rotary];
            if (slot == N) {
                EXPECT_EQ(got.mParamType, 0u) << map.mProgram << " rotary " << int(rotary);
                EXPECT_EQ(got.mControlMode, IFX_SLOT_FIXED) << map.mProgram << " rotary " << int(rotary);
            } else {
                EXPECT_EQ(got, cFXProgramDefine::GetIFXParameter(map.mProgram, ULONG(slot)))
                    << map.mProgram << " rotary " << int(rotary);
            }
        }
    sIFXCCParameter empty;
    empty.mFixedValue = 0x1234;
    EXPECT_EQ(cFXSoftRotaryUtility::GetBucketBrigadeSoftRotaryIFXParameter(5, empty).mParamType, 203u);
    EXPECT_EQ(cFXSoftRotaryUtility::GetSpaceEchoSoftRotaryIFXParameter(6, empty).mFixedValue, 0x1234u);
    EXPECT_EQ(cFXSoftRotaryUtility::GetRVXASoftRotaryIFXParameter(IFX_PROG_HALL, 2, empty).mSubType, 11u);
}

TEST(FXTablesTest, ProgramLookupsBeyondTheTablesGiveTheEmptyAnswer)
{
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(IFX_PROG_HALL, 30).mParamType, 0u);
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(IFX_PROG_HALL, 48).mParamType, 0u);
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(40, 0).mParamType, 0u);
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
    // The delay type's own format, whatever coding it has.
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_HALL, true), IFX_FORMAT_RAW);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_TWO_TAP_DELAY, true), IFX_FORMAT_LINEAR_OFFSET_MS);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_STEREO_DELAY, false), IFX_FORMAT_DELAY_TIME);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_BUCKET_BRIGADE, true), IFX_FORMAT_DELAY_FOUR_DIGITS);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(IFX_PROG_BEAT_DELAY, false), IFX_FORMAT_DELAY_MS);
    EXPECT_TRUE(cFXTapUtility::IsTapDelayLinked(IFX_PROG_TWO_TAP_DELAY, 32784));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLinked(IFX_PROG_TWO_TAP_DELAY, 32768));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayInBPMMode(IFX_PROG_STEREO_DELAY, 32784));
    EXPECT_TRUE(cFXTapUtility::IsTapDelayInBPMMode(IFX_PROG_BUCKET_BRIGADE, 32784));

    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(IFX_PROG_BEAT_DELAY, 16, true), 0);
    EXPECT_EQ(cFXTapUtility::GetFXProgramTypeParameter(16), 0);
    // A program without tap delays answers 0 whatever the unit, and says nothing.
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(IFX_PROG_HALL, 16, true), 0);
    EXPECT_EQ(cFXTapUtility::GetTapDelayBPMModeParameter(IFX_PROG_HALL, 16), 0);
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
