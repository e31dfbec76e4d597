#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/XFade.h"

// The type of one of the 64 mixes of the mix engine. Stored as 32 bits.
enum eMixType : ULONG {
    MT_MONO_GROUP = 0,
    MT_STEREO_GROUP_LEFT = 1,
    MT_STEREO_GROUP_RIGHT = 2,
    MT_MONO_AUX = 3,
    MT_STEREO_AUX_LEFT = 4,
    MT_STEREO_AUX_RIGHT = 5,
    MT_MONO_FX_SEND = 6,
    MT_STEREO_FX_SEND_LEFT = 7,
    MT_STEREO_FX_SEND_RIGHT = 8,
    MT_MONO_MATRIX = 9,
    MT_STEREO_MATRIX_LEFT = 10,
    MT_STEREO_MATRIX_RIGHT = 11,
    MT_MAIN_LEFT = 12,
    MT_MAIN_RIGHT = 13,
    MT_MAIN_CENTRE = 14,
    MT_MAIN_MONO = 15,
    MT_MAIN_MONO_SUM = 16,
    MT_LFE = 17,
    MT_LEFT_SURROUND = 18,
    MT_RIGHT_SURROUND = 19,
    MT_PAFL_LEFT = 20,
    MT_PAFL_RIGHT = 21,
    MT_UNUSED = 22,
};

// How a mix's front pan is spread over the main channels in 5.1 Surround. Stored as 32 bits.
enum eLCRMode : ULONG {
    LCR_MODE_LR = 0,
    LCR_MODE_LCR = 1,
    LCR_MODE_LCR_PLUS = 2,
};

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
