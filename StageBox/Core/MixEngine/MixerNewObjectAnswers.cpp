#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/Mixer.h"

// The current value of a parameter, for an object newly linked to it.

namespace {

UWORD MixerNewObjectPanIndex(UWORD position)
{
    return UWORD(position >> 8);
}

} // namespace

void cMixer::SendToObject(UWORD connectionId, UWORD handle, UWORD method, UWORD length, UWORD value)
{
    AddressMessageTo(connectionId, handle, method);
    mMessage.SetLength(length);
    if (length == 1)
        mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    else
        mMessage.SetDataBufferUWORD(value, 0);
    SyscallSendMessage(mMessage);
}

bool cMixer::AnswerNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    sMixerMethod method;
    if (!mMethodBases.Decode(sourceMethod, mNumberOfInputs, method))
        return false;
    auto answer = [&](UWORD length, UWORD value) { SendToObject(connectionId, handle, destinationMethod, length, value); };
    const UBYTE input = method.mInput;
    const UBYTE index = method.mIndex;
    const sInputAttributes& a = GetInputAttributes(input);
    switch (method.mFamily) {
    case MF_RAW_GAIN:
        answer(2, GainToUWORD(GetRawGain(input, index)));
        return true;
    case MF_MAIN_GAIN:
        answer(2, GainToUWORD(a.mMainGain.current));
        return true;
    case MF_MAIN_ON:
        answer(1, BoolToUBYTE(a.mMainOn));
        return true;
    case MF_MAIN_MONO_ON:
        answer(1, BoolToUBYTE(a.mMainMonoOn));
        return true;
    case MF_MUTE:
        answer(1, BoolToUBYTE(GetInputMute(input)));
        return true;
    case MF_IMAGE_CONTROL_1:
        answer(2, MixerNewObjectPanIndex(a.mImageControl1.current));
        return true;
    case MF_IMAGE_CONTROL_2:
        answer(2, MixerNewObjectPanIndex(a.mImageControl2.current));
        return true;
    case MF_LCR_MODE:
        answer(1, UBYTE(a.mLCRMode));
        return true;
    case MF_DIVERGENCE:
        answer(2, MixerNewObjectPanIndex(a.mDivergence));
        return true;
    case MF_LFE_SEND:
        answer(2, GainToUWORD(a.mLFESend));
        return true;
    case MF_NON_LFE_LEVEL:
        answer(2, GainToUWORD(a.mNonLFELevel));
        return true;
    case MF_PAFL_STATE:
        answer(1, BoolToUBYTE(a.mPAFLOn[index]));
        return true;
    case MF_GROUP_ON:
        answer(1, BoolToUBYTE(a.mGroupOn[index]));
        return true;
    case MF_AUX_ON:
        answer(1, BoolToUBYTE(a.mAuxOn[index]));
        return true;
    case MF_AUX_PRE:
        answer(1, BoolToUBYTE(a.mAuxPre[index]));
        return true;
    case MF_AUX_GAIN:
        answer(2, GainToUWORD(a.mAuxGain[index].current));
        return true;
    case MF_AUX_PAN:
        answer(2, MixerNewObjectPanIndex(a.mAuxPan[index].current));
        return true;
    case MF_IN_DCA_GROUP:
        answer(1, BoolToUBYTE(a.mInDCAGroup[index]));
        return true;
    case MF_MUTED_BY_DCA:
        answer(1, BoolToUBYTE(IsChannelMutedByDCA(input)));
        return true;
    case MF_WEDGE:
        answer(1, BoolToUBYTE(a.mWedgeOn));
        return true;
    case MF_IEM:
        answer(1, BoolToUBYTE(a.mIEMOn));
        return true;
    case MF_MATRIX_ON:
        answer(1, BoolToUBYTE(a.mMatrixOn[index]));
        return true;
    case MF_MATRIX_PRE:
        answer(1, BoolToUBYTE(a.mMatrixPre[index]));
        return true;
    case MF_MATRIX_GAIN:
        answer(2, GainToUWORD(a.mMatrixGain[index].current));
        return true;
    case MF_MATRIX_PAN:
        answer(2, MixerNewObjectPanIndex(a.mMatrixPan[index].current));
        return true;
    default:
        // The all-inputs switches hold no value of their own.
        return false;
    }
}
