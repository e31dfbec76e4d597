#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Processing/PreampModel.h"
#include "StageBox/Core/Processing/PreampModelDriver.h"
#include "StageBox/Core/Processing/PreampModelIntermediate.h"
#include "StageBox/Core/Processing/StereoImage.h"
#include "StageBox/Core/Processing/StereoImageDriver.h"
#include "StageBox/Core/Processing/StereoImageIntermediate.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// The preamp model and the stereo image of the input channels.

namespace {

constexpr double kUnity = 268435456.0;

class PreampModelTest : public ::testing::Test
{
protected:
    PreampModelTest() { Build(); }
    void Build()
    {
        mDriver.reset();
        mDriver = std::make_unique<cPreampModelDriver>("Preamp Model Input Channel 01", &mRack.InputProc(),
                                                       cFPGAInputProc::GetPreAmpModelParameterList(0), mRack.Storage());
        mRack.System().DeliverAll();
    }
    cPreampModel& Unit() { return *mDriver->GetPreampModel(); }
    void Set(UWORD parameter, UWORD value)
    {
        if (cPreampModel::ParameterWidth(parameter) == 1)
            mRack.Post(Unit(), UWORD(PARAMETER_BASE + parameter), {UBYTE(value)});
        else
            mRack.Post(Unit(), UWORD(PARAMETER_BASE + parameter), UWORDBytes(value));
    }
    // The word at entry i of the channel's address list.
    SLONG Word(int i)
    {
        return SLONG(*mRack.InputProc().GetLastCoefficientWord(cFPGAInputProc::GetPreAmpModelParameterList(0).mAddresses[size_t(i)]));
    }
    static SLONG Masked(double value) { return SLONG(ULONG(SLONG(value)) & ~0xFu); }

    cProcessingTestRack mRack;
    std::unique_ptr<cPreampModelDriver> mDriver;
};

TEST_F(PreampModelTest, ModelOutOrOffWritesLinearStagesAndPassesTheSignal)
{
    for (UBYTE mode : {0, 1, 2}) {
        Set(cPreampModel::PM_MODE, mode);
        EXPECT_EQ(Word(cPreampModelDriver::PMA_STAGE1), Masked(0.999999 * 0.5 * kUnity));
        EXPECT_EQ(Word(cPreampModelDriver::PMA_STAGE1 + 2), 0);
        EXPECT_EQ(Word(cPreampModelDriver::PMA_CLIP_POSITIVE), Masked(0.9 * kUnity));
        EXPECT_EQ(Word(cPreampModelDriver::PMA_IN_TRIM), SLONG(kUnity));
        EXPECT_EQ(Word(cPreampModelDriver::PMA_OUT_TRIM), 0);
    }
    EXPECT_EQ(mRack.InputProc().GetCoefficientWrites().size(), 4u * 16u) << "all sixteen words every time";
}

TEST_F(PreampModelTest, DualStageValveTypesGiveTheirCoefficientsAndClip)
{
    Set(cPreampModel::PM_MODE, 1);
    Set(cPreampModel::PM_IN, 1);
    Set(cPreampModel::PM_STAGE2_VALVE_TYPE, 2);
    EXPECT_EQ(Word(cPreampModelDriver::PMA_STAGE2), Masked((0.4 - 2.7) * 0.45 * kUnity));
    EXPECT_EQ(Word(cPreampModelDriver::PMA_STAGE2 + 1), 0);
    EXPECT_EQ(Word(cPreampModelDriver::PMA_STAGE2 + 2), Masked(3.6 * kUnity));
    EXPECT_EQ(Word(cPreampModelDriver::PMA_STAGE2 + 3), Masked(0.4 * kUnity));
    EXPECT_EQ(Word(cPreampModelDriver::PMA_CLIP_POSITIVE), Masked(0.25 * kUnity));
    EXPECT_EQ(Word(cPreampModelDriver::PMA_CLIP_NEGATIVE), Masked(-0.25 * kUnity));
    EXPECT_EQ(Word(cPreampModelDriver::PMA_IN_TRIM), 0);
    EXPECT_EQ(Word(cPreampModelDriver::PMA_OUT_TRIM), Masked(COEFF_LOOKUP.GetCoeffS3d24(-1536, 0, 0)));

    // Stage 1 valve A: e1 = 10^(-2/20) on a = 0.2, c = 0.8, and no hi gain.
    EXPECT_EQ(Word(cPreampModelDriver::PMA_STAGE1), Masked((0.2 - 2.4) * std::pow(10.0, -0.1) * kUnity));
    EXPECT_EQ(Word(cPreampModelDriver::PMA_STAGE1_HI_GAIN), Masked(kUnity));
}

TEST_F(PreampModelTest, SingleStageTypesFollowTheTypeParameter)
{
    Set(cPreampModel::PM_MODE, 2);
    Set(cPreampModel::PM_IN, 1);
    struct sCase
    {
        UWORD mType;
        UWORD mDrive;
        double mClipPositive;
    };
    for (const sCase& c : std::vector<sCase>{{0x8035, 0, 0.7}, {0x8000, 0, 0.25}, {0x7000, 256, 0.25},
                                             {0x9000, 0, 0.07}, {0x8020, 256, 0.075}}) {
        SCOPED_TRACE(c.mType);
        Set(cPreampModel::PM_TUBE_STAGE_TYPE, c.mType);
        Set(cPreampModel::PM_TUBE_STAGE_DRIVE, c.mDrive);
        EXPECT_EQ(Word(cPreampModelDriver::PMA_CLIP_POSITIVE), Masked(c.mClipPositive * kUnity));
    }
    EXPECT_EQ(cPreampModel::MapHarmonicGainToDrive(0.0, 0x7700, 0x8500), 0x7700);
    EXPECT_EQ(cPreampModel::MapHarmonicGainToDrive(1.0, 0x7700, 0x8500), 0x8500);
    EXPECT_EQ(cPreampModel::MapBiasToDrive(0.5, 0, 22), 11);
}

TEST_F(PreampModelTest, AHarmonicGainNearOffSaturatesTheStageOneWord)
{
    Set(cPreampModel::PM_MODE, 1);
    Set(cPreampModel::PM_IN, 1);
    Set(cPreampModel::PM_STAGE1_VALVE_TYPE, 1);
    Set(cPreampModel::PM_HARMONIC_GAIN, 1);
    EXPECT_EQ(Word(cPreampModelDriver::PMA_STAGE1), SLONG(0x80000000u)) << "(0.4 - 2.7) x a huge gain";
}

TEST_F(PreampModelTest, ABiasBeyondTheClipTablesIsRefusedFromMessagesAndRecords)
{
    Set(cPreampModel::PM_STAGE2_BIAS, 9);
    Set(cPreampModel::PM_STAGE2_BIAS, 23);
    EXPECT_EQ(Unit().GetParameter(cPreampModel::PM_STAGE2_BIAS), 9);
    std::vector<UBYTE> record = mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second;
    ASSERT_EQ(record.size(), 18u);
    record[7] = 0xFF;
    record[8] = 0xFF;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Unit().GetParameter(cPreampModel::PM_STAGE2_BIAS), 9);
    EXPECT_EQ(mRack.Errors(), 2);
}

TEST_F(PreampModelTest, AVersionOneRecordResetsTheSingleStageSettingsSilently)
{
    Set(cPreampModel::PM_TUBE_STAGE_TYPE, 0x8010);
    mRack.Listen(Unit(), PARAMETER_BASE + cPreampModel::PM_MODE);
    const size_t writes = mRack.InputProc().GetCoefficientWrites().size();
    std::vector<UBYTE> record = mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second;
    record.resize(14);
    record[0] = 1;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Unit().GetParameter(cPreampModel::PM_TUBE_STAGE_TYPE), 0x8000);
    EXPECT_EQ(mRack.InputProc().GetCoefficientWrites().size(), writes);
    EXPECT_TRUE(mRack.Heard(PARAMETER_BASE + cPreampModel::PM_MODE).empty());
    record.push_back(0);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, record);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {3});
    EXPECT_TRUE(mRack.HasError("Mismatched version numbers: 3"));
}

TEST_F(PreampModelTest, DefaultsByTypeKeepTheModeAndKeptValuesSurviveARestart)
{
    Set(cPreampModel::PM_MODE, 2);
    mRack.Request(Unit(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    EXPECT_EQ(Unit().GetParameter(cPreampModel::PM_MODE), 2);
    EXPECT_EQ(Unit().GetParameter(cPreampModel::PM_TUBE_STAGE_DRIVE), 128);
    EXPECT_EQ(Unit().GetParameter(cPreampModel::PM_HARMONIC_GAIN), 0x7AE8);
    mDriver.reset();
    mRack.ReopenStorage();
    Build();
    EXPECT_EQ(Unit().GetParameter(cPreampModel::PM_TUBE_STAGE_DRIVE), 128);
}

TEST_F(PreampModelTest, ASetterCalledDirectlyUpdatesTheModelWithoutInformingAnyone)
{
    Set(cPreampModel::PM_MODE, 1);
    Set(cPreampModel::PM_IN, 1);
    mRack.Listen(Unit(), PARAMETER_BASE + cPreampModel::PM_OUT_TRIM);
    mRack.ClearHeard();
    cKVNetMessage message(2);
    message.mMethod = PARAMETER_BASE + cPreampModel::PM_OUT_TRIM;
    message.SetDataBufferUWORD(0x7000, 0);
    EXPECT_TRUE(Unit().NewOutTrim(message));
    EXPECT_EQ(Unit().GetParameter(cPreampModel::PM_OUT_TRIM), 0x7000);
    EXPECT_EQ(Word(cPreampModelDriver::PMA_OUT_TRIM), Masked(COEFF_LOOKUP.GetCoeffS3d24(UWORDToGain(0x7000), 0, 0)));
    mRack.System().DeliverAll();
    EXPECT_TRUE(mRack.Heard(PARAMETER_BASE + cPreampModel::PM_OUT_TRIM).empty());

    message.SetDataBufferUWORD(23, 0);
    EXPECT_FALSE(Unit().NewStage2Bias(message)) << "beyond the clip tables";
    message.SetLength(1);
    EXPECT_FALSE(Unit().NewHF(message)) << "a word parameter with one byte";
    EXPECT_EQ(Unit().GetParameter(cPreampModel::PM_HF), 0x8000);
}

TEST(PreampModelIntermediate, APairEditedOnItsIntermediateReachesBothUnits)
{
    cProcessingTestRack rack;
    cPreampModelDriver left("Preamp Model Input Channel 01", &rack.InputProc(),
                            cFPGAInputProc::GetPreAmpModelParameterList(0), rack.Storage());
    cPreampModelDriver right("Preamp Model Input Channel 02", &rack.InputProc(),
                             cFPGAInputProc::GetPreAmpModelParameterList(1), rack.Storage());
    cPreampModelIntermediate intermediate("Preamp Model Input Channel 01 - Intermediate",
                                          "Preamp Model Input Channel 01", "Preamp Model Input Channel 02");
    rack.System().DeliverAll();
    rack.Post(intermediate, PARAMETER_BASE + cPreampModel::PM_OUT_TRIM, UWORDBytes(0x7000));
    EXPECT_EQ(left.GetPreampModel()->GetParameter(cPreampModel::PM_OUT_TRIM), 0x7000);
    EXPECT_EQ(right.GetPreampModel()->GetParameter(cPreampModel::PM_OUT_TRIM), 0x7000);
}

class StereoImageTest : public ::testing::Test
{
protected:
    StereoImageTest()
        : mRack({0})
        , mLeft("Stereo Image Input Channel 01", true, mRack.Storage(), 0, &mRack.InputProc(), 1, 2)
        , mRight("Stereo Image Input Channel 02", false, mRack.Storage(), 1, &mRack.InputProc(), 129, 130)
        , mMono("Stereo Image Input Channel 03", true, mRack.Storage(), 2, &mRack.InputProc(), 257, 258)
    {
        mRack.System().DeliverAll();
    }
    // Own and contribution words of a channel.
    std::pair<SLONG, SLONG> Words(UWORD base)
    {
        return {SLONG(*mRack.InputProc().GetLastCoefficientWord(base)),
                SLONG(*mRack.InputProc().GetLastCoefficientWord(UWORD(base + 1)))};
    }
    static SLONG C(GAIN gain) { return SLONG(ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0)) & ~0xFu); }
    static SLONG N(GAIN gain) { return SLONG(ULONG(-COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0)) & ~0xFu); }

    cProcessingTestRack mRack;
    cStereoImageDriver mLeft;
    cStereoImageDriver mRight;
    cStereoImageDriver mMono;
};

TEST_F(StereoImageTest, EachModeWritesItsGainsOnBothChannelsOfThePair)
{
    struct sCase
    {
        UWORD mWidth;
        UBYTE mMode;
        std::pair<SLONG, SLONG> mLeft;
        std::pair<SLONG, SLONG> mRight;
    };
    const GAIN d = cStereoImageDriver::DirectGain(30);
    const GAIN x = cStereoImageDriver::CrossGain(30);
    const std::vector<sCase> cases{
        {100, 0, {C(0), 0}, {C(0), 0}},
        {0, 0, {C(-1541), C(-1541)}, {C(-1541), C(-1541)}},
        {30, 1, {C(x), C(d)}, {C(x), C(d)}},
        {30, 2, {N(d), C(x)}, {C(d), N(x)}},
        {30, 3, {C(x), N(d)}, {N(x), C(d)}},
        {30, 5, {C(0), 0}, {0, C(0)}},
        {30, 6, {0, C(0)}, {C(0), 0}},
        {1, 7, {C(0), C(-18432)}, {N(-18432), C(0)}},
        {0, 7, {C(0), 0}, {0, C(0)}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mWidth << " " << int(c.mMode));
        mRack.Post(*mLeft.GetStereoImage(), cStereoImage::kWidthMethod, UWORDBytes(c.mWidth));
        mRack.Post(*mLeft.GetStereoImage(), cStereoImage::kModeMethod, {c.mMode});
        mRack.Post(*mRight.GetStereoImage(), cStereoImage::kWidthMethod, UWORDBytes(c.mWidth));
        mRack.Post(*mRight.GetStereoImage(), cStereoImage::kModeMethod, {c.mMode});
        EXPECT_EQ(Words(1), c.mLeft);
        EXPECT_EQ(Words(129), c.mRight);
    }
}

TEST_F(StereoImageTest, AMonoChannelAndValuesOutOfRangeAreWrittenSafely)
{
    mRack.Post(*mMono.GetStereoImage(), cStereoImage::kModeMethod, {4});
    EXPECT_EQ(mMono.GetStereoImage()->GetMode(), 4);
    EXPECT_EQ(Words(257), std::make_pair(C(0), SLONG(0)));

    mRack.Post(*mLeft.GetStereoImage(), cStereoImage::kWidthMethod, UWORDBytes(250));
    EXPECT_TRUE(mRack.HasError("Width is 250, max allowed is 100"));
    EXPECT_EQ(Words(1), std::make_pair(C(0), SLONG(0)));
    EXPECT_EQ(mLeft.GetStereoImage()->GetWidth(), 250) << "the unit keeps what it was sent";
    mRack.Post(*mLeft.GetStereoImage(), cStereoImage::kModeMethod, {8});
    EXPECT_TRUE(mRack.HasError("Invalid stereo image mode 8"));
    EXPECT_EQ(Words(1), std::make_pair(SLONG(0), SLONG(0)));
}

TEST_F(StereoImageTest, TheIntermediateKeepsTheRightUnitAtThePairsSetting)
{
    cStereoImageIntermediate intermediate("Stereo Image Input Channel 01 - Intermediate", 1);
    mRack.System().DeliverAll();
    mRack.Post(intermediate, cStereoImageIntermediate::kWidthMethod, UWORDBytes(40));
    mRack.Post(intermediate, cStereoImageIntermediate::kModeMethod, {3});
    EXPECT_EQ(mLeft.GetStereoImage()->GetWidth(), 40);
    EXPECT_EQ(mRight.GetStereoImage()->GetWidth(), 40);
    EXPECT_EQ(mRight.GetStereoImage()->GetMode(), 3);

    mRack.Post(*mRight.GetStereoImage(), cStereoImage::kWidthMethod, UWORDBytes(70));
    EXPECT_EQ(mRight.GetStereoImage()->GetWidth(), 40) << "put back by the intermediate";
    mRack.Post(*mLeft.GetStereoImage(), cStereoImage::kWidthMethod, UWORDBytes(20));
    EXPECT_EQ(mRight.GetStereoImage()->GetWidth(), 20) << "the left unit leads";
    EXPECT_EQ(intermediate.GetWidth(), 20);
}

TEST_F(StereoImageTest, SplittingThePairReturnsBothUnitsToTheirDefaults)
{
    mRack.Post(*mLeft.GetStereoImage(), cStereoImage::kWidthMethod, UWORDBytes(10));
    mRack.Request(*mRight.GetStereoImage(), M_ALL_SET_CURRENT_STORE, {1, 0, 10, 2});
    mRack.SetStereoPairs({});
    mLeft.NewInputStereoConfiguration();
    mRight.NewInputStereoConfiguration();
    EXPECT_EQ(mLeft.GetStereoImage()->GetWidth(), 100);
    EXPECT_EQ(mRight.GetStereoImage()->GetMode(), 0);
    mRack.Request(*mRight.GetStereoImage(), M_ALL_SET_CURRENT_STORE, {2, 0, 10, 2});
    EXPECT_TRUE(mRack.HasError("Invalid version 2"));
}

} // namespace
