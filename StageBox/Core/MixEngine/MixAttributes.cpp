#include "StageBox/Core/MixEngine/MixAttributes.h"

namespace {

constexpr GAIN kMixAttributesSendPanGain = -1024;
constexpr UBYTE kMixAttributesCentre = 37;
constexpr UWORD kMixAttributesDivergenceDefault = 0x4AFF;

} // namespace

void sMixAttributes::Reset(bool lcrDefaults)
{
    const UWORD centre = PositionOfPanIndex(kMixAttributesCentre);
    for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
        mAuxOn[d] = true;
        mAuxPre[d] = false;
        mAuxGain[d] = {GAIN_OFF, GAIN_OFF, 0};
        mAuxPanGainLeft[d] = kMixAttributesSendPanGain;
        mAuxPanGainRight[d] = kMixAttributesSendPanGain;
        mAuxPan[d] = {centre, centre, 0};
        mMatrixOn[d] = true;
        mMatrixPre[d] = false;
        mMatrixGain[d] = {GAIN_OFF, GAIN_OFF, 0};
        mMatrixPanGainLeft[d] = kMixAttributesSendPanGain;
        mMatrixPanGainRight[d] = kMixAttributesSendPanGain;
        mMatrixPan[d] = {centre, centre, 0};
    }
    mMainOn = false;
    mMainMonoOn = false;
    mMute = false;
    mMixGain = {GAIN_OFF, GAIN_OFF, 0};
    mGainToLeft = lcrDefaults ? GAIN_OFF : kMixAttributesSendPanGain;
    mGainToRight = lcrDefaults ? GAIN_OFF : kMixAttributesSendPanGain;
    mGainToCentre = lcrDefaults ? 0 : GAIN_OFF;
    mGainToLeftSurround = GAIN_OFF;
    mGainToRightSurround = GAIN_OFF;
    mImageControl1 = {centre, centre, 0};
    mImageControl2 = {0, 0, 0};
    mLCRMode = LCR_MODE_LCR;
    mDivergence = kMixAttributesDivergenceDefault;
    mLFESend = GAIN_OFF;
    mNonLFELevel = 0;
    for (bool& listen : mPAFL)
        listen = false;
    mWedgeSwitch = false;
    mIEMSwitch = false;
    mPAFLPanGainLeft = 0;
    mPAFLPanGainRight = 0;
    for (bool& assigned : mDCAAssign)
        assigned = false;
    mBalanceGainLeft = 0;
    mBalanceGainRight = 0;
    mOutputBalance = kMixAttributesCentre;
}
