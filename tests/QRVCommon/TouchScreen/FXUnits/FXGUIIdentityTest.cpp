#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "tests/support/RecordingEventLogger.h"

#include <utility>

#include <gtest/gtest.h>

namespace {

struct sProgramCase
{
    ULONG mProgram;
    eFXUnitType mUnitType;
    const char* mName;
    const char* mClass;
    sFXIOType mIO;
};

// The rows the screens are dressed by, including the two swapped delay programs and the two
// expanded-I/O units.
TEST(FXGUIIdentityTest, ProgramsMapToTheirUnitTypes)
{
    const sProgramCase cases[] = {
        {0, FX_UNIT_TYPE_EMPTY_RACK, "Empty Rack", "Empty Rack", {0, 2, 2}},
        {1, FX_UNIT_TYPE_EMPTY_RACK, "Empty Rack", "Empty Rack", {0, 2, 2}},
        {40, FX_UNIT_TYPE_EMPTY_RACK, "Empty Rack", "Empty Rack", {0, 2, 2}},
        {0xFFFFFFFF, FX_UNIT_TYPE_EMPTY_RACK, "Empty Rack", "Empty Rack", {0, 2, 2}},
        {2, FX_UNIT_TYPE_RVX, "RVX", "Reverbs", {0, 2, 2}},
        {5, FX_UNIT_TYPE_RVX, "RVX", "Reverbs", {0, 2, 2}},
        {10, FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY, "2Tap Digital Delay", "Delays", {0, 2, 2}},
        {11, FX_UNIT_TYPE_TREMOLO, "Tremelo", "Empty Rack", {0, 2, 2}},
        {17, FX_UNIT_TYPE_SPEAKER_MATRIX, "Speaker Matrix", "Speaker Matrix", {1, 3, 7}},
        {18, FX_UNIT_TYPE_FX_V3_TEST, "FX V3 Test", "FX Version 3", {1, 4, 8}},
        {20, FX_UNIT_TYPE_STEREO_DELAY, "Stereo Delay", "Delays", {0, 2, 2}},
        {27, FX_UNIT_TYPE_ROTATOR, "Rotator", "Rotary Speaker", {0, 2, 2}},
        {35, FX_UNIT_TYPE_STEREO_TAP_DELAY, "Stereo Tap Delay", "Stereo Tap Delay", {0, 2, 2}},
        {37, FX_UNIT_TYPE_CHANNEL_MODEL, "Channel Model", "Empty Rack", {0, 2, 2}},
        {39, FX_UNIT_TYPE_DIMENSION, "Dimension", "Dimension Chorus", {0, 2, 2}},
    };
    for (const sProgramCase& c : cases) {
        const sFXUnitType type = cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(c.mProgram));
        EXPECT_EQ(type.mType, c.mUnitType) << c.mProgram;
        EXPECT_EQ(type.mName, QLatin1String(c.mName)) << c.mProgram;
        EXPECT_EQ(type.mClassType.mName, QLatin1String(c.mClass)) << c.mProgram;
        EXPECT_EQ(type.mIOType.mIsExpanded, c.mIO.mIsExpanded) << c.mProgram;
        EXPECT_EQ(type.mIOType.mInputs, c.mIO.mInputs) << c.mProgram;
        EXPECT_EQ(type.mIOType.mOutputs, c.mIO.mOutputs) << c.mProgram;
    }
    // Every row's own number is its place in the table.
    for (ULONG number = 0; number < FX_NUMBER_OF_UNIT_TYPES; ++number)
        EXPECT_EQ(cFXGUIIdentity::GetSFXUnitType(eFXUnitType(number)).mType, eFXUnitType(number));
    EXPECT_EQ(cFXGUIIdentity::GetSFXUnitType(eFXUnitType(36)).mType, FX_UNIT_TYPE_EMPTY_RACK);
    EXPECT_EQ(cFXGUIIdentity::GetSFXUnitType(FX_UNIT_TYPE_SPEAKER_MATRIX).mName, QLatin1String("Speaker Matrix"));

    EXPECT_EQ(cFXGUIIdentity::GetNameAsQString(IFX_PROG_SYMPHONIC_CHORUS), QLatin1String("Chorus"));
    EXPECT_EQ(cFXGUIIdentity::GetNameAsQString(IFX_PROG_BEAT_DELAY), QLatin1String("Delay"));
    EXPECT_EQ(gFXClassTypeList[1].mName, QLatin1String("Stereo Tap Delay"));
    EXPECT_EQ(gFXClassTypeList[FX_EMPTY_RACK_CLASS_INDEX].mName, QLatin1String("Empty Rack"));
}

// The screens read a parameter type's format code from the program table: every type carries
// one of the codes its value formats know, and a name.
TEST(FXGUIIdentityTest, EveryParameterTypeCarriesAScreenFormat)
{
    const std::pair<ULONG, eIFXDSPParamFormat> codes[] = {
        {0, IFX_FORMAT_NULL},           {1, IFX_FORMAT_LINEAR_OFFSET_MS}, {11, IFX_FORMAT_LEVEL_OFF_AT_MINUS_40},
        {28, IFX_FORMAT_FREQUENCY},     {37, IFX_FORMAT_MOD_PAN_DEPTH},   {45, IFX_FORMAT_DELAY_TIME},
        {47, IFX_FORMAT_MANUAL_LFO},    {62, IFX_FORMAT_EVEN_COUNT},      {67, IFX_FORMAT_GAIN},
        {74, IFX_FORMAT_SAMPLES_AS_MS}, {90, IFX_FORMAT_RAW},             {121, IFX_FORMAT_LINEAR_OFFSET},
        {124, IFX_FORMAT_HALF_DB},      {202, IFX_FORMAT_DELAY_FOUR_DIGITS}, {215, IFX_FORMAT_DELAY_MS},
        {236, IFX_FORMAT_LINEAR_OFFSET},
    };
    for (const auto& code : codes)
        EXPECT_EQ(cFXProgramDefine::GetParameterType(code.first).mFormat, code.second) << code.first;
    for (ULONG type = 1; type < IFX_NUMBER_OF_PARAM_TYPES; ++type) {
        EXPECT_LT(ULONG(cFXProgramDefine::GetParameterType(type).mFormat), IFX_NUMBER_OF_PARAM_FORMATS) << type;
        EXPECT_FALSE(cFXGUIIdentity::GetParameterTypeNameAsQString(type).isEmpty()) << type;
    }
    EXPECT_EQ(cFXGUIIdentity::GetParameterTypeNameAsQString(156), QLatin1String("Bypass"));
}

struct sGeometryCase
{
    double mFactor;
    QSize mPanel;
    QRect mBase;
    QRect mScaled;
};

TEST(FXGUIIdentityTest, PanelGeometryFollowsTheScalingFactor)
{
    const sGeometryCase cases[] = {
        {1.0, {790, 272}, {100, 10, 50, 20}, {100, 10, 50, 20}},
        {1.0, {790, 272}, {0, 0, 790, 272}, {0, 0, 790, 272}},
        {1.25, {988, 340}, {100, 10, 50, 20}, {125, 12, 62, 25}},
        // Nearer the origin than one step: the position stays, the far edge moves.
        {1.25, {988, 340}, {2, 0, 10, 272}, {2, 0, 13, 341}},
        {1.25, {988, 340}, {0, 0, 790, 272}, {0, 0, 989, 341}},
        {0.8, {632, 218}, {100, 10, 50, 20}, {79, 7, 40, 16}},
        {0.8, {632, 218}, {0, 0, 790, 272}, {0, 0, 631, 217}},
        {2.0, {1580, 544}, {100, 10, 50, 20}, {200, 20, 100, 40}},
    };
    for (const sGeometryCase& c : cases) {
        cScreenScaling::SetScalingFactor(c.mFactor);
        EXPECT_EQ(cFXGUIIdentity::GetFXSize(), c.mPanel) << c.mFactor;
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(c.mBase.x(), c.mBase.y(), c.mBase.width(), c.mBase.height()),
                  c.mScaled)
            << c.mFactor << " " << c.mBase.x();
    }
    cScreenScaling::SetScalingFactor(1.0);
}

TEST(FXGUIIdentityTest, ListTablesLiveBetweenInitAndCleanUp)
{
    cRecordingEventLogger log;
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4WidthRepresentedData(), nullptr);
    cFXGUIIdentity::Init();
    const sRepresentedData* width = cFXGUIIdentity::GetDynEQ4WidthRepresentedData();
    const sRepresentedData* shelf = cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData();
    const sRepresentedData* ratio = cFXGUIIdentity::GetMBCRatioRepresentedData();
    ASSERT_NE(width, nullptr);
    ASSERT_NE(shelf, nullptr);
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(width->mCount, 33);
    EXPECT_EQ(shelf->mCount, 33);
    EXPECT_EQ(width->mValues, shelf->mValues);
    EXPECT_EQ(width->mTexts[0], QLatin1String("2.25 oct"));
    EXPECT_EQ(shelf->mTexts[0], QLatin1String("Shelf"));
    EXPECT_EQ(shelf->mTexts[1], QLatin1String("2.1 oct"));
    EXPECT_EQ(width->mTexts[32], QLatin1String("1/9 oct"));
    EXPECT_EQ(ratio->mCount, 53);
    EXPECT_EQ(ratio->mTexts[52], QLatin1String("20 :1"));
    EXPECT_EQ(ratio->mValues[52], 52);
    cFXGUIIdentity::Init();
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4WidthRepresentedData(), width) << "a second Init keeps the tables";
    cFXGUIIdentity::CleanUp();
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr);

    const sMBCType glint = cFXGUIIdentity::GetMBCType(3);
    EXPECT_EQ(glint.mMode, 3);
    EXPECT_EQ(glint.mControlsActive, 0);
    EXPECT_EQ(glint.mName, QLatin1String("Auto Glint"));
    EXPECT_EQ(cFXGUIIdentity::GetMBCType(1).mControlsActive, 1);
    EXPECT_EQ(cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_18), QLatin1String("Slope 18"));
    EXPECT_EQ(cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode(3)), QLatin1String("Unknown"));
    EXPECT_TRUE(log.HasError("Unhandled Mode: 3"));
}

struct sNameCase
{
    ULONG mProgram;
    ULONG mType;
    ULONG mSubType;
    const char* mTechnical;
    const char* mUI;
    bool mVisible;
};

TEST(FXGUIIdentityTest, ParametersAreNamedByTypeAndSubType)
{
    const sNameCase cases[] = {
        {6, 26, 0, "Delay Regen", "Feedback", false},
        {8, 39, 17, "Chorus Depth", "Chorus Depth", true},
        {8, 40, 23, "Chorus Predelay", "Depth", true},
        {8, 33, 20, "Chorus Speed", "Rate", true},
        {25, 80, 55, "Left Cents", "Left Pitch Cents", true},
        {32, 156, 69, "Left Bypass", "Unhandled SubParam", true},
        {33, 173, 84, "Right 3 Stage3 Freq", "Unhandled SubParam", true},
        {34, 202, 87, "Left Delay V1", "Left", true},
        {30, 121, 66, "B 3 Threshold", "Band 3 Threshold", true},
        {29, 121, 66, "B 3 Threshold", "Band 4 Threshold", true},
        {28, 111, 59, "B 0 Frequency", "Band 1 Frequency", true},
        {21, 93, 57, "Ch1 Reduction ", "Left Reduction", false},
        {21, 94, 57, "Ch1 LPF Freq", "Left Frequency", true},
        {31, 138, 68, "Chan 2 Sustain", "Channel 2 Sustain", true},
        {14, 52, 0, "GVPredelay", "predelay", true},
        {12, 33, 29, "Symphonic Speed", "Frequency", false},
        {12, 40, 28, "Symphonic Predly", "Symphonic Predly", true},
        {0, 1, 92, "Invalid SubParam", "Invalid SubParam", true},
        {0, 1, 93, "Unhandled SubParam", "Unhandled SubParam", true},
        {0, 1, 1000, "Unhandled SubParam", "Unhandled SubParam", true},
    };
    cRecordingEventLogger log;
    for (const sNameCase& c : cases) {
        const sIFXCCParameter parameter{c.mType, c.mSubType};
        EXPECT_EQ(cFXGUIIdentity::GetParameterNameAsQString(parameter), QLatin1String(c.mTechnical)) << c.mSubType;
        EXPECT_EQ(cFXGUIIdentity::GetUIParameterNameAsQString(eIFXDSPProgType(c.mProgram), parameter),
                  QLatin1String(c.mUI))
            << c.mSubType;
        EXPECT_EQ(cFXGUIIdentity::IsUIParameterValueVisible(parameter), c.mVisible) << c.mSubType;
    }
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_STREQ(cFXGUIIdentity::GetParameterSubTypeName(1000), "Unhandled SubParam");

    // A type the voice or band does not expect is shown as not yet named, and traced.
    EXPECT_EQ(cFXGUIIdentity::GetUIParameterNameAsQString(IFX_PROG_VOCAL_SHIFT, {82, 55}), QLatin1String("NYI"));
    EXPECT_TRUE(log.HasError("IFX_PITCH_SHIFT_LEFT_SPARAM Unahndled Type: 82"));
    EXPECT_EQ(cFXGUIIdentity::GetParameterNameAsQString({82, 55}), QLatin1String("Left Octave"));
    EXPECT_TRUE(cFXGUIIdentity::IsUIParameterValueVisible({96, 57}));
    EXPECT_TRUE(log.HasError("IFX_DEESSER_CH1_SPARAM Unahndled Type: 96"));
}

} // namespace
