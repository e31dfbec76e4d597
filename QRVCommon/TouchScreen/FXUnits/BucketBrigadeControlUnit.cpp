#include "QRVCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"

namespace {

using tLook = cFXTapTempoDelayControlUnit;

tLook::sImages BucketBrigadeImages(cFXImages* images)
{
    tLook::sImages set;
    set.mBackground = images->GetBucketBrigadeFXUnitBackground();
    set.mLabels[tLook::LABEL_L] = images->GetBucketBrigadeLabel_L();
    set.mLabels[tLook::LABEL_R] = images->GetBucketBrigadeLabel_R();
    set.mLabels[tLook::LABEL_L_TAP] = images->GetBucketBrigadeLabel_L_TAP();
    set.mLabels[tLook::LABEL_R_TAP] = images->GetBucketBrigadeLabel_R_TAP();
    set.mLabels[tLook::LABEL_TAP] = images->GetBucketBrigadeLabel_TAP();
    set.mLabels[tLook::LABEL_FRACTION] = images->GetBucketBrigadeLabel_Fraction();
    set.mLabels[tLook::LABEL_NOTE] = images->GetBucketBrigadeLabel_Note();
    set.mLabels[tLook::LABEL_MS_LEFT] = images->GetBucketBrigadeLabel_ms();
    set.mLabels[tLook::LABEL_MS_RIGHT] = images->GetBucketBrigadeLabel_ms();
    set.mLabels[tLook::LABEL_BPM] = images->GetBucketBrigadeLabel_BPM();
    set.mPot = images->GetBucketBrigadeSmallTFTControlAffinePot();
    set.mLargePot = images->GetBucketBrigadeLargeTFTControlAffinePot();
    set.mSwitches[tLook::SWITCH_LINK] = images->GetBucketBrigadeSquareSwitch();
    set.mSwitches[tLook::SWITCH_SCATTER] = images->GetBucketBrigadeSquareSwitch();
    set.mSwitches[tLook::SWITCH_EQ_LEFT] = images->GetBucketBrigadeVerticalThreeSwitch();
    set.mSwitches[tLook::SWITCH_EQ_RIGHT] = images->GetBucketBrigadeVerticalThreeSwitch();
    set.mSwitches[tLook::SWITCH_LOCK] = images->GetBucketBrigadeVerticalTwoSwitch();
    set.mSwitches[tLook::SWITCH_NOTE_STYLE] = images->GetBucketBrigadeVerticalTwoSwitch();
    set.mSwitches[tLook::SWITCH_BPM] = images->GetBucketBrigadeVerticalTwoSwitch();
    set.mTap = images->GetBucketBrigadeTapImages();
    set.mMeter = images->GetBucketBrigadeMeterImages();
    set.mFractions = images->GetBucketBrigadeFractionImages();
    set.mNotes = images->GetBucketBrigadeNoteImages();
    return set;
}

const tLook::sLook& BucketBrigadeLook()
{
    static const tLook::sLook look = [] {
        tLook::sLook l;
        l.mUnitType = FX_UNIT_TYPE_BUCKET_BRIGADE;
        l.mImages = &BucketBrigadeImages;
        l.mLeftNoteSlot = 14;
        l.mRightNoteSlot = 15;
        l.mRotaries = {{{5, {33, 45, 44, 44}, false},
                        {6, {158, 45, 44, 44}, false},
                        {3, {96, 122, 44, 44}, false},
                        {7, {718, 68, 44, 44}, false},
                        {8, {634, 68, 44, 44}, false},
                        {2, {553, 162, 52, 52}, true}}};
        l.mSwitches = {
            {tLook::SWITCH_LINK, 4, {356, 63, 55, 39}, {5, 5, 5, 5}, false},
            {tLook::SWITCH_SCATTER, 10, {546, 70, 55, 39}, {5, 5, 5, 5}, false},
            {tLook::SWITCH_EQ_LEFT, 11, {625, 173, 40, 63}, {5, 5, 5, 5}, false},
            {tLook::SWITCH_EQ_RIGHT, 12, {727, 173, 40, 63}, {5, 5, 5, 5}, false},
            {tLook::SWITCH_LOCK, 16, {279, 218, 50, 45}, {0, 10, 0, 10}, false},
            {tLook::SWITCH_NOTE_STYLE, 17, {359, 218, 50, 45}, {0, 10, 0, 10}, false},
            {tLook::SWITCH_BPM, 13, {439, 218, 50, 45}, {0, 10, 0, 10}, true},
        };
        l.mLeftTap = {269, 126, 71, 46};
        l.mRightTap = {428, 126, 71, 46};
        l.mBPMTap = {352, 126, 71, 46};
        l.mFourFigures = true;
        l.mValueStyle = 73;
        l.mUnitsStyle = 73;
        l.mGlobalFormat = IFX_FORMAT_DELAY_FOUR_DIGITS;
        l.mLeftNote = {283, 113};
        l.mRightNote = {441, 113};
        l.mNoteNames = {111, 159, 112, 15, 63, 16};
        l.mLeftLED = {300, 70, 18, 18};
        l.mRightLED = {458, 70, 18, 18};
        l.mLabels[tLook::LABEL_L] = {306, 103, 5, 7};
        l.mLabels[tLook::LABEL_R] = {464, 103, 7, 7};
        l.mLabels[tLook::LABEL_L_TAP] = {292, 103, 33, 7};
        l.mLabels[tLook::LABEL_R_TAP] = {450, 103, 34, 7};
        l.mLabels[tLook::LABEL_TAP] = {377, 103, 23, 7};
        l.mLabels[tLook::LABEL_MS_LEFT] = {344, 161, 18, 8};
        l.mLabels[tLook::LABEL_MS_RIGHT] = {503, 161, 18, 8};
        l.mLabels[tLook::LABEL_BPM] = {375, 178, 26, 7};
        l.mLabels[tLook::LABEL_FRACTION] = {404, 222, 9, 12};
        l.mLabels[tLook::LABEL_NOTE] = {403, 243, 6, 14};
        l.mLibraryScroller = {54, 210, 135, 24};
        l.mReceivePoint = {54, 240, 135, 24};
        l.mLibraryStyle = 72;
        l.mReceivePointStyle = 71;
        return l;
    }();
    return look;
}

} // namespace

cBucketBrigadeControlUnit::cBucketBrigadeControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXTapTempoDelayControlUnit(name, parentForm, fxUnit, BucketBrigadeLook())
{
}

cBucketBrigadeControlUnit::~cBucketBrigadeControlUnit() = default;

#include "moc_BucketBrigadeControlUnit.cpp"
