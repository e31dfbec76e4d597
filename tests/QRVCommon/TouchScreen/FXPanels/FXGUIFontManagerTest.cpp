#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "tests/support/RecordingEventLogger.h"

#include <QRgb>

#include <gtest/gtest.h>

namespace {

class cFXGUIFontManagerTest : public testing::Test
{
protected:
    void TearDown() override
    {
        cFXGUIFontManager::Cleanup();
        cProjectFontManager::Cleanup();
    }
};

struct sExpectedStyle
{
    sFontStyle cFXGUIFontManager::*mMember;
    const char* mFamily;
    int mPoints;
    int mWeight;
    bool mItalic;
    QRgb mColour;
};

// Every style of the panels: family, size before scaling, weight, italic and colour.
const sExpectedStyle kStyles[] = {
        {&cFXGUIFontManager::mDelayNameStyle, "ErasItcTEEMed", 12, 75, false, qRgb(206, 207, 206)},
        {&cFXGUIFontManager::mDelayLibraryStyle, "Eras Medium ITC", 10, 75, false, qRgb(206, 207, 206)},
        {&cFXGUIFontManager::mSymphonicNameStyle, "Handwriting", 24, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mSymphonicBackNameStyle, "Handwriting", 20, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mSymphonicBackLabelStyle, "Arial", 12, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mSymphonicLibraryStyle, "Good Times", 11, 50, false, qRgb(0, 250, 0)},
        {&cFXGUIFontManager::mDoublerNameStyle, "Arial", 13, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mDoublerBackLabelStyle, "Arial", 12, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mDoublerLibraryStyle, "Arial", 14, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mChorusNameStyle, "Arial", 13, 50, false, qRgb(30, 30, 30)},
        {&cFXGUIFontManager::mChorusBackLabelStyle, "Arial", 12, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mChorusLibraryStyle, "Arial", 14, 50, false, qRgb(30, 30, 30)},
        {&cFXGUIFontManager::mFlangerNameStyle, "GF Ordner Inverted", 10, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mFlangerBackNameStyle, "GF Ordner Inverted", 9, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mFlangerBackLabelStyle, "MicrogrammaDEEBolExt", 10, 50, false, qRgb(239, 235, 239)},
        {&cFXGUIFontManager::mFlangerLibraryStyle, "GF Ordner Inverted", 13, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mReverbNameStyle, "ErasItcTEEMed", 14, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mReverbBackLabelStyle, "Swis721 LtCn BT", 12, 50, false, qRgb(230, 230, 230)},
        {&cFXGUIFontManager::mReverbLibraryStyle, "Swis721 LtCn BT", 14, 50, false, qRgb(48, 247, 2)},
        {&cFXGUIFontManager::mReverbTitleStyle, "Swis721 LtCn BT", 14, 25, true, qRgb(230, 230, 230)},
        {&cFXGUIFontManager::mReverbValueStyle, "Swis721 LtCn BT", 14, 50, false, qRgb(230, 230, 230)},
        {&cFXGUIFontManager::mReverbUnitsStyle, "Swis721 LtCn BT", 12, 50, false, qRgb(230, 230, 230)},
        {&cFXGUIFontManager::mReverbLabelStyle, "Swis721 LtCn BT", 11, 50, false, qRgb(230, 230, 230)},
        {&cFXGUIFontManager::mReverbSwitchStyle, "Swis721 LtCn BT", 12, 50, false, qRgb(230, 230, 230)},
        {&cFXGUIFontManager::mReverbTextStyle, "Swis721 LtCn BT", 12, 50, false, qRgb(230, 230, 230)},
        {&cFXGUIFontManager::mReverbSwitchOffStyle, "Swis721 LtCn BT", 12, 50, false, qRgb(190, 190, 190)},
        {&cFXGUIFontManager::mReverbSwitchOnStyle, "Swis721 LtCn BT", 12, 50, false, qRgb(230, 230, 230)},
        {&cFXGUIFontManager::mSubHarmonicBackNameStyle, "Arial", 13, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mSubHarmonicNameStyle, "Arial", 12, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mSubHarmonicLibraryStyle, "Arial", 13, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mGatedVerbNameStyle, "Arial", 13, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mGatedVerbBackLabelStyle, "Arial Black", 10, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mGatedVerbLibraryStyle, "Arial", 14, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mPhaserNameStyle, "Digital-7", 12, 50, false, qRgb(255, 0, 0)},
        {&cFXGUIFontManager::mPhaserBackLabelStyle, "ErasItcTEEMed", 10, 75, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mPhaserLibraryStyle, "Digital-7", 13, 50, false, qRgb(255, 0, 0)},
        {&cFXGUIFontManager::mVocalShiftNameStyle, "Arial Narrow", 12, 75, false, qRgb(50, 50, 50)},
        {&cFXGUIFontManager::mVocalShiftBackLabelStyle, "Arial Narrow", 12, 75, false, qRgb(235, 235, 235)},
        {&cFXGUIFontManager::mVocalShiftLibraryStyle, "Arial Narrow", 12, 75, false, qRgb(50, 50, 50)},
        {&cFXGUIFontManager::mPitchDoublerExtraStyle, "Arial", 12, 50, false, qRgb(100, 100, 100)},
        {&cFXGUIFontManager::mPitchDoublerNameStyle, "Arial Narrow", 10, 75, false, qRgb(50, 50, 50)},
        {&cFXGUIFontManager::mPitchDoublerBackLabelStyle, "Arial Narrow", 12, 75, false, qRgb(235, 235, 235)},
        {&cFXGUIFontManager::mPitchDoublerLibraryStyle, "Arial Narrow", 12, 75, false, qRgb(50, 50, 50)},
        {&cFXGUIFontManager::mRotatorNameStyle, "Arial", 10, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mRotatorBackLabelStyle, "Arial", 12, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mRotatorLibraryStyle, "Arial", 11, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mDeEsserNameStyle, "Bradley Hand ITC TT", 12, 75, false, qRgb(29, 29, 29)},
        {&cFXGUIFontManager::mDeEsserBackLabelStyle, "Arial", 12, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mDeEsserLibraryStyle, "Bradley Hand ITC TT", 12, 75, false, qRgb(29, 29, 29)},
        {&cFXGUIFontManager::mDynamicEQNameStyle, "Arial", 11, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mDynamicEQBackLabelStyle, "Arial", 12, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mDynamicEQLibraryStyle, "Arial", 11, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mDynamicEQExtraStyle1, "Arial", 10, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mDynamicEQExtraStyle2, "Arial", 10, 50, false, qRgb(130, 130, 130)},
        {&cFXGUIFontManager::mDynamicEQExtraStyle3, "Arial", 10, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mDynamicEQExtraStyle4, "Arial", 9, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mMultiBandNameStyle, "Arial", 10, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mMultiBandBackLabelStyle, "Arial", 12, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mMultiBandLibraryStyle, "Arial", 11, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mMultiBandSwitchStyle, "Arial", 10, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mMultiBandBandTextStyle, "Arial", 10, 50, false, qRgb(80, 80, 80)},
        {&cFXGUIFontManager::mMultiBandBandLabelStyle, "Arial", 10, 50, false, qRgb(80, 80, 80)},
        {&cFXGUIFontManager::mMultiBandValueStyle, "Arial", 11, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mMultiBandUnitsStyle, "Arial", 9, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mTransientNameStyle, "Arial", 13, 50, false, qRgb(30, 30, 30)},
        {&cFXGUIFontManager::mTransientBackLabelStyle, "Arial", 12, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mTransientLibraryStyle, "Arial", 14, 50, false, qRgb(30, 30, 30)},
        {&cFXGUIFontManager::mDistortionBackNameStyle, "Arial", 13, 50, false, qRgb(30, 30, 30)},
        {&cFXGUIFontManager::mDistortionBackLabelStyle, "Arial", 12, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mDistortionExtraStyle, "Arial", 14, 50, false, qRgb(30, 30, 30)},
        {&cFXGUIFontManager::mBucketBrigadeNameStyle, "Arial", 12, 50, false, qRgb(181, 166, 138)},
        {&cFXGUIFontManager::mBucketBrigadeLibraryStyle, "Arial", 12, 50, false, qRgb(181, 166, 138)},
        {&cFXGUIFontManager::mBucketBrigadeValueStyle, "Digital-7", 20, 50, false, qRgb(197, 0, 57)},
        {&cFXGUIFontManager::mStereoTapNameStyle, "Arial", 12, 50, false, qRgb(0, 0, 0)},
        {&cFXGUIFontManager::mStereoTapLibraryStyle, "Arial", 12, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mStereoTapValueStyle, "Arial", 12, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mStereoTapUnitsStyle, "Arial", 12, 50, false, qRgb(255, 255, 255)},
        {&cFXGUIFontManager::mDimensionStyle, "Good Times", 10, 50, false, qRgb(255, 26, 43)},
};

int Scaled(int points, float factor)
{
    return static_cast<int>(static_cast<float>(points) * factor + 2.0f);
}

TEST_F(cFXGUIFontManagerTest, EveryStylePairsItsFontWithItsColour)
{
    constexpr float kFactor = 1.25f;
    cFXGUIFontManager::Init(kFactor);
    const cFXGUIFontManager* fonts = cFXGUIFontManager::Instance();
    ASSERT_EQ(sizeof(kStyles) / sizeof(kStyles[0]), size_t(cFXGUIFontManager::kStyleCount));
    for (int row = 0; row < cFXGUIFontManager::kStyleCount; ++row) {
        const sExpectedStyle& expected = kStyles[row];
        const sFontStyle& style = fonts->*expected.mMember;
        SCOPED_TRACE(testing::Message() << "row " << row + 1);
        EXPECT_EQ(&style, &fonts->Style(row));
        ASSERT_NE(style.mFont, nullptr);
        EXPECT_EQ(style.mFont->mFont.family(), QString::fromLatin1(expected.mFamily));
        EXPECT_EQ(style.mFont->mFont.pointSize(), Scaled(expected.mPoints, kFactor));
        EXPECT_EQ(style.mFont->mFont.weight(), expected.mWeight);
        EXPECT_EQ(style.mFont->mFont.italic(), expected.mItalic);
        EXPECT_EQ(style.mColour->rgba(), expected.mColour);
    }
    // The copies share the project table's font and colour; the others only its fonts.
    const cProjectFontManager* project = cProjectFontManager::Instance();
    EXPECT_EQ(fonts->mReverbSwitchOffStyle, project->Style(138));
    EXPECT_EQ(fonts->mDelayNameStyle.mFont, &project->Font(15));
    EXPECT_EQ(fonts->mBucketBrigadeNameStyle.mFont, &cFontManager::Instance()->mArial12);
}

TEST_F(cFXGUIFontManagerTest, KeepsTheFirstScaleUntilCleanedUp)
{
    EXPECT_EQ(cFXGUIFontManager::GetScale(), 0.0f);
    cFXGUIFontManager::Init(1.0f);
    const cFXGUIFontManager* first = cFXGUIFontManager::Instance();
    cFXGUIFontManager::Init(2.0f);
    EXPECT_EQ(cFXGUIFontManager::Instance(), first);
    EXPECT_EQ(cFXGUIFontManager::GetScale(), 1.0f);
    EXPECT_EQ(first->mReverbNameStyle.mFont->mFont.pointSize(), Scaled(14, 1.0f));

    cFXGUIFontManager::Cleanup();
    EXPECT_EQ(cFXGUIFontManager::GetScale(), 0.0f);
    cFXGUIFontManager::Init(2.0f);
    EXPECT_EQ(cFXGUIFontManager::Instance()->mReverbNameStyle.mFont->mFont.pointSize(), Scaled(14, 2.0f));
}

TEST_F(cFXGUIFontManagerTest, CleanupWithoutInitLeavesTheProjectFontsAlone)
{
    cProjectFontManager::Init(1.0f);
    const cProjectFontManager* project = cProjectFontManager::Instance();
    cFXGUIFontManager::Cleanup();
    EXPECT_EQ(cProjectFontManager::Instance(), project);
}

TEST_F(cFXGUIFontManagerTest, ACallerBeforeInitOrAfterCleanupEndsTheProgram)
{
    EXPECT_DEATH(cFXGUIFontManager::Instance(),
                 "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager Cannot use fonts before Init in main e.g. globals");
    EXPECT_EQ(cFXGUIFontManager::GetScale(), 0.0f);

    cFXGUIFontManager::Init(1.0f);
    cFXGUIFontManager::Cleanup();
    EXPECT_DEATH(cFXGUIFontManager::Instance(), "Cannot use fonts before Init in main e.g. globals");
}

TEST_F(cFXGUIFontManagerTest, AStyleOutsideTheTableIsTracedAndGivesTheFirst)
{
    cFXGUIFontManager::Init(1.0f);
    cRecordingEventLogger log;
    EXPECT_EQ(&cFXGUIFontManager::Instance()->Style(cFXGUIFontManager::kStyleCount),
              &cFXGUIFontManager::Instance()->Style(0));
    EXPECT_TRUE(log.HasError("No FX font style 78"));
}

} // namespace
