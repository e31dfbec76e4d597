#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/MixType.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/AudioObjects/XFade.h"

#include <cstddef>
#include <type_traits>

// How a mono channel is panned into the L C R and 5.1 mains. Stored as 32 bits.
// Everything a channel mixer keeps for one of its inputs: routing, sends, main fader and
// image, listen and DCA membership. The records live in non-volatile storage as they are in
// memory, so the field order, the explicit padding and the size are fixed; packing to two bytes
// lets a record follow a 2-byte sentinel at any even address.
#pragma pack(push, 2)
struct sInputAttributes
{
    static constexpr int kNumberOfMixes = 64;
    static constexpr int kNumberOfPAFLBuses = 10;
    static constexpr int kNumberOfControlGroups = 32;
    // Pan index 37 in the high byte.
    static constexpr UWORD kCentrePanPosition = 0x2500;
    // Pan index 74 with the whole fraction.
    static constexpr UWORD kDefaultDivergence = 0x4AFF;

    bool mStereo;
    bool mLeftOfPair;
    bool mGroupOn[kNumberOfMixes];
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
    UBYTE mPadding1;
    sGainXFade mMainGain;
    GAIN mMainGainLeft;
    GAIN mMainGainRight;
    GAIN mMainGainCentre;
    GAIN mMainGainSurroundLeft;
    GAIN mMainGainSurroundRight;
    sPanXFade mImageControl1;
    sPanXFade mImageControl2;
    UBYTE mPadding2[2];
    eLCRMode mLCRMode;
    UWORD mDivergence;
    GAIN mLFESend;
    GAIN mNonLFELevel;
    bool mPAFLOn[kNumberOfPAFLBuses];
    bool mWedgeOn;
    bool mIEMOn;
    GAIN mPAFLGainLeft;
    GAIN mPAFLGainRight;
    GAIN mGroupGainLeft;
    GAIN mGroupGainRight;
    bool mInDCAGroup[kNumberOfControlGroups];
    GAIN mTotalMainGain;

    sInputAttributes() { Reset(); }

    // The defaults that hold in every main mix mode.
    void Reset();
    // The defaults for a main mix mode: L C R pans a fresh channel to the centre bus, and
    // without mains a channel is not routed to them.
    void Reset(eMainMixMode mode);
    // The defaults for a mode on a leg of a stereo pair: 0 dB main, group and send pan gains
    // (each leg keeps to its own side), LR panning. The pairing itself is left to the caller.
    void ResetStereo(eMainMixMode mode);

    bool IsLeftLeg() const { return mStereo && mLeftOfPair; }
    bool IsRightLeg() const { return mStereo && !mLeftOfPair; }
};
#pragma pack(pop)

static_assert(sizeof(sInputAttributes) == 2468, "an input's attributes are a 2468-byte storage image");
static_assert(std::is_trivially_copyable<sInputAttributes>::value, "the attributes are copied as plain images");
static_assert(offsetof(sInputAttributes, mMainGain) == 2374, "storage layout");
static_assert(offsetof(sInputAttributes, mLCRMode) == 2404, "storage layout");
static_assert(offsetof(sInputAttributes, mTotalMainGain) == 2466, "storage layout");
