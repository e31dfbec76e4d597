#include "StageBox/Core/MixEngine/MixerMethodBases.h"

int sMixerMethodBases::MethodsPerInput(eMixerFamily family)
{
    switch (family) {
    case MF_RAW_GAIN:
    case MF_GROUP_ON:
    case MF_AUX_ON:
    case MF_AUX_PRE:
    case MF_AUX_GAIN:
    case MF_AUX_PAN:
    case MF_MATRIX_ON:
    case MF_MATRIX_PRE:
    case MF_MATRIX_GAIN:
    case MF_MATRIX_PAN:
        return kBusesPerInput;
    case MF_PAFL_STATE:
        return kListensPerInput;
    case MF_IN_DCA_GROUP:
        return kControlGroupsPerInput;
    case MF_ALL_GROUP_ON:
    case MF_ALL_AUX_ON:
    case MF_ALL_AUX_PRE:
        return 0;
    default:
        return 1;
    }
}

UWORD sMixerMethodBases::Base(eMixerFamily family) const
{
    static constexpr UWORD sMixerMethodBases::*kMixerMethodBasesFields[MF_NUMBER_OF_FAMILIES] = {
        &sMixerMethodBases::mRawGain,     &sMixerMethodBases::mMainGain,      &sMixerMethodBases::mMainOn,
        &sMixerMethodBases::mMainMonoOn,  &sMixerMethodBases::mMute,          &sMixerMethodBases::mImageControl1,
        &sMixerMethodBases::mImageControl2, &sMixerMethodBases::mLCRMode,     &sMixerMethodBases::mDivergence,
        &sMixerMethodBases::mLFESend,     &sMixerMethodBases::mNonLFELevel,   &sMixerMethodBases::mPAFLState,
        &sMixerMethodBases::mGroupOn,     &sMixerMethodBases::mAuxOn,         &sMixerMethodBases::mAuxPre,
        &sMixerMethodBases::mAuxGain,     &sMixerMethodBases::mAuxPan,        &sMixerMethodBases::mInDCAGroup,
        &sMixerMethodBases::mMutedByDCA,  &sMixerMethodBases::mWedge,         &sMixerMethodBases::mIEM,
        &sMixerMethodBases::mAllGroupOn,  &sMixerMethodBases::mAllAuxOn,      &sMixerMethodBases::mAllAuxPre,
        &sMixerMethodBases::mMatrixOn,    &sMixerMethodBases::mMatrixPre,     &sMixerMethodBases::mMatrixGain,
        &sMixerMethodBases::mMatrixPan,
    };
    if (family < 0 || family >= MF_NUMBER_OF_FAMILIES)
        return 0;
    return this->*kMixerMethodBasesFields[family];
}

UWORD sMixerMethodBases::Method(eMixerFamily family, UBYTE input, UBYTE index) const
{
    return UWORD(Base(family) + input * MethodsPerInput(family) + index);
}

bool sMixerMethodBases::Decode(UWORD method, UBYTE numberOfInputs, sMixerMethod& decoded) const
{
    for (int f = 0; f < MF_NUMBER_OF_FAMILIES; ++f) {
        const eMixerFamily family = eMixerFamily(f);
        const UWORD base = Base(family);
        if (base == 0)
            continue;
        const int perInput = MethodsPerInput(family);
        const int offset = int(method) - int(base);
        const int count = perInput == 0 ? kBusesPerInput : numberOfInputs * perInput;
        if (offset < 0 || offset >= count)
            continue;
        decoded.mFamily = family;
        decoded.mInput = UBYTE(perInput == 0 ? 0 : offset / perInput);
        decoded.mIndex = UBYTE(perInput == 0 ? offset : offset % perInput);
        return true;
    }
    return false;
}
