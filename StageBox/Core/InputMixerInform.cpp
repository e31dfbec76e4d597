#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/InputMixer.h"
#include "StageBox/Core/InputToMatrixProxy.h"

// What the input mixer sends: its reports of changes the base made, the full refresh after a
// new configuration and the answer to a newly linked object.

namespace {

UWORD InputMixerPanIndex(UWORD position)
{
    return UWORD(position >> 8);
}

// A method of a family of count methods per input from base: the input and the index within
// the input's block, or false.
bool InputMixerDecode(UWORD method, UWORD base, int perInput, UBYTE& input, UBYTE& index)
{
    const int offset = int(method) - int(base);
    if (offset < 0 || offset >= cInputMixer::kNumberOfInputs * perInput)
        return false;
    input = UBYTE(offset / perInput);
    index = UBYTE(offset % perInput);
    return true;
}

} // namespace

void cInputMixer::SendParameterUWORDPair(UWORD method, UWORD first, UWORD second)
{
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    mMessage.SetLength(4);
    mMessage.SetDataBufferUWORD(first, 0);
    mMessage.SetDataBufferUWORD(second, 2);
    InformOtherObjects(mMessage);
}

void cInputMixer::MuteChanged(UBYTE input)
{
    if (IsInputValid(input))
        SendParameterUBYTE(UWORD(kMuteBase + input), BoolToUBYTE(GetInputMute(input)));
}

void cInputMixer::MutedByDCAChanged(UBYTE input, bool mutedByDCA)
{
    if (IsInputValid(input))
        SendParameterUBYTE(UWORD(kMutedByDCABase + input), BoolToUBYTE(mutedByDCA));
}

void cInputMixer::InformObjectsOfNewRawGain(UBYTE input, UBYTE bus)
{
    if (IsInputValid(input) && IsBusValid(bus))
        SendParameterUWORD(UWORD(kRawGainBase + input * kNumberOfMixes + bus), GainToUWORD(GetRawGain(input, bus)));
}

void cInputMixer::InformObjectsOfNewTotalGain(UBYTE input)
{
    if (IsInputValid(input))
        SendParameterUWORD(UWORD(kTotalMainGainBase + input), GainToUWORD(GetInputAttributes(input).mTotalMainGain));
}

void cInputMixer::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    mMatrixProxy->InformObjectsOfNewMatrixOnSetting(input, bus, on);
}

void cInputMixer::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool pre)
{
    mMatrixProxy->InformObjectsOfNewMatrixPreSetting(input, bus, pre);
}

void cInputMixer::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames)
{
    mMatrixProxy->InformObjectsOfNewMatrixGainSetting(input, bus, gain, frames);
}

void cInputMixer::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    mMatrixProxy->InformObjectsOfNewMatrixPanSetting(input, bus, pan, frames);
}

// Muted by DCA goes out here only while the input's own mute is off: the surface shows one mute
// state at a time.
void cInputMixer::InformObjectsOfNewSettings()
{
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input) {
        const sInputAttributes& a = GetInputAttributes(input);
        SendParameterUWORD(UWORD(kMainGainBase + input), GainToUWORD(a.mMainGain.current));
        SendParameterUBYTE(UWORD(kMainOnBase + input), BoolToUBYTE(a.mMainOn));
        SendParameterUBYTE(UWORD(kMainMonoOnBase + input), BoolToUBYTE(a.mMainMonoOn));
        SendParameterUBYTE(UWORD(kMuteBase + input), BoolToUBYTE(GetInputMute(input)));
        SendParameterUBYTE(UWORD(kMutedByDCABase + input), BoolToUBYTE(IsChannelMuted(input) && !a.mMute));
        SendParameterUWORD(UWORD(kImageControl1Base + input), InputMixerPanIndex(a.mImageControl1.current));
        SendParameterUWORD(UWORD(kImageControl2Base + input), InputMixerPanIndex(a.mImageControl2.current));
        SendParameterUBYTE(UWORD(kLCRModeBase + input), UBYTE(a.mLCRMode));
        SendParameterUWORD(UWORD(kDivergenceBase + input), InputMixerPanIndex(a.mDivergence));
        SendParameterUWORD(UWORD(kLFESendBase + input), GainToUWORD(a.mLFESend));
        SendParameterUWORD(UWORD(kNonLFELevelBase + input), GainToUWORD(a.mNonLFELevel));
        for (UBYTE paflBus = 0; paflBus < kMaximumNumberOfPAFLBuses; ++paflBus)
            SendParameterUBYTE(UWORD(kPAFLStateBase + input * kMaximumNumberOfPAFLBuses + paflBus), BoolToUBYTE(a.mPAFLOn[paflBus]));
        for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
            SendParameterUBYTE(UWORD(kGroupOnBase + input * kNumberOfMixes + mix), BoolToUBYTE(a.mGroupOn[mix]));
        for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
            const UWORD offset = UWORD(input * kNumberOfMixes + mix);
            SendParameterUBYTE(UWORD(kAuxOnBase + offset), BoolToUBYTE(a.mAuxOn[mix]));
            SendParameterUBYTE(UWORD(kAuxPreBase + offset), BoolToUBYTE(a.mAuxPre[mix]));
            SendParameterUWORD(UWORD(kAuxGainBase + offset), GainToUWORD(a.mAuxGain[mix].current));
            SendParameterUWORD(UWORD(kAuxPanBase + offset), InputMixerPanIndex(a.mAuxPan[mix].current));
        }
        for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca)
            SendParameterUBYTE(UWORD(kInDCAGroupBase + input * kNumberOfControlGroups + dca), BoolToUBYTE(a.mInDCAGroup[dca]));
        SendParameterUWORD(UWORD(kTotalMainGainBase + input), GainToUWORD(a.mTotalMainGain));
        // A stereo pair is shown on its left input.
        if (a.IsLeftLeg())
            ++input;
    }
}

void cInputMixer::SendToObject(UWORD connectionId, UWORD handle, UWORD method, UWORD length, UWORD value)
{
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    mMessage.SetLength(length);
    if (length == 1)
        mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    else
        mMessage.SetDataBufferUWORD(value, 0);
    SyscallSendMessage(mMessage);
}

void cInputMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    auto answer = [&](UWORD length, UWORD value) { SendToObject(connectionId, handle, destinationMethod, length, value); };
    UBYTE input = 0;
    UBYTE index = 0;
    if (InputMixerDecode(sourceMethod, kRawGainBase, kNumberOfMixes, input, index)) {
        answer(2, GainToUWORD(GetRawGain(input, index)));
        return;
    }
    if (InputMixerDecode(sourceMethod, kPAFLStateBase, kMaximumNumberOfPAFLBuses, input, index)) {
        answer(1, BoolToUBYTE(GetInputAttributes(input).mPAFLOn[index]));
        return;
    }
    if (InputMixerDecode(sourceMethod, kInDCAGroupBase, kNumberOfControlGroups, input, index)) {
        answer(1, BoolToUBYTE(GetInputAttributes(input).mInDCAGroup[index]));
        return;
    }
    for (UWORD base : {kGroupOnBase, kAuxOnBase, kAuxPreBase, kAuxGainBase, kAuxPanBase}) {
        if (!InputMixerDecode(sourceMethod, base, kNumberOfMixes, input, index))
            continue;
        const sInputAttributes& a = GetInputAttributes(input);
        switch (base) {
        case kGroupOnBase:
            answer(1, BoolToUBYTE(a.mGroupOn[index]));
            break;
        case kAuxOnBase:
            answer(1, BoolToUBYTE(a.mAuxOn[index]));
            break;
        case kAuxPreBase:
            answer(1, BoolToUBYTE(a.mAuxPre[index]));
            break;
        case kAuxGainBase:
            answer(2, GainToUWORD(a.mAuxGain[index].current));
            break;
        default:
            answer(2, InputMixerPanIndex(a.mAuxPan[index].current));
            break;
        }
        return;
    }
    static const UWORD kInputMixerPerInputBases[] = {kMainGainBase,      kMainOnBase,      kMainMonoOnBase, kMuteBase,
                                                     kImageControl1Base, kImageControl2Base, kLCRModeBase,  kDivergenceBase,
                                                     kLFESendBase,       kNonLFELevelBase, kMutedByDCABase, kWedgeBase,
                                                     kIEMBase,           kTotalMainGainBase};
    for (UWORD base : kInputMixerPerInputBases) {
        if (!InputMixerDecode(sourceMethod, base, 1, input, index))
            continue;
        const sInputAttributes& a = GetInputAttributes(input);
        switch (base) {
        case kMainGainBase:
            answer(2, GainToUWORD(a.mMainGain.current));
            break;
        case kMainOnBase:
            answer(1, BoolToUBYTE(a.mMainOn));
            break;
        case kMainMonoOnBase:
            answer(1, BoolToUBYTE(a.mMainMonoOn));
            break;
        case kMuteBase:
            answer(1, BoolToUBYTE(GetInputMute(input)));
            break;
        case kImageControl1Base:
            answer(2, InputMixerPanIndex(a.mImageControl1.current));
            break;
        case kImageControl2Base:
            answer(2, InputMixerPanIndex(a.mImageControl2.current));
            break;
        case kLCRModeBase:
            answer(1, UBYTE(a.mLCRMode));
            break;
        case kDivergenceBase:
            answer(2, InputMixerPanIndex(a.mDivergence));
            break;
        case kLFESendBase:
            answer(2, GainToUWORD(a.mLFESend));
            break;
        case kNonLFELevelBase:
            answer(2, GainToUWORD(a.mNonLFELevel));
            break;
        case kMutedByDCABase:
            answer(1, BoolToUBYTE(IsChannelMutedByDCA(input)));
            break;
        case kWedgeBase:
            answer(1, BoolToUBYTE(a.mWedgeOn));
            break;
        case kIEMBase:
            answer(1, BoolToUBYTE(a.mIEMOn));
            break;
        default:
            answer(2, GainToUWORD(a.mTotalMainGain));
            break;
        }
        return;
    }
    cMixer::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
