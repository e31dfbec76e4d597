#include "StageBox/Core/MixEngine/MixMixerParameterDecoder.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/MixEngine/MixMixer.h"

cMixMixerParameterDecoder::cMixMixerParameterDecoder(cMixMixer& mixer)
    : mMixer(mixer)
{
}

bool cMixMixerParameterDecoder::ReadGainMessage(const cKVNetMessage& message, GAIN& gain, UWORD& frames) const
{
    if (!CheckParameterPayloadLength(mMixer, message, 2))
        return false;
    if (message.GetLength() == 3) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X of \"%s\" refused: a gain with a fade time takes 4 bytes, not 3",
                      unsigned(message.mMethod), mMixer.GetName());
        return false;
    }
    gain = UWORDToGain(message.GetDataBufferUWORD(0));
    frames = message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : 0;
    return true;
}

// Two bytes: the position. Six bytes: position (ignored), target position, fade time.
bool cMixMixerParameterDecoder::ReadPositionMessage(const cKVNetMessage& message, UWORD& target, UWORD& frames) const
{
    if (!CheckParameterPayloadLength(mMixer, message, 2))
        return false;
    const UWORD length = message.GetLength();
    if (length > 2 && length < 6) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X of \"%s\" refused: a position with a fade time takes 6 bytes, not %d",
                      unsigned(message.mMethod), mMixer.GetName(), int(length));
        return false;
    }
    const UWORD position = message.GetDataBufferUWORD(length >= 6 ? 2 : 0);
    if (position > cPanLookup::kMaximumIndex) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X of \"%s\" refused: position %d is beyond %d", unsigned(message.mMethod),
                      mMixer.GetName(), int(position), int(cPanLookup::kMaximumIndex));
        return false;
    }
    target = PositionOfPanIndex(UBYTE(position));
    frames = length >= 6 ? message.GetDataBufferUWORD(4) : 0;
    return true;
}

template <typename tApply>
void cMixMixerParameterDecoder::ForEachGangMember(UBYTE mix, eGangAttribute attribute, tApply apply)
{
    if (mMixer.mGangs == nullptr || !mMixer.mGangs->IsMixInGang(mix))
        return;
    const UBYTE number = mMixer.mGangs->GetMixGangNumber(mix);
    const sChannelGang* gang = mMixer.mGangs->GetGang(number);
    if (gang == nullptr) {
        DebugErrTrace(TRACE_HERE, "Mix %d is in gang %d, which does not exist", int(mix), int(number));
        return;
    }
    const sChannelGang::sAttributes& attributes = gang->mAttributes;
    const bool tied = attribute == GA_FADER ? attributes.mFader
        : attribute == GA_MUTE              ? attributes.mMute
        : attribute == GA_PANS              ? attributes.mPans
                                            : attributes.mRouting;
    if (!tied)
        return;
    for (UBYTE member : gang->mMembers) {
        if (member == sChannelGang::kEmptyMember)
            continue;
        // A member the configuration does not have (255) is passed over: gangs keep their
        // members when a configuration shrinks.
        const UBYTE other = mMixer.mConfiguration.GetNumberOfMixChannel(gang->mChannelStripType, member);
        if (other == cMixMixer::kNoMix || other == mix)
            continue;
        if (!mMixer.IsMix(other)) {
            DebugErrTrace(TRACE_HERE, "Gang %d member %d is mix %d, beyond the last mix", int(number), int(member),
                          int(other));
            continue;
        }
        apply(other);
    }
}

// Every index below comes from the method's place within its range, so it stays inside its
// table (mix and destination 0..63, group 0..31, main channel 0..5, PAFL bus 0..9).
bool cMixMixerParameterDecoder::Handle(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < cMixMixer::kMixGain)
        return OnRawGainMessage(message);
    if (method < cMixMixer::kAuxOn) {
        const UBYTE mix = UBYTE((method - cMixMixer::kMixGain) % 64);
        switch ((method - cMixMixer::kMixGain) / 64) {
        case 0: return OnMixGainMessage(message, mix);
        case 1: return OnMixSwitchMessage(message, cMixMixer::kMixMute, mix);
        case 2: return OnMixSwitchMessage(message, cMixMixer::kMainOn, mix);
        case 3: return OnMixSwitchMessage(message, cMixMixer::kMainMonoOn, mix);
        case 4: return OnImageControlMessage(message, cMixMixer::kImageControl1, mix);
        case 5: return OnImageControlMessage(message, cMixMixer::kImageControl2, mix);
        case 6: return OnLCRModeMessage(message, mix);
        case 7: return OnDivergenceMessage(message, mix);
        case 8: return OnMainLevelMessage(message, cMixMixer::kLFESend, mix);
        default: return OnMainLevelMessage(message, cMixMixer::kNonLFELevel, mix);
        }
    }
    if (method < cMixMixer::kPAFLState) {
        const UWORD index = UWORD((method - cMixMixer::kAuxOn) % 4096);
        const UBYTE mix = UBYTE(index / 64);
        const UBYTE destination = UBYTE(index % 64);
        switch ((method - cMixMixer::kAuxOn) / 4096) {
        case 0: return OnSendSwitchMessage(message, cMixMixer::kAuxOn, mix, destination);
        case 1: return OnSendSwitchMessage(message, cMixMixer::kAuxPre, mix, destination);
        case 2: return OnSendGainMessage(message, cMixMixer::kAuxGain, mix, destination);
        case 3: return OnSendPanMessage(message, cMixMixer::kAuxPan, mix, destination);
        case 4: return OnSendSwitchMessage(message, cMixMixer::kMatrixOn, mix, destination);
        case 5: return OnSendSwitchMessage(message, cMixMixer::kMatrixPre, mix, destination);
        case 6: return OnSendGainMessage(message, cMixMixer::kMatrixGain, mix, destination);
        default: return OnSendPanMessage(message, cMixMixer::kMatrixPan, mix, destination);
        }
    }
    if (method < cMixMixer::kDCAAssign)
        return mMixer.OnPAFLStateMessage(message);
    if (method < cMixMixer::kMainPAFLLeftGain)
        return OnDCAAssignMessage(message, UBYTE((method - cMixMixer::kDCAAssign) / 64),
                                  UBYTE((method - cMixMixer::kDCAAssign) % 64));
    if (method < cMixMixer::kMainPAFLRightGain)
        return mMixer.OnMainPAFLGainMessage(message, false);
    if (method < cMixMixer::kMutedByDCA)
        return mMixer.OnMainPAFLGainMessage(message, true);
    if (method < cMixMixer::kWedgeOn) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X of \"%s\" is sent only and takes no value", unsigned(method),
                      mMixer.GetName());
        return false;
    }
    if (method < cMixMixer::kIEMOn)
        return OnMixSwitchMessage(message, cMixMixer::kWedgeOn, UBYTE(method - cMixMixer::kWedgeOn));
    if (method < cMixMixer::kAllAuxOn)
        return OnMixSwitchMessage(message, cMixMixer::kIEMOn, UBYTE(method - cMixMixer::kIEMOn));
    if (method < cMixMixer::kAllMatrixOn)
        return SetAllAuxOnSwitch(message, UBYTE(method - cMixMixer::kAllAuxOn));
    if (method < cMixMixer::kAllAuxPre)
        return SetAllMatrixOnSwitch(message, UBYTE(method - cMixMixer::kAllMatrixOn));
    if (method < cMixMixer::kAllMatrixPre)
        return SetAllAuxPreSwitch(message, UBYTE(method - cMixMixer::kAllAuxPre));
    if (method < cMixMixer::kOutputBalance)
        return SetAllMatrixPreSwitch(message, UBYTE(method - cMixMixer::kAllMatrixPre));
    return OnOutputBalanceMessage(message, UBYTE(method - cMixMixer::kOutputBalance));
}

bool cMixMixerParameterDecoder::OnRawGainMessage(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(mMixer, message, 2))
        return false;
    const UWORD index = UWORD(message.mMethod - cMixMixer::kRawGain);
    mMixer.SetRawGain(UBYTE(index % 64), UBYTE(index / 64), UWORDToGain(message.GetDataBufferUWORD(0)));
    return true;
}

bool cMixMixerParameterDecoder::OnMixGainMessage(const cKVNetMessage& message, UBYTE mix)
{
    GAIN gain = GAIN_OFF;
    UWORD frames = 0;
    if (!ReadGainMessage(message, gain, frames))
        return false;
    if (!mMixer.ApplyMixGain(mix, gain, frames, true))
        return true;
    ForEachGangMember(mix, GA_FADER, [&](UBYTE member) {
        if (mMixer.ApplyMixGain(member, gain, frames, true))
            mMixer.SendGainAndFrames(UWORD(cMixMixer::kMixGain + member), gain, frames);
    });
    if (mMixer.mMIDIManager != nullptr)
        mMixer.mMIDIManager->SendMixMainGain(mix, message.GetDataBufferUWORD(0));
    return true;
}

bool cMixMixerParameterDecoder::OnMixSwitchMessage(const cKVNetMessage& message, UWORD base, UBYTE mix)
{
    if (!CheckParameterPayloadLength(mMixer, message, 1))
        return false;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    switch (base) {
    case cMixMixer::kMixMute: {
        const bool mute = UBYTEToBool(byte);
        mMixer.ApplyMixMute(mix, mute, true);
        ForEachGangMember(mix, GA_MUTE, [&](UBYTE member) {
            mMixer.ApplyMixMute(member, mute, true);
            mMixer.SendUBYTE(UWORD(cMixMixer::kMixMute + member), BoolToUBYTE(mute));
        });
        if (mMixer.mMIDIManager != nullptr)
            mMixer.mMIDIManager->SendMixMute(mix, mute);
        return true;
    }
    case cMixMixer::kMainOn:
    case cMixMixer::kMainMonoOn: {
        const bool on = UBYTEToBool(byte);
        const bool mono = base == cMixMixer::kMainMonoOn;
        mMixer.ApplyMainOn(mix, on, mono, true);
        ForEachGangMember(mix, GA_ROUTING, [&](UBYTE member) {
            mMixer.ApplyMainOn(member, on, mono, true);
            mMixer.SendUBYTE(UWORD(base + member), BoolToUBYTE(on));
        });
        if (!mono && mMixer.mMIDIManager != nullptr)
            mMixer.mMIDIManager->SendMixMainOn(mix, on);
        return true;
    }
    default:
        // The monitor switches take any non-zero byte as on.
        mMixer.ApplyMonitorSwitch(mix, base == cMixMixer::kIEMOn, byte != 0);
        return true;
    }
}

bool cMixMixerParameterDecoder::OnImageControlMessage(const cKVNetMessage& message, UWORD base, UBYTE mix)
{
    UWORD target = 0;
    UWORD frames = 0;
    if (!ReadPositionMessage(message, target, frames))
        return false;
    const bool second = base == cMixMixer::kImageControl2;
    mMixer.ApplyImageControl(mix, second, target, frames);
    if (!second)
        mMixer.UpdateFollowPan(mix, mMixer.mAttributes[mix].mImageControl1, frames);
    if (frames != 0)
        return true;
    ForEachGangMember(mix, GA_PANS, [&](UBYTE member) {
        mMixer.ApplyImageControl(member, second, target, 0);
        if (!second)
            mMixer.UpdateFollowPan(member, mMixer.mAttributes[member].mImageControl1, 0);
        mMixer.SendUWORD(UWORD(base + member), PanIndexOf(target));
    });
    return true;
}

bool cMixMixerParameterDecoder::OnLCRModeMessage(const cKVNetMessage& message, UBYTE mix)
{
    if (!CheckParameterPayloadLength(mMixer, message, 1))
        return false;
    const UBYTE mode = message.GetDataBufferUBYTE(0);
    if (mode > LCR_MODE_LCR_PLUS) {
        DebugErrTrace(TRACE_HERE, "Unknown LCR mode %d for mix %d", int(mode), int(mix));
        return false;
    }
    mMixer.ApplyLCRMode(mix, eLCRMode(mode));
    return true;
}

bool cMixMixerParameterDecoder::OnDivergenceMessage(const cKVNetMessage& message, UBYTE mix)
{
    if (!CheckParameterPayloadLength(mMixer, message, 2))
        return false;
    const UWORD position = message.GetDataBufferUWORD(0);
    if (position > cPanLookup::kMaximumIndex) {
        DebugErrTrace(TRACE_HERE, "Divergence position %d of mix %d is beyond %d", int(position), int(mix),
                      int(cPanLookup::kMaximumIndex));
        return false;
    }
    mMixer.ApplyDivergence(mix, PositionOfPanIndex(UBYTE(position)));
    ForEachGangMember(mix, GA_PANS, [&](UBYTE member) {
        mMixer.ApplyDivergence(member, PositionOfPanIndex(UBYTE(position)));
        mMixer.SendUWORD(UWORD(cMixMixer::kDivergence + member), position);
    });
    return true;
}

bool cMixMixerParameterDecoder::OnMainLevelMessage(const cKVNetMessage& message, UWORD base, UBYTE mix)
{
    if (!CheckParameterPayloadLength(mMixer, message, 2))
        return false;
    const UWORD value = message.GetDataBufferUWORD(0);
    const bool nonLFE = base == cMixMixer::kNonLFELevel;
    mMixer.ApplyMainLevel(mix, nonLFE, UWORDToGain(value));
    ForEachGangMember(mix, GA_ROUTING, [&](UBYTE member) {
        mMixer.ApplyMainLevel(member, nonLFE, UWORDToGain(value));
        mMixer.SendUWORD(UWORD(base + member), value);
    });
    return true;
}

bool cMixMixerParameterDecoder::OnSendSwitchMessage(const cKVNetMessage& message, UWORD base, UBYTE mix,
                                                    UBYTE destination)
{
    if (!CheckParameterPayloadLength(mMixer, message, 1))
        return false;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const bool matrix = base == cMixMixer::kMatrixOn || base == cMixMixer::kMatrixPre;
    const bool pre = base == cMixMixer::kAuxPre || base == cMixMixer::kMatrixPre;
    mMixer.ApplySendSwitch(mix, destination, matrix, pre, value, true);
    ForEachGangMember(mix, GA_ROUTING, [&](UBYTE member) {
        mMixer.ApplySendSwitch(member, destination, matrix, pre, value, true);
        mMixer.SendUBYTE(UWORD(base + 64 * member + destination), BoolToUBYTE(value));
    });
    return true;
}

bool cMixMixerParameterDecoder::OnSendGainMessage(const cKVNetMessage& message, UWORD base, UBYTE mix,
                                                  UBYTE destination)
{
    GAIN gain = GAIN_OFF;
    UWORD frames = 0;
    if (!ReadGainMessage(message, gain, frames))
        return false;
    const bool matrix = base == cMixMixer::kMatrixGain;
    mMixer.ApplySendGain(mix, destination, matrix, gain, frames, true);
    ForEachGangMember(mix, GA_ROUTING, [&](UBYTE member) {
        mMixer.ApplySendGain(member, destination, matrix, gain, frames, true);
        mMixer.SendGainAndFrames(UWORD(base + 64 * member + destination), gain, frames);
    });
    if (mMixer.mMIDIManager != nullptr)
        mMixer.mMIDIManager->SendMixSendGain(mix, destination, message.GetDataBufferUWORD(0));
    return true;
}

bool cMixMixerParameterDecoder::IsSendPanFollowing(UBYTE mix, UBYTE destination) const
{
    return !mMixer.SuppressEditorLocalDependencies() && mMixer.IsMixNumberFollowPanOn(mix, destination);
}

bool cMixMixerParameterDecoder::OnSendPanMessage(const cKVNetMessage& message, UWORD base, UBYTE mix, UBYTE destination)
{
    UWORD target = 0;
    UWORD frames = 0;
    if (!ReadPositionMessage(message, target, frames))
        return false;
    const bool matrix = base == cMixMixer::kMatrixPan;
    if (IsSendPanFollowing(mix, destination)) {
        // The group's own pan drives this send: the sender is put back to where it is.
        const sMixAttributes& source = mMixer.mAttributes[mix];
        const sPanXFade& pan = matrix ? source.mMatrixPan[destination] : source.mAuxPan[destination];
        mMixer.SendUWORD(message.mMethod, PanIndexOf(pan.current));
        return false;
    }
    if (matrix)
        mMixer.SetMatrixPan(mMixer.mAttributes, mix, destination, target, frames);
    else
        mMixer.SetAuxPan(mMixer.mAttributes, mix, destination, target, frames);
    if (frames != 0)
        return true;
    ForEachGangMember(mix, GA_PANS, [&](UBYTE member) {
        if (matrix)
            mMixer.SetMatrixPan(mMixer.mAttributes, member, destination, target, 0);
        else
            mMixer.SetAuxPan(mMixer.mAttributes, member, destination, target, 0);
        mMixer.SendUWORD(UWORD(base + 64 * member + destination), PanIndexOf(target));
    });
    return true;
}

bool cMixMixerParameterDecoder::OnDCAAssignMessage(const cKVNetMessage& message, UBYTE group, UBYTE mix)
{
    if (!CheckParameterPayloadLength(mMixer, message, 1))
        return false;
    const bool assigned = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mMixer.ApplyDCAAssign(group, mix, assigned, true);
    ForEachGangMember(mix, GA_ROUTING, [&](UBYTE member) {
        mMixer.ApplyDCAAssign(group, member, assigned, true);
        mMixer.SendUBYTE(UWORD(cMixMixer::kDCAAssign + 64 * group + member), BoolToUBYTE(assigned));
    });
    if (mMixer.mMIDIManager != nullptr)
        mMixer.mMIDIManager->SendMixDCAGroupAssign(mix, group, assigned);
    return true;
}

bool cMixMixerParameterDecoder::SetAllAuxOnSwitch(const cKVNetMessage& message, UBYTE destination)
{
    return SetAllSendSwitches(message, false, false, destination);
}

bool cMixMixerParameterDecoder::SetAllMatrixOnSwitch(const cKVNetMessage& message, UBYTE destination)
{
    return SetAllSendSwitches(message, true, false, destination);
}

bool cMixMixerParameterDecoder::SetAllAuxPreSwitch(const cKVNetMessage& message, UBYTE destination)
{
    return SetAllSendSwitches(message, false, true, destination);
}

bool cMixMixerParameterDecoder::SetAllMatrixPreSwitch(const cKVNetMessage& message, UBYTE destination)
{
    return SetAllSendSwitches(message, true, true, destination);
}

bool cMixMixerParameterDecoder::SetAllSendSwitches(const cKVNetMessage& message, bool matrix, bool pre,
                                                   UBYTE destination)
{
    if (!CheckParameterPayloadLength(mMixer, message, 1))
        return false;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const UWORD parameter = matrix ? (pre ? cMixMixer::kMatrixPre : cMixMixer::kMatrixOn)
                                   : (pre ? cMixMixer::kAuxPre : cMixMixer::kAuxOn);
    const UBYTE end = matrix ? mMixer.mLayout.mFirstMonoMatrix : mMixer.mLayout.mFirstMonoAux;
    for (UBYTE source = 0; source < end; ++source) {
        const sMixAttributes& a = mMixer.mAttributes[source];
        const bool current =
            matrix ? (pre ? a.mMatrixPre : a.mMatrixOn)[destination] : (pre ? a.mAuxPre : a.mAuxOn)[destination];
        if (current == value)
            continue;
        mMixer.ApplySendSwitch(source, destination, matrix, pre, value, true);
        mMixer.SendUBYTE(UWORD(parameter + 64 * source + destination), BoolToUBYTE(value));
    }
    return true;
}

bool cMixMixerParameterDecoder::OnOutputBalanceMessage(const cKVNetMessage& message, UBYTE mix)
{
    if (!CheckParameterPayloadLength(mMixer, message, 2))
        return false;
    const UBYTE position = UBYTE(message.GetDataBufferUWORD(0) & 0xFF);
    if (position > cPanLookup::kMaximumIndex) {
        DebugErrTrace(TRACE_HERE, "Output balance %d of mix %d is beyond %d", int(position), int(mix),
                      int(cPanLookup::kMaximumIndex));
        return false;
    }
    mMixer.ApplyOutputBalance(mMixer.mAttributes, mix, position);
    return true;
}
