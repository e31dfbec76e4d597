#include "QRVCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"

namespace {

using tLook = cFXTapTempoDelayControlUnit;

tLook::sImages StereoBeatDelayImages(cFXImages* images)
{
    tLook::sImages set;
    set.mBackground = images->GetBeatDelayFXUnitBackground();
    set.mLabels[tLook::LABEL_L] = images->GetBeatDelayLabel_L();
    set.mLabels[tLook::LABEL_R] = images->GetBeatDelayLabel_R();
    set.mLabels[tLook::LABEL_L_TAP] = images->GetBeatDelayLabel_L_TAP();
    set.mLabels[tLook::LABEL_R_TAP] = images->GetBeatDelayLabel_R_TAP();
    set.mLabels[tLook::LABEL_TAP] = images->GetBeatDelayLabel_TAP();
    set.mLabels[tLook::LABEL_FRACTION] = images->GetBeatDelayLabel_Fraction();
    set.mLabels[tLook::LABEL_NOTE] = images->GetBeatDelayLabel_Note();
    set.mPot = images->GetBeatDelayTFTControlAffinePot();
    set.mSwitches[tLook::SWITCH_LINK] = images->GetBeatDelayLinkSwitch();
    set.mSwitches[tLook::SWITCH_SCATTER] = images->GetBeatDelayScatterSwitch();
    set.mSwitches[tLook::SWITCH_LOCK] = images->GetBeatDelayVerticalSwitch();
    set.mSwitches[tLook::SWITCH_NOTE_STYLE] = images->GetBeatDelayVerticalSwitch();
    set.mSwitches[tLook::SWITCH_BPM] = images->GetBeatDelayVerticalSwitch();
    set.mTap = images->GetBeatDelayTapImages();
    set.mMeter = images->GetBeatDelayMeterImages();
    set.mFractions = images->GetBeatDelayFractionImages();
    set.mNotes = images->GetBeatDelayNoteImages();
    return set;
}

const tLook::sLook& StereoBeatDelayLook()
{
    static const tLook::sLook look = [] {
        tLook::sLook l;
        l.mUnitType = FX_UNIT_TYPE_STEREO_TAP_DELAY;
        l.mImages = &StereoBeatDelayImages;
        l.mLeftNoteSlot = 11;
        l.mRightNoteSlot = 12;
        l.mRotaries = {{{5, {73, 71, 40, 40}, false},
                        {6, {186, 71, 40, 40}, false},
                        {7, {565, 71, 40, 40}, false},
                        {8, {674, 71, 40, 40}, false},
                        {3, {565, 194, 40, 40}, false},
                        {4, {674, 194, 40, 40}, false}}};
        l.mSwitches = {
            {tLook::SWITCH_LINK, 9, {376, 159, 41, 35}, {0, 0, 0, 0}, false},
            {tLook::SWITCH_SCATTER, 2, {620, 130, 41, 35}, {0, 0, 0, 0}, false},
            {tLook::SWITCH_LOCK, 10, {285, 209, 51, 47}, {5, 15, 5, 15}, true},
            {tLook::SWITCH_NOTE_STYLE, 14, {372, 209, 51, 47}, {5, 15, 5, 15}, true},
            {tLook::SWITCH_BPM, 13, {459, 209, 51, 47}, {5, 15, 5, 15}, false},
        };
        l.mLeftTap = {276, 91, 67, 58};
        l.mRightTap = {450, 91, 67, 58};
        l.mBPMTap = {363, 91, 67, 58};
        l.mFourFigures = false;
        l.mValueStyle = 76;
        l.mUnitsStyle = 77;
        l.mGlobalFormat = IFX_FORMAT_DELAY_MS;
        l.mLeftNote = {284, 80};
        l.mRightNote = {458, 80};
        l.mNoteNames = {108, 156, 109, 12, 60, 13};
        l.mLeftLED = {344, 109, 15, 15};
        l.mRightLED = {432, 109, 15, 15};
        l.mLabels[tLook::LABEL_L] = {306, 67, 6, 9};
        l.mLabels[tLook::LABEL_R] = {477, 67, 9, 9};
        l.mLabels[tLook::LABEL_L_TAP] = {289, 73, 37, 9};
        l.mLabels[tLook::LABEL_R_TAP] = {463, 73, 40, 9};
        l.mLabels[tLook::LABEL_TAP] = {377, 67, 35, 15};
        l.mLabels[tLook::LABEL_FRACTION] = {389, 198, 12, 13};
        l.mLabels[tLook::LABEL_NOTE] = {392, 250, 5, 14};
        l.mLibraryScroller = {56, 205, 186, 33};
        l.mReceivePoint = {56, 165, 186, 33};
        l.mLibraryStyle = 75;
        l.mReceivePointStyle = 74;
        return l;
    }();
    return look;
}

} // namespace

cStereoBeatDelayControlUnit::cStereoBeatDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXTapTempoDelayControlUnit(name, parentForm, fxUnit, StereoBeatDelayLook())
{
}

cStereoBeatDelayControlUnit::~cStereoBeatDelayControlUnit() = default;

#include "moc_StereoBeatDelayControlUnit.cpp"
