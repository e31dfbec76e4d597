#include "StageBox/Core/MixEngine/InputAttributes.h"

namespace {

// -4 dB each side: the pan law at the centre.
constexpr GAIN kInputAttributesCentrePanGain = -1024;

void InputAttributesSetGain(sGainXFade& ramp, GAIN gain)
{
    ramp.current = gain;
    ramp.target = gain;
    ramp.delta = 0;
}

void InputAttributesSetPan(sPanXFade& ramp, UWORD position)
{
    ramp.current = position;
    ramp.target = position;
    ramp.delta = 0;
}

} // namespace

void sInputAttributes::Reset()
{
    mStereo = false;
    mLeftOfPair = false;
    for (int bus = 0; bus < kNumberOfMixes; ++bus) {
        mGroupOn[bus] = false;
        mAuxOn[bus] = true;
        mAuxPre[bus] = false;
        InputAttributesSetGain(mAuxGain[bus], GAIN_OFF);
        mAuxPanGainLeft[bus] = kInputAttributesCentrePanGain;
        mAuxPanGainRight[bus] = kInputAttributesCentrePanGain;
        InputAttributesSetPan(mAuxPan[bus], kCentrePanPosition);
        mMatrixOn[bus] = true;
        mMatrixPre[bus] = false;
        InputAttributesSetGain(mMatrixGain[bus], GAIN_OFF);
        mMatrixPanGainLeft[bus] = kInputAttributesCentrePanGain;
        mMatrixPanGainRight[bus] = kInputAttributesCentrePanGain;
        InputAttributesSetPan(mMatrixPan[bus], kCentrePanPosition);
    }
    mMainOn = true;
    mMainMonoOn = true;
    mMute = false;
    mPadding1 = 0;
    InputAttributesSetGain(mMainGain, GAIN_OFF);
    mMainGainLeft = kInputAttributesCentrePanGain;
    mMainGainRight = kInputAttributesCentrePanGain;
    mMainGainCentre = GAIN_OFF;
    mMainGainSurroundLeft = GAIN_OFF;
    mMainGainSurroundRight = GAIN_OFF;
    InputAttributesSetPan(mImageControl1, kCentrePanPosition);
    InputAttributesSetPan(mImageControl2, 0);
    mPadding2[0] = 0;
    mPadding2[1] = 0;
    mLCRMode = LCR_MODE_LCR;
    mDivergence = kDefaultDivergence;
    mLFESend = GAIN_OFF;
    mNonLFELevel = 0;
    for (bool& on : mPAFLOn)
        on = false;
    mWedgeOn = false;
    mIEMOn = false;
    mPAFLGainLeft = kInputAttributesCentrePanGain;
    mPAFLGainRight = kInputAttributesCentrePanGain;
    mGroupGainLeft = kInputAttributesCentrePanGain;
    mGroupGainRight = kInputAttributesCentrePanGain;
    for (bool& member : mInDCAGroup)
        member = false;
    mTotalMainGain = GAIN_OFF;
}

void sInputAttributes::Reset(eMainMixMode mode)
{
    Reset();
    if (mode == MAIN_MIX_MODE_LCR) {
        mMainGainLeft = GAIN_OFF;
        mMainGainRight = GAIN_OFF;
        mMainGainCentre = 0;
    }
    if (mode < MAIN_MIX_MODE_LR || mode > MAIN_MIX_MODE_5_1)
        mMainOn = false;
}

void sInputAttributes::ResetStereo(eMainMixMode mode)
{
    Reset(mode);
    mMainGainLeft = 0;
    mMainGainRight = 0;
    mMainGainCentre = GAIN_OFF;
    mGroupGainLeft = 0;
    mGroupGainRight = 0;
    mLCRMode = LCR_MODE_LR;
    for (int bus = 0; bus < kNumberOfMixes; ++bus) {
        mAuxPanGainLeft[bus] = 0;
        mAuxPanGainRight[bus] = 0;
        mMatrixPanGainLeft[bus] = 0;
        mMatrixPanGainRight[bus] = 0;
    }
}
