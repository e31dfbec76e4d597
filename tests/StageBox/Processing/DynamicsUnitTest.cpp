#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/BiquadFunctions.h"
#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Processing/DynamicsManager.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"
#include "tests/StageBox/SideChainRoutes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The pool of dynamics units: pairing, the tick-driven writes, the range rules and the words.

namespace {

constexpr double kScale = 268435456.0;

ULONG Cleared(SLONG word)
{
    return ULONG(word) & ~0xFu;
}

class DynamicsUnitTest : public ::testing::Test
{
protected:
    DynamicsUnitTest()
        : mRack({1})
    {
        Build();
    }

    void Build()
    {
        mChannelMapper = std::make_unique<cChannelMapper>(
            mRack.Storage(), nullptr, nullptr, std::array<cQSnakeStatusManager*, 3>{}, mUpdateFilter);
        mManager = std::make_unique<cDynamicsManager>(mDynProc, mChannelMapper.get(), mRack.Storage());
        mRack.System().DeliverAll();
    }
    void TearDownRack()
    {
        mManager.reset();
        mChannelMapper.reset();
    }

    cDynamicsUnit& Unit(UBYTE index) { return *mManager->GetUnit(index); }

    // Patches sources into the dynamics unit inputs, the rest muted.
    void PatchDynamicsInputs(const std::vector<std::pair<UBYTE, sAudioSource>>& patches)
    {
        std::vector<UBYTE> table;
        for (UBYTE unit = 0; unit < 64; ++unit) {
            sAudioSource source;
            for (const auto& patch : patches) {
                if (patch.first == unit)
                    source = patch.second;
            }
            table.push_back(UBYTE(source.mSourceType));
            table.push_back(UBYTE(source.mSourceNumber >> 8));
            table.push_back(UBYTE(source.mSourceNumber & 0xFF));
        }
        mRack.Post(*mChannelMapper, cChannelMapper::kDynamicsUnitPatchMethod, table);
    }

    void SetPoint(UBYTE unit, UBYTE point, UWORD value, UWORD source = INVALID_HANDLE)
    {
        PostToObject(mRack.System(), Unit(unit), UWORD(cDynamicsUnit::kPointValueBaseMethod + point),
                     UWORDBytes(value), source);
    }

    std::optional<ULONG> Word(UBYTE unit, UWORD word)
    {
        return mDynProc.GetLastCoefficientWord(Unit(unit).GetWordAddress(word));
    }
    // The five words of a section as written, first word's section mark included.
    std::vector<ULONG> Section(UBYTE unit, UBYTE section)
    {
        const UWORD address = Unit(unit).GetAddressList().mAddresses[section];
        std::vector<ULONG> words;
        for (UWORD n = 0; n < 5; ++n)
            words.push_back(mDynProc.GetLastCoefficientWord(UWORD(address + n)).value_or(0xDEADBEEF));
        return words;
    }
    static std::vector<ULONG> Expected(const sBiquadCoefficients& c)
    {
        auto word = [](double value) { return ULONG(SLONG(value * kScale) + 8) & ~0xFu; };
        return {word(c.mB2) | 1u, word(c.mB1), word(c.mB0), word(c.mMinusA2), word(c.mMinusA1)};
    }
    bool SectionWritten(UBYTE unit, UBYTE section)
    {
        const UWORD address = Unit(unit).GetAddressList().mAddresses[section];
        for (const auto& write : mDynProc.GetCoefficientWrites()) {
            if (write.mAddress == address)
                return true;
        }
        return false;
    }

    std::vector<UBYTE> Record(UBYTE unit)
    {
        return mRack.Request(Unit(unit), M_ALL_GET_CURRENT_STORE).second;
    }
    static void SetRecordPoint(std::vector<UBYTE>& record, UBYTE point, UWORD value)
    {
        record[20 + 2 * point] = UBYTE(value >> 8);
        record[21 + 2 * point] = UBYTE(value & 0xFF);
    }

    cProcessingTestRack mRack;
    cFPGADynProc mDynProc;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    std::unique_ptr<cChannelMapper> mChannelMapper;
    std::unique_ptr<cDynamicsManager> mManager;
};

TEST(DynamicsProgramDefinesTest, PointsHaveTheirTypesRangesAndDefaults)
{
    const struct
    {
        UBYTE mPoint;
        const char* mName;
        UWORD mMinimum, mMaximum, mFourBand, mThreeBand;
    } cases[] = {
        {0, "Pelmo Trim", 32648, 32888, 32768, 32768},   {3, "Threshold", 31296, 33344, 32768, 32768},
        {7, "Band In", 32768, 32784, 32784, 32768},       {14, "Ratio", 32768, 33600, 33184, 33184},
        {17, "Freq 1", 10699, 55921, 10699, 21398},       {18, "Freq 2", 10699, 55921, 29873, 32098},
        {19, "Freq 3", 10699, 55921, 48617, 42798},       {20, "Slope", 32768, 32800, 32800, 32768},
        {21, "Type", 32768, 32848, 32800, 32800},         {26, "Attack", 14759, 32633, 22038, 22038},
        {27, "Release", 27996, 37541, 29790, 29790},      {33, "Width", 32768, 33280, 33024, 33024},
        {37, "Frequency", 15307, 55921, 41314, 41314},    {40, "Cut/Boost", 0, 108, 54, 54},
        {46, "Threshold", 31168, 33344, 32256, 32256},    {49, "Above/Below", 32768, 32784, 32768, 32768},
        {52, "Release", 32768, 32784, 32768, 32768},      {58, "Band In", 32768, 32784, 32784, 32784},
        {59, "Bypass", 32768, 32784, 32768, 32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mPoint));
        const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterTypeForParamPoint(c.mPoint);
        EXPECT_STREQ(type.mName, c.mName);
        EXPECT_EQ(type.mMin, c.mMinimum);
        EXPECT_EQ(type.mMax, c.mMaximum);
        EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_4_BAND, c.mPoint),
                  c.mFourBand);
        EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_3_BAND, c.mPoint),
                  c.mThreeBand);
    }
    EXPECT_EQ(cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType(7), 3), 32768);
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForMBCBand(PPT_MBC_RELEASE, 2), 29);
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForDynEQBand(PPT_DYNEQ_BAND_IN, 3), 58);
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForDynEQBand(PPT_MBC_GAIN, 0), PP_NONE);
    EXPECT_EQ(cDynamicsProgramDefines::GetParamPointForMBCBand(PPT_MBC_GAIN, 4), PP_NONE);
    EXPECT_EQ(cDynamicsProgramDefines::GetMBCBandForParamPoint(12), 3);
    EXPECT_EQ(cDynamicsProgramDefines::GetDynEQBandForParamPoint(53), 2);
}

TEST(DynamicsProgramDefinesTest, HalfDecibelValuesKeepTheirSign)
{
    const std::pair<UWORD, double> cases[] = {
        {32768, 0.0}, {32784, 0.5}, {32800, 1.0}, {32816, 1.5}, {32752, -0.5}, {32736, -1.0}, {32720, -1.5},
        {32256, -16.0}, {31296, -46.0}, {33344, 18.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(cDynamicsProgramDefines::GetFromOffsetHalved(c.first), c.second) << c.first;
}

TEST(FPGADynProcTest, PelmoParameterListCoversTheUnitsBlock)
{
    const sPelmoParamAddressList list = cFPGADynProc::GetPelmoParameterList(5);
    const UWORD base = 5 * 256;
    const std::pair<int, UWORD> cases[] = {
        {0, 104}, {11, 159}, {12, 165}, {15, 180}, {16, 197}, {21, 222}, {22, 227}, {25, 242}, {26, 0},
        {129, 103}, {130, 189}, {137, 196}, {138, 164}, {139, 185}, {140, 188}, {141, 187}, {142, 186},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.mAddresses[c.first], base + c.second) << c.first;
}

TEST_F(DynamicsUnitTest, StereoInsertSendsPairUnitsAndTheLeftUnitLeads)
{
    PatchDynamicsInputs({{4, {SOURCE_INSERT_A_SEND, 2}}, {5, {SOURCE_INSERT_A_SEND, 3}},
                         {0, {SOURCE_INSERT_A_SEND, 3}}, {1, {SOURCE_INSERT_A_SEND, 4}}});
    EXPECT_TRUE(Unit(4).IsCopyingToRHS());
    EXPECT_TRUE(Unit(5).IsRHSFollower());
    EXPECT_FALSE(Unit(0).IsStereo()) << "a pair starting on an odd input stays mono";
    EXPECT_EQ(Word(4, cDynamicsUnit::kStereoWord), cDynamicsUnit::kUnity);

    mRack.Listen(Unit(5), cDynamicsUnit::kPointValueBaseMethod + 9);
    SetPoint(4, 9, 32868);
    EXPECT_EQ(Unit(5).GetPointValue(9), 32768) << "nothing moves before the tick";
    mRack.System().Tick();
    EXPECT_EQ(Unit(5).GetPointValue(9), 32868);
    EXPECT_EQ(mRack.Heard(cDynamicsUnit::kPointValueBaseMethod + 9).size(), 1u);
    EXPECT_EQ(Word(5, 52), Word(4, 52));

    SetPoint(5, 9, 32700);
    mRack.System().Tick();
    EXPECT_EQ(Unit(5).GetPointValue(9), 32868);

    PatchDynamicsInputs({});
    EXPECT_FALSE(Unit(4).IsStereo());
    EXPECT_FALSE(Unit(5).IsRHSFollower());
    EXPECT_EQ(Word(4, cDynamicsUnit::kStereoWord), 0u);
}

TEST_F(DynamicsUnitTest, PairsAreStereoOnlyForTheTwoLegsOfOneStereoSend)
{
    const struct
    {
        sAudioSource mLeft, mRight;
        bool mStereo;
    } cases[] = {
        {{SOURCE_INSERT_B_SEND, 2}, {SOURCE_INSERT_B_SEND, 3}, true},
        {{SOURCE_INSERT_A_SEND, 4}, {SOURCE_INSERT_A_SEND, 5}, false},  // input pair 2 is mono
        {{SOURCE_INSERT_A_SEND, 2}, {SOURCE_INSERT_B_SEND, 3}, false},
        {{SOURCE_STEREO_GROUP_INSERT_SEND, 4}, {SOURCE_STEREO_GROUP_INSERT_SEND, 5}, true},
        {{SOURCE_STEREO_AUX_INSERT_SEND, 5}, {SOURCE_STEREO_AUX_INSERT_SEND, 6}, false},
        {{SOURCE_MONO_GROUP_INSERT_SEND, 0}, {SOURCE_MONO_GROUP_INSERT_SEND, 1}, false},
        {{SOURCE_MAIN_INSERT_SEND, 0}, {SOURCE_MAIN_INSERT_SEND, 1}, true},
        {{SOURCE_MUTED_CHANNEL, 0}, {SOURCE_INSERT_A_SEND, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mLeft.mSourceType));
        PatchDynamicsInputs({{10, c.mLeft}, {11, c.mRight}});
        EXPECT_EQ(Unit(10).IsCopyingToRHS(), c.mStereo);
        EXPECT_EQ(Unit(11).IsRHSFollower(), c.mStereo);
    }

    // A recall reaches a stereo pair through its left unit, and is held off when either is safe.
    PatchDynamicsInputs({{10, {SOURCE_INSERT_A_SEND, 2}}, {11, {SOURCE_INSERT_A_SEND, 3}}});
    std::vector<UBYTE> record = Record(10);
    SetRecordPoint(record, PP_TRIM, 32700);
    sDynamicsProcessorsSceneSafeRecallFilter safes;
    safes.mUnit[11] = true;
    mManager->SetRecallFilter(safes);
    mRack.Post(Unit(10), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(Unit(10).GetPointValue(PP_TRIM), 32768);
    mManager->SetRecallFilter(sDynamicsProcessorsSceneSafeRecallFilter());
    mRack.Post(Unit(11), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(Unit(11).GetPointValue(PP_TRIM), 32768) << "the right unit takes no record of its own";
    mRack.Post(Unit(10), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    mRack.System().Tick();
    EXPECT_EQ(Unit(11).GetPointValue(PP_TRIM), 32700);
}

TEST_F(DynamicsUnitTest, CrossoverSpacingMovesTheNeighbourAndCorrectsTheSender)
{
    SetPoint(0, 18, FreqToUWORD(2000.0));
    mRack.Listen(Unit(0), cDynamicsUnit::kPointValueBaseMethod + 17);
    mRack.Listen(Unit(0), cDynamicsUnit::kPointValueBaseMethod + 18);
    SetPoint(0, 17, FreqToUWORD(1000.0), mRack.Listener().GetHandle());

    EXPECT_NEAR(UWORDToFreq(Unit(0).GetPointValue(18)), 2414.0, 2.0);
    EXPECT_NEAR(UWORDToFreq(Unit(0).GetPointValue(17)), 999.4, 0.5);
    ASSERT_EQ(mRack.Heard(cDynamicsUnit::kPointValueBaseMethod + 18).size(), 1u);
    const auto corrected = mRack.Heard(cDynamicsUnit::kPointValueBaseMethod + 17);
    ASSERT_EQ(corrected.size(), 1u) << "the corrected value goes back to its sender";
    EXPECT_EQ(corrected[0], UWORDBytes(Unit(0).GetPointValue(17)));
    EXPECT_EQ(UWORDToFreq(Unit(0).GetPointValue(19)), UWORDToFreq(48617)) << "f3 was far enough away";
}

TEST_F(DynamicsUnitTest, RecallThatClearsTheBypassHoldsTheOutputDry)
{
    // With nothing to write the unit rests; the recall wakes it for the writes and the counts.
    mRack.System().Tick(2);
    EXPECT_TRUE(Unit(0).IsRestingFromTicks());
    std::vector<UBYTE> record = Record(0);
    ASSERT_EQ(record.size(), cDynamicsUnit::kStatusRecordLength);
    SetRecordPoint(record, PP_BYPASS, 32784);
    mRack.Post(Unit(0), M_ALL_SET_CURRENT_STORE, record);
    mRack.System().Tick();
    EXPECT_EQ(Word(0, cDynamicsUnit::kDryWord), cDynamicsUnit::kUnity);

    SetRecordPoint(record, PP_BYPASS, 32768);
    SetRecordPoint(record, PP_MBC_FREQ_1, FreqToUWORD(80.0));
    mRack.Post(Unit(0), M_ALL_SET_CURRENT_STORE, record);
    mDynProc.ClearCoefficientWrites();
    for (int tick = 1; tick <= 19; ++tick) {
        mRack.System().Tick();
        EXPECT_EQ(SectionWritten(0, 0), tick >= 9) << tick;
        EXPECT_EQ(Word(0, cDynamicsUnit::kWetWord), tick >= 19 ? cDynamicsUnit::kUnity : 0u) << tick;
        EXPECT_EQ(Word(0, cDynamicsUnit::kDryWord), tick >= 19 ? 0u : cDynamicsUnit::kUnity) << tick;
    }
    EXPECT_EQ(Section(0, 0),
              Expected(cBiquadFunctions::LPF(0.707106781187, UWORDToFreq(FreqToUWORD(80.0)), 1.0, 1 / 96000.0, 96000)));
    mRack.System().Tick();
    EXPECT_TRUE(Unit(0).IsRestingFromTicks());
}

TEST_F(DynamicsUnitTest, SlopeChangeBelow200HzSilencesTheLowBandsWhileTheFiltersChange)
{
    SetPoint(0, PP_MBC_FREQ_1, FreqToUWORD(150.0));
    mRack.System().Tick();
    const ULONG lowGain = Word(0, 52).value_or(0);
    ASSERT_NE(lowGain, 0u);

    SetPoint(0, PP_MBC_SLOPE, 32784);
    mDynProc.ClearCoefficientWrites();
    mRack.System().Tick();
    EXPECT_EQ(Word(0, 52), 0u);
    EXPECT_EQ(Word(0, 57), 0u);
    for (int tick = 1; tick <= 19; ++tick) {
        mRack.System().Tick();
        EXPECT_EQ(SectionWritten(0, 0), tick >= 9) << tick;
        EXPECT_EQ(Word(0, 52), tick >= 19 ? lowGain : 0u) << tick;
    }

    SetPoint(0, PP_MBC_FREQ_1, FreqToUWORD(300.0));
    mRack.System().Tick();
    SetPoint(0, PP_MBC_SLOPE, 32768);
    mDynProc.ClearCoefficientWrites();
    mRack.System().Tick();
    EXPECT_TRUE(SectionWritten(0, 0)) << "at 200 Hz or above the sections are written at once";
    EXPECT_EQ(Word(0, 52), lowGain);
}

TEST_F(DynamicsUnitTest, RatioPointsWriteTheirTableEntries)
{
    const struct
    {
        UBYTE mPoint;
        UWORD mValue;
        UWORD mWord;
        SLONG mExpected;
    } cases[] = {
        {13, 32768, 32, 0},           {14, 32768 + 22 * 16, 33, -134217728},
        {16, 33600, 35, -255013683},  {39, 54, 80, 0},
        {40, 79, 81, 134217728},      {41, 29, 82, -134217728},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mPoint));
        SetPoint(0, c.mPoint, c.mValue);
        mRack.System().Tick();
        EXPECT_EQ(Word(0, c.mWord), Cleared(c.mExpected));
    }
    SetPoint(0, 48, 32784);
    mRack.System().Tick();
    EXPECT_EQ(Word(0, 81), 0u);
    EXPECT_EQ(Word(0, 85), Cleared(-134217728)) << "index 79 above the threshold";
}

TEST_F(DynamicsUnitTest, CompressorGroupsWriteTheirWords)
{
    // Detector type 0: the release is linear.
    SetPoint(0, PP_MBC_DETECTOR_TYPE, 32768);
    SetPoint(0, PP_MBC_RELEASE_1 + 2, 29790);
    mRack.System().Tick();
    EXPECT_EQ(Word(0, 50), Cleared(8048));

    // Every band out, then one back in.
    for (UBYTE band = 0; band < 4; ++band)
        SetPoint(0, UBYTE(PP_MBC_BAND_IN_1 + band), 32768);
    mRack.System().Tick();
    EXPECT_EQ(Word(0, cDynamicsUnit::kAllBandsOutWord), cDynamicsUnit::kUnity);
    for (UWORD word = 52; word < 60; ++word)
        EXPECT_EQ(Word(0, word), 0u) << word;
    SetPoint(0, PP_MBC_BAND_IN_1 + 3, 32784);
    mRack.System().Tick();
    EXPECT_EQ(Word(0, cDynamicsUnit::kAllBandsOutWord), 0u);
    EXPECT_EQ(Word(0, 56), cDynamicsUnit::kUnity);

    // Three bands: band 2 off and silent, crossover 2 at f3.
    mRack.Post(Unit(0), cDynamicsUnit::kTypeMethod, {1});
    SetPoint(0, PP_MBC_BAND_IN_3, 32784);
    mRack.System().Tick();
    EXPECT_EQ(Unit(0).GetPointValue(PP_MBC_BAND_IN_3), 32768);
    EXPECT_EQ(Word(0, 54), 0u);
    EXPECT_EQ(Word(0, 58), 0u);
    EXPECT_EQ(Section(0, 4), Section(0, 8));

    // Dynamic EQ: band 2 out; band 0 at width 0 becomes a low-pass all-pass.
    SetPoint(0, PP_DYNEQ_BAND_IN_1 + 2, 32768);
    SetPoint(0, PP_DYNEQ_WIDTH_1, 32768);
    mRack.System().Tick();
    EXPECT_EQ(Word(0, 98), 0u);
    EXPECT_EQ(Word(0, 102), cDynamicsUnit::kUnity);
    EXPECT_EQ(Section(0, 12),
              Expected(cBiquadFunctions::AllpassLPF(UWORDToFreq(15307), 1.0, 1 / 96000.0)));
}

TEST_F(DynamicsUnitTest, BadRecordsAndMessagesChangeNothingAndOutOfRangePointsAreLimited)
{
    mRack.Listen(Unit(0), cDynamicsUnit::kStatusMethod);
    std::vector<UBYTE> record = Record(0);
    const std::vector<UBYTE> before = record;

    std::vector<UBYTE> shortRecord(record.begin(), record.end() - 1);
    mRack.Post(Unit(0), M_ALL_SET_CURRENT_STORE, shortRecord);
    record[0] = 2;
    mRack.Post(Unit(0), M_ALL_SET_CURRENT_STORE, record);
    mRack.Post(Unit(0), cDynamicsUnit::kSideChainMethod, std::vector<UBYTE>(17, 0));
    mRack.Post(Unit(0), cDynamicsUnit::kPointValueBaseMethod + 3, {0x80});
    mRack.Post(Unit(0), cDynamicsUnit::kTypeMethod, {9});
    EXPECT_EQ(Record(0), before);
    EXPECT_TRUE(mRack.Heard(cDynamicsUnit::kStatusMethod).empty());
    EXPECT_TRUE(mRack.HasError("SetStatus unhandled version number: 2"));

    record = before;
    SetRecordPoint(record, PP_MBC_RATIO_1, 0xFFFF);
    SetRecordPoint(record, PP_DYNEQ_WIDTH_1 + 1, 0xFFFF);
    SetRecordPoint(record, PP_DYNEQ_RATIO_1 + 1, 0xFFFF);
    SetRecordPoint(record, PP_MBC_DETECTOR_TYPE, 0xFFFF);
    mRack.Post(Unit(0), M_ALL_SET_CURRENT_STORE, record);
    mRack.System().Tick();
    EXPECT_EQ(Unit(0).GetPointValue(PP_MBC_RATIO_1), 33600);
    EXPECT_EQ(Unit(0).GetPointValue(PP_DYNEQ_WIDTH_1 + 1), 33280);
    EXPECT_EQ(Unit(0).GetPointValue(PP_DYNEQ_RATIO_1 + 1), 108);
    EXPECT_EQ(Word(0, 32), Cleared(-255013683));
    EXPECT_EQ(Word(0, 81), Cleared(SLONG(0.96 * kScale)));
}

TEST_F(DynamicsUnitTest, ExternalSideChainPatchesUsableSourcesOnly)
{
    // Compressor band 1 hears the side chain of input 7.
    std::vector<UBYTE> sideChain = {1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, CST_INPUT, 6};
    const sDetectorIndexes detector = DynamicsDetector(*mChannelMapper, 2);
    MuteAt(*mChannelMapper, detector);
    mRack.Post(Unit(2), cDynamicsUnit::kSideChainMethod, sideChain);
    EXPECT_EQ(RouteAt(*mChannelMapper, detector), KeyedFrom(false, cChannelMapper::kInputChannelKind, 6));
    EXPECT_EQ(Word(2, cDynamicsUnit::kMBCSelfWord + 1), 0u);
    EXPECT_EQ(Word(2, cDynamicsUnit::kMBCSelfWord), cDynamicsUnit::kUnity);
    EXPECT_EQ(Section(2, cDynamicsUnit::kDynEQSideChainSection + 1), Expected([] {
                  sBiquadCoefficients pass;
                  pass.mB0 = -1.0;
                  return pass;
              }()));

    // An FX return cannot key a unit.
    sideChain[16] = CST_FX_RETURN;
    sideChain[17] = 0;
    mRack.Post(Unit(2), cDynamicsUnit::kSideChainMethod, sideChain);
    EXPECT_TRUE(mRack.HasError("Unhandled eChannelStripType: 12"));
    EXPECT_EQ(RouteAt(*mChannelMapper, detector), KeyedFrom(false, cChannelMapper::kInputChannelKind, 6));
    EXPECT_EQ(Word(2, cDynamicsUnit::kMBCSelfWord + 1), cDynamicsUnit::kUnity);
}

// The detectors' band filters: four bands write all six slots, three bands leave band 2's two
// slots alone; a wide band hears the side chain through a pass-through section.
TEST_F(DynamicsUnitTest, SideChainBandFiltersFollowTheCrossoversAndTheWideBands)
{
    auto frequency = [this](UBYTE unit, UBYTE point) { return UWORDToFreq(Unit(unit).GetPointValue(point)); };
    auto low = [](double f) { return Expected(cBiquadFunctions::LPF(0.707106781187, f, 1.0, 1.0 / 96000, 96000)); };
    auto high = [](double f) { return Expected(cBiquadFunctions::HPF(0.707106781187, f, 1.0, 1.0 / 96000, 96000)); };
    sBiquadCoefficients passSection;
    passSection.mB0 = 1.0;
    const std::vector<ULONG> pass = Expected(passSection);
    constexpr UBYTE first = cDynamicsUnit::kMBCSideChainSection;

    // Band 3 wide, the rest filtered.
    std::vector<UBYTE> sideChain = {1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, CST_INPUT, 6};
    mRack.Post(Unit(0), cDynamicsUnit::kSideChainMethod, sideChain);
    const double f1 = frequency(0, PP_MBC_FREQ_1);
    const double f2 = frequency(0, PP_MBC_FREQ_2);
    const double f3 = frequency(0, PP_MBC_FREQ_3);
    EXPECT_EQ(Section(0, first + 0), low(f1));
    EXPECT_EQ(Section(0, first + 1), high(f1));
    EXPECT_EQ(Section(0, first + 2), low(f2));
    EXPECT_EQ(Section(0, first + 3), high(f2));
    EXPECT_EQ(Section(0, first + 4), low(f3));
    EXPECT_EQ(Section(0, first + 5), pass);

    mRack.Post(Unit(1), cDynamicsUnit::kTypeMethod, {1});
    mRack.System().Tick();
    ASSERT_EQ(Unit(1).GetType(), DYNAMICS_TYPE_MBC_3_BAND);
    mDynProc.ClearCoefficientWrites();
    sideChain[8] = 1;
    sideChain[11] = 0;
    mRack.Post(Unit(1), cDynamicsUnit::kSideChainMethod, sideChain);
    EXPECT_EQ(Section(1, first + 0), pass);
    EXPECT_EQ(Section(1, first + 1), high(frequency(1, PP_MBC_FREQ_1)));
    EXPECT_EQ(Section(1, first + 2), low(frequency(1, PP_MBC_FREQ_3)));
    EXPECT_EQ(Section(1, first + 5), high(frequency(1, PP_MBC_FREQ_3)));
    EXPECT_FALSE(SectionWritten(1, first + 3));
    EXPECT_FALSE(SectionWritten(1, first + 4));
}

TEST_F(DynamicsUnitTest, ResetAndDefaultsAndStorage)
{
    mRack.Post(Unit(3), cDynamicsUnit::kTypeMethod, {1});
    mRack.Post(Unit(3), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(Unit(3).GetType(), DYNAMICS_TYPE_MBC_3_BAND);
    EXPECT_EQ(Unit(3).GetPointValue(PP_MBC_FREQ_1), 21398);
    mRack.Post(Unit(3), cDynamicsUnit::kResetMethod, {});
    EXPECT_EQ(Unit(3).GetType(), DYNAMICS_TYPE_MBC_4_BAND);
    EXPECT_EQ(Unit(3).GetPointValue(PP_MBC_FREQ_1), 10699);

    SetPoint(3, PP_TRIM, 32800);
    TearDownRack();
    mRack.ReopenStorage();
    Build();
    EXPECT_EQ(Unit(3).GetPointValue(PP_TRIM), 32800);
    mRack.System().Tick();
    EXPECT_TRUE(Word(3, cDynamicsUnit::kTrimWord).has_value());
}

} // namespace
