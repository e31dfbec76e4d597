#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QRgb>

cFXGUIFontManager* cFXGUIFontManager::instance = nullptr;

namespace {

// Where a style's font and colour come from.
enum eSource
{
    // A copy of one of the project table's own styles (its font and its colour).
    kCopy,
    // One of the project table's fonts with a colour of this table.
    kProjectFont,
    // The base table's 12-point Arial with a colour of this table.
    kBaseArial12,
};

struct sRow
{
    sFontStyle cFXGUIFontManager::*mMember;
    eSource mSource;
    // The project style (kCopy) or font (kProjectFont).
    int mIndex;
    QRgb mColour;
};

const sRow kRows[] = {
    {&cFXGUIFontManager::mDelayNameStyle, kProjectFont, 15, qRgb(206, 207, 206)},
    {&cFXGUIFontManager::mDelayLibraryStyle, kProjectFont, 16, qRgb(206, 207, 206)},
    {&cFXGUIFontManager::mSymphonicNameStyle, kProjectFont, 18, qRgb(0, 0, 0)},
    {&cFXGUIFontManager::mSymphonicBackNameStyle, kProjectFont, 17, qRgb(0, 0, 0)},
    {&cFXGUIFontManager::mSymphonicBackLabelStyle, kCopy, 21, 0},
    {&cFXGUIFontManager::mSymphonicLibraryStyle, kProjectFont, 20, qRgb(0, 250, 0)},
    {&cFXGUIFontManager::mDoublerNameStyle, kCopy, 22, 0},
    {&cFXGUIFontManager::mDoublerBackLabelStyle, kCopy, 21, 0},
    {&cFXGUIFontManager::mDoublerLibraryStyle, kCopy, 23, 0},
    {&cFXGUIFontManager::mChorusNameStyle, kCopy, 10, 0},
    {&cFXGUIFontManager::mChorusBackLabelStyle, kCopy, 56, 0},
    {&cFXGUIFontManager::mChorusLibraryStyle, kCopy, 11, 0},
    {&cFXGUIFontManager::mFlangerNameStyle, kProjectFont, 22, qRgb(255, 255, 255)},
    {&cFXGUIFontManager::mFlangerBackNameStyle, kProjectFont, 21, qRgb(255, 255, 255)},
    {&cFXGUIFontManager::mFlangerBackLabelStyle, kProjectFont, 24, qRgb(239, 235, 239)},
    {&cFXGUIFontManager::mFlangerLibraryStyle, kProjectFont, 23, qRgb(255, 255, 255)},
    {&cFXGUIFontManager::mReverbNameStyle, kProjectFont, 13, qRgb(0, 0, 0)},
    {&cFXGUIFontManager::mReverbBackLabelStyle, kCopy, 139, 0},
    {&cFXGUIFontManager::mReverbLibraryStyle, kCopy, 142, 0},
    {&cFXGUIFontManager::mReverbTitleStyle, kCopy, 141, 0},
    {&cFXGUIFontManager::mReverbValueStyle, kCopy, 140, 0},
    {&cFXGUIFontManager::mReverbUnitsStyle, kCopy, 139, 0},
    {&cFXGUIFontManager::mReverbLabelStyle, kCopy, 137, 0},
    {&cFXGUIFontManager::mReverbSwitchStyle, kCopy, 139, 0},
    {&cFXGUIFontManager::mReverbTextStyle, kCopy, 139, 0},
    {&cFXGUIFontManager::mReverbSwitchOffStyle, kCopy, 138, 0},
    {&cFXGUIFontManager::mReverbSwitchOnStyle, kCopy, 139, 0},
    {&cFXGUIFontManager::mSubHarmonicBackNameStyle, kCopy, 22, 0},
    {&cFXGUIFontManager::mSubHarmonicNameStyle, kCopy, 21, 0},
    {&cFXGUIFontManager::mSubHarmonicLibraryStyle, kCopy, 22, 0},
    {&cFXGUIFontManager::mGatedVerbNameStyle, kCopy, 22, 0},
    {&cFXGUIFontManager::mGatedVerbBackLabelStyle, kCopy, 80, 0},
    {&cFXGUIFontManager::mGatedVerbLibraryStyle, kCopy, 23, 0},
    {&cFXGUIFontManager::mPhaserNameStyle, kProjectFont, 25, qRgb(255, 0, 0)},
    {&cFXGUIFontManager::mPhaserBackLabelStyle, kProjectFont, 14, qRgb(255, 255, 255)},
    {&cFXGUIFontManager::mPhaserLibraryStyle, kProjectFont, 26, qRgb(255, 0, 0)},
    {&cFXGUIFontManager::mVocalShiftNameStyle, kCopy, 77, 0},
    {&cFXGUIFontManager::mVocalShiftBackLabelStyle, kCopy, 78, 0},
    {&cFXGUIFontManager::mVocalShiftLibraryStyle, kCopy, 77, 0},
    {&cFXGUIFontManager::mPitchDoublerExtraStyle, kCopy, 8, 0},
    {&cFXGUIFontManager::mPitchDoublerNameStyle, kCopy, 76, 0},
    {&cFXGUIFontManager::mPitchDoublerBackLabelStyle, kCopy, 78, 0},
    {&cFXGUIFontManager::mPitchDoublerLibraryStyle, kCopy, 77, 0},
    {&cFXGUIFontManager::mRotatorNameStyle, kCopy, 19, 0},
    {&cFXGUIFontManager::mRotatorBackLabelStyle, kCopy, 21, 0},
    {&cFXGUIFontManager::mRotatorLibraryStyle, kCopy, 20, 0},
    {&cFXGUIFontManager::mDeEsserNameStyle, kCopy, 126, 0},
    {&cFXGUIFontManager::mDeEsserBackLabelStyle, kCopy, 21, 0},
    {&cFXGUIFontManager::mDeEsserLibraryStyle, kCopy, 126, 0},
    {&cFXGUIFontManager::mDynamicEQNameStyle, kCopy, 20, 0},
    {&cFXGUIFontManager::mDynamicEQBackLabelStyle, kCopy, 21, 0},
    {&cFXGUIFontManager::mDynamicEQLibraryStyle, kCopy, 20, 0},
    {&cFXGUIFontManager::mDynamicEQExtraStyle1, kCopy, 54, 0},
    {&cFXGUIFontManager::mDynamicEQExtraStyle2, kCopy, 3, 0},
    {&cFXGUIFontManager::mDynamicEQExtraStyle3, kCopy, 54, 0},
    {&cFXGUIFontManager::mDynamicEQExtraStyle4, kCopy, 53, 0},
    {&cFXGUIFontManager::mMultiBandNameStyle, kCopy, 54, 0},
    {&cFXGUIFontManager::mMultiBandBackLabelStyle, kCopy, 56, 0},
    {&cFXGUIFontManager::mMultiBandLibraryStyle, kCopy, 55, 0},
    {&cFXGUIFontManager::mMultiBandSwitchStyle, kCopy, 54, 0},
    {&cFXGUIFontManager::mMultiBandBandTextStyle, kCopy, 2, 0},
    {&cFXGUIFontManager::mMultiBandBandLabelStyle, kCopy, 2, 0},
    {&cFXGUIFontManager::mMultiBandValueStyle, kCopy, 55, 0},
    {&cFXGUIFontManager::mMultiBandUnitsStyle, kCopy, 53, 0},
    {&cFXGUIFontManager::mTransientNameStyle, kCopy, 10, 0},
    {&cFXGUIFontManager::mTransientBackLabelStyle, kCopy, 21, 0},
    {&cFXGUIFontManager::mTransientLibraryStyle, kCopy, 11, 0},
    {&cFXGUIFontManager::mDistortionBackNameStyle, kCopy, 10, 0},
    {&cFXGUIFontManager::mDistortionBackLabelStyle, kCopy, 56, 0},
    {&cFXGUIFontManager::mDistortionExtraStyle, kCopy, 11, 0},
    {&cFXGUIFontManager::mBucketBrigadeNameStyle, kBaseArial12, 0, qRgb(181, 166, 138)},
    {&cFXGUIFontManager::mBucketBrigadeLibraryStyle, kBaseArial12, 0, qRgb(181, 166, 138)},
    {&cFXGUIFontManager::mBucketBrigadeValueStyle, kProjectFont, 27, qRgb(197, 0, 57)},
    {&cFXGUIFontManager::mStereoTapNameStyle, kBaseArial12, 0, qRgb(0, 0, 0)},
    {&cFXGUIFontManager::mStereoTapLibraryStyle, kBaseArial12, 0, qRgb(255, 255, 255)},
    {&cFXGUIFontManager::mStereoTapValueStyle, kBaseArial12, 0, qRgb(255, 255, 255)},
    {&cFXGUIFontManager::mStereoTapUnitsStyle, kBaseArial12, 0, qRgb(255, 255, 255)},
    {&cFXGUIFontManager::mDimensionStyle, kProjectFont, 19, qRgb(255, 26, 43)},
};

static_assert(sizeof(kRows) / sizeof(kRows[0]) == cFXGUIFontManager::kStyleCount, "78 styles");

} // namespace

cFXGUIFontManager::cFXGUIFontManager(float scale)
    : mFontManager(cFontManager::Instance())
    , mProjectFontManager(cProjectFontManager::Instance())
    , mScale(scale)
{
    for (int i = 0; i < kStyleCount; ++i) {
        const sRow& row = kRows[i];
        switch (row.mSource) {
        case kCopy:
            this->*row.mMember = mProjectFontManager->Style(row.mIndex);
            break;
        case kProjectFont:
            mOwnColours[i] = QColor::fromRgb(row.mColour);
            this->*row.mMember = sFontStyle(&mProjectFontManager->Font(row.mIndex), &mOwnColours[i]);
            break;
        case kBaseArial12:
            mOwnColours[i] = QColor::fromRgb(row.mColour);
            this->*row.mMember = sFontStyle(&mFontManager->mArial12, &mOwnColours[i]);
            break;
        }
    }
}

void cFXGUIFontManager::Init(float scale)
{
    if (instance != nullptr)
        return;
    cProjectFontManager::Init(scale);
    instance = new cFXGUIFontManager(scale);
}

void cFXGUIFontManager::Cleanup()
{
    if (instance == nullptr)
        return;
    delete instance;
    instance = nullptr;
    cProjectFontManager::Cleanup();
}

cFXGUIFontManager* cFXGUIFontManager::Instance()
{
    if (instance == nullptr)
        qFatal("QRVCommon/TouchScreen/FXUnits/FXGUIFontManager Cannot use fonts before Init in main e.g. globals");
    return instance;
}

float cFXGUIFontManager::GetScale()
{
    return instance != nullptr ? instance->mScale : 0.0f;
}

const sFontStyle& cFXGUIFontManager::Style(int index) const
{
    if (index < 0 || index >= kStyleCount) {
        DebugErrTrace(TRACE_HERE, "No FX font style %d", index);
        index = 0;
    }
    return this->*kRows[index].mMember;
}
