#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXTapUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// A slot whose type has no record would hold every stored value at 0.
TEST(FXProgramDefineTest, EverySlotOfEveryProgramHasARangedType)
{
    const eIFXDSPParamType placeholders[] = {97, 118, 130};
    for (ULONG program = 0; program < IFX_NUMBER_OF_PROG_TYPES; ++program) {
        for (ULONG slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot) {
            const sIFXCCParameter definition = cFXProgramDefine::GetIFXParameter(program, slot);
            const eIFXDSPParamType type = definition.mParamType;
            if (type == 0 || std::find(std::begin(placeholders), std::end(placeholders), type) != std::end(placeholders))
                continue;
            const sIFXDSPParameterType& record = cFXProgramDefine::GetParameterType(type);
            EXPECT_EQ(record.mParamType, type) << "program " << program << " slot " << slot;
            EXPECT_LT(record.mMin, record.mMax) << "program " << program << " slot " << slot;
            if (definition.mControlMode == IFX_SLOT_FIXED) {
                EXPECT_LE(definition.mFixedValue, 0xFFFFu);
            }
        }
    }
    EXPECT_STREQ(cFXProgramDefine::GetProgramName(24), "SDRAM Test V4");
    EXPECT_EQ(cFXProgramDefine::GetDSPCode(12), 7u);
    EXPECT_EQ(cFXProgramDefine::GetDSPConfig(12), 4u);
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(IFX_PROG_GATED_RES, 9).mFixedValue, 0x8030u);
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(3, 48).mParamType, 0u);
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(IFX_PROG_TAPE_DELAY, 200, 86), 30);
    EXPECT_FALSE(cFXProgramDefine::HasParameterIndex(IFX_PROG_MULTIBC_THREE, 128, 0));
}

TEST(FXProgramDefineTest, OffsetsHalveOnTheirGrid)
{
    const std::pair<UWORD, double> cases[] = {{0x8010, 0.5}, {0x7FF0, -0.5}, {0x8000, 0.0}, {0x8030, 1.5}, {0x8020, 1.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(cFXProgramDefine::GetFromOffsetHalved(c.first), c.second) << c.first;
}

TEST(FXTapUtilityTest, NotesAndTemposBecomeSamples)
{
    EXPECT_EQ(cFXTapUtility::BPMToSamples(120, 7), 24000u);  // quarter
    EXPECT_EQ(cFXTapUtility::BPMToSamples(120, 4), 12000u);  // eighth
    EXPECT_EQ(cFXTapUtility::BPMToSamples(120, 9), 36000u);  // dotted quarter
    EXPECT_EQ(cFXTapUtility::BPMToSamples(120, 20), 24000u); // unknown: a quarter, traced
    EXPECT_EQ(cFXTapUtility::BPMToSamples(0, 7), 0u);
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(500), 120);
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(5000), 23);
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(1), 12000);
    EXPECT_EQ(cFXTapUtility::MsToSamples(680), 32640u);
    const std::pair<UWORD, UBYTE> limits[] = {{29, 7}, {33, 8}, {44, 9}, {59, 10}, {66, 11}, {88, 12}, {133, 13}, {134, 14}};
    for (const auto& l : limits)
        EXPECT_EQ(cFXTapUtility::GetMaximumNoteForBPM(l.first), l.second) << l.first;
    EXPECT_EQ(cFXTapUtility::GetGlobalMsLeftParameterIndex(IFX_PROG_BEAT_DELAY), 0);
    EXPECT_EQ(cFXTapUtility::GetGlobalMsRightParameterIndex(IFX_PROG_BUCKET_BRIGADE), 1);
    EXPECT_EQ(cFXTapUtility::GetGlobalMsParameterMax(IFX_PROG_ECHO), 0);
}

} // namespace
