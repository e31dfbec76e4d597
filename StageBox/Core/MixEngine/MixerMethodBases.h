#pragma once

#include "KVNet/Core/KVTypes.h"

// The parameter families of a channel mixer. Per input: one method each. Per bus: 64 methods per
// input. The listens take 10 and the control group memberships 32 per input; the all-inputs
// switches take one method per bus.
enum eMixerFamily {
    MF_RAW_GAIN,
    MF_MAIN_GAIN,
    MF_MAIN_ON,
    MF_MAIN_MONO_ON,
    MF_MUTE,
    MF_IMAGE_CONTROL_1,
    MF_IMAGE_CONTROL_2,
    MF_LCR_MODE,
    MF_DIVERGENCE,
    MF_LFE_SEND,
    MF_NON_LFE_LEVEL,
    MF_PAFL_STATE,
    MF_GROUP_ON,
    MF_AUX_ON,
    MF_AUX_PRE,
    MF_AUX_GAIN,
    MF_AUX_PAN,
    MF_IN_DCA_GROUP,
    MF_MUTED_BY_DCA,
    MF_WEDGE,
    MF_IEM,
    MF_ALL_GROUP_ON,
    MF_ALL_AUX_ON,
    MF_ALL_AUX_PRE,
    MF_MATRIX_ON,
    MF_MATRIX_PRE,
    MF_MATRIX_GAIN,
    MF_MATRIX_PAN,
    MF_NUMBER_OF_FAMILIES,
};

// A method taken apart: its family, the input and the index within the input's block (the bus,
// listen bus or control group). The all-inputs switches carry the bus as the index.
struct sMixerMethod
{
    eMixerFamily mFamily = MF_RAW_GAIN;
    UBYTE mInput = 0;
    UBYTE mIndex = 0;
};

// The method number of the first parameter of each family; 0 for a family the mixer does not
// carry on its own parameters.
struct sMixerMethodBases
{
    static constexpr int kBusesPerInput = 64;
    static constexpr int kListensPerInput = 10;
    static constexpr int kControlGroupsPerInput = 32;

    UWORD mRawGain;
    UWORD mMainGain;
    UWORD mMainOn;
    UWORD mMainMonoOn;
    UWORD mMute;
    UWORD mImageControl1;
    UWORD mImageControl2;
    UWORD mLCRMode;
    UWORD mDivergence;
    UWORD mLFESend;
    UWORD mNonLFELevel;
    UWORD mPAFLState;
    UWORD mGroupOn;
    UWORD mAuxOn;
    UWORD mAuxPre;
    UWORD mAuxGain;
    UWORD mAuxPan;
    UWORD mInDCAGroup;
    UWORD mMutedByDCA;
    UWORD mWedge;
    UWORD mIEM;
    UWORD mAllGroupOn;
    UWORD mAllAuxOn;
    UWORD mAllAuxPre;
    UWORD mMatrixOn;
    UWORD mMatrixPre;
    UWORD mMatrixGain;
    UWORD mMatrixPan;

    // How many methods each input takes in the family; 0 for the all-inputs switches.
    static int MethodsPerInput(eMixerFamily family);
    UWORD Base(eMixerFamily family) const;
    // The method of the input's parameter at index (0 for the families of one per input).
    UWORD Method(eMixerFamily family, UBYTE input, UBYTE index) const;
    // False for a method outside every family the mixer carries, for its count of inputs.
    bool Decode(UWORD method, UBYTE numberOfInputs, sMixerMethod& decoded) const;
};
