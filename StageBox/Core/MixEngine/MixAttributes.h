#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/MixType.h"
#include "StageBox/Core/AudioObjects/XFade.h"

// The settings of one mix, as they lie in non-volatile storage (64 records in one block).
// Positions are 8.8 values (pan index 0..74 in the high byte); per-destination arrays are
// indexed by the destination's mix number.
struct sMixAttributes
{
    static constexpr UBYTE kNumberOfMixes = 64;
    static constexpr UBYTE kNumberOfPAFLBuses = 10;
    static constexpr UBYTE kNumberOfControlGroups = 32;

    eMixType mMixType;
    UBYTE mNumber;
    bool mStereo;
    bool mLeft;
    bool mAuxOn[kNumberOfMixes];
    bool mAuxPre[kNumberOfMixes];
    sGainXFade mAuxGain[kNumberOfMixes];
    GAIN mAuxPanGainLeft[kNumberOfMixes];
    GAIN mAuxPanGainRight[kNumberOfMixes];
    sPanXFade mAuxPan[kNumberOfMixes];
    bool mMatrixOn[kNumberOfMixes];
    bool mMatrixPre[kNumberOfMixes];
    sGainXFade mMatrixGain[kNumberOfMixes];
    GAIN mMatrixPanGainLeft[kNumberOfMixes];
    GAIN mMatrixPanGainRight[kNumberOfMixes];
    sPanXFade mMatrixPan[kNumberOfMixes];
    bool mMainOn;
    bool mMainMonoOn;
    bool mMute;
    sGainXFade mMixGain;
    GAIN mGainToLeft;
    GAIN mGainToRight;
    GAIN mGainToCentre;
    GAIN mGainToLeftSurround;
    GAIN mGainToRightSurround;
    sPanXFade mImageControl1;
    sPanXFade mImageControl2;
    eLCRMode mLCRMode;
    UWORD mDivergence;
    GAIN mLFESend;
    GAIN mNonLFELevel;
    bool mPAFL[kNumberOfPAFLBuses];
    bool mWedgeSwitch;
    bool mIEMSwitch;
    GAIN mPAFLPanGainLeft;
    GAIN mPAFLPanGainRight;
    bool mDCAAssign[kNumberOfControlGroups];
    GAIN mBalanceGainLeft;
    GAIN mBalanceGainRight;
    UBYTE mOutputBalance;

    // Every setting to its default; type, number and the stereo flags (written by the mixer's
    // setup) stay. With lcrDefaults the pan gains into the mains are those of the centre in
    // L C R mode (centre only) instead of left and right at -4 dB.
    void Reset(bool lcrDefaults);

    bool IsLeftHalf() const { return mStereo && mLeft; }
    bool IsRightHalf() const { return mStereo && !mLeft; }
};

static_assert(sizeof(sGainXFade) == 6 && sizeof(sPanXFade) == 6, "ramp records are three 16-bit words");
static_assert(sizeof(sMixAttributes) == 2408, "a mix record takes 2408 bytes of non-volatile storage");

// The integer pan index (0..74) of an 8.8 position.
inline UBYTE PanIndexOf(UWORD position)
{
    return UBYTE(position >> 8);
}

// The 8.8 position of a pan index.
inline UWORD PositionOfPanIndex(UBYTE index)
{
    return UWORD(index << 8);
}
