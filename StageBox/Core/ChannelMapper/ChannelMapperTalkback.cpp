#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperListener.h"

namespace {

constexpr UBYTE kChangeoverTicks = 4;
const sAudioSource kTalkbackSignal = {SOURCE_MONITOR_DSP, 8};
const sAudioSource kSignalGeneratorSignal = {SOURCE_MONITOR_DSP, 9};

} // namespace

void cChannelMapper::InitialiseTalkbackState()
{
    mTalkSwitch[0] = false;
    mTalkSwitch[1] = false;
    mTalkActive = false;
    for (UBYTE n = 0; n < NUMBER_OF_PATCH_MIX_NUMBERS; ++n) {
        mChangeoverState[n] = CHANGEOVER_MUTING;
        mChangeoverCounter[n] = kChangeoverTicks;
    }
    mChangeoverPending = true;
    WakeForTicks();
}

bool cChannelMapper::IsMixNumberValid(UBYTE mixNumber) const
{
    if (mixNumber < NUMBER_OF_PATCH_MIX_NUMBERS)
        return true;
    DebugErrTrace(TRACE_HERE, "Mix number %d out of range", int(mixNumber));
    return false;
}

// Talkback commands and assigns; false for every other method.
bool cChannelMapper::HandleTalkbackMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kTalkbackAssignClearMethod) {
        TalkbackAssignClear();
        return true;
    }
    if (method == kTalkbackResetMethod) {
        TalkbackReset();
        return true;
    }
    const bool assign = method >= kTalkbackAssignBaseMethod && method < kTalkbackAssignBaseMethod + NUMBER_OF_PATCH_MIX_NUMBERS;
    const bool generator = method >= kSignalGeneratorAssignBaseMethod
        && method < kSignalGeneratorAssignBaseMethod + NUMBER_OF_PATCH_MIX_NUMBERS;
    const bool talk = method == kTalkSwitch1Method || method == kTalkSwitch2Method;
    if (!assign && !generator && !talk)
        return false;
    if (!CheckParameterPayloadLength(*this, message, 1))
        return true;
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    bool stored = on;
    if (assign) {
        const UBYTE mix = UBYTE(method - kTalkbackAssignBaseMethod);
        SetTalkbackAssignState(mix, on);
        stored = mTalkbackAssigns[mix];
    } else if (generator) {
        const UBYTE mix = UBYTE(method - kSignalGeneratorAssignBaseMethod);
        SetSignalGeneratorAssignState(mix, on);
        stored = mSignalGeneratorAssigns[mix];
    } else {
        TalkbackTalkChanged(UBYTE(method - kTalkSwitch1Method), on);
    }
    // The right side of a stereo pair refuses its own assign: the links learn what it keeps.
    if (stored == on && message.GetDataBufferUBYTE(0) <= 1)
        InformOtherObjects(message);
    else
        AnnounceByte(method, BoolToUBYTE(stored));
    return true;
}

void cChannelMapper::StartChangeover(UBYTE mixNumber)
{
    mChangeoverState[mixNumber] = CHANGEOVER_MUTING;
    mChangeoverCounter[mixNumber] = kChangeoverTicks;
    mChangeoverPending = true;
    WakeForTicks();
}

void cChannelMapper::ResetExternalInput(UBYTE mixNumber)
{
    if (IsMixNumberValid(mixNumber))
        StartChangeover(mixNumber);
}

void cChannelMapper::SlateTalkback(UBYTE mixNumber)
{
    if (IsMixNumberValid(mixNumber))
        StartChangeover(mixNumber);
}

void cChannelMapper::ClearTalkback(UBYTE mixNumber)
{
    if (!IsMixNumberValid(mixNumber))
        return;
    if (mSignalGeneratorAssigns[mixNumber] && mTalkActive && mTalkbackAssigns[mixNumber])
        return;
    StartChangeover(mixNumber);
}

void cChannelMapper::SlateSignalGenerator(UBYTE mixNumber)
{
    if (!IsMixNumberValid(mixNumber) || (mTalkActive && mTalkbackAssigns[mixNumber]))
        return;
    StartChangeover(mixNumber);
}

void cChannelMapper::ClearSignalGenerator(UBYTE mixNumber)
{
    SlateSignalGenerator(mixNumber);
}

void cChannelMapper::SetTalkbackAssignState(UBYTE mixNumber, bool on)
{
    if (!IsMixNumberValid(mixNumber))
        return;
    // A stereo pair is assigned through its left side. The side is asked of the configuration,
    // not read from the parity of the mix number: an odd count of mono mixes before a pair puts
    // its left side on an odd number, and parity would then assign the wrong pair or none.
    const bool stereo = mMixerConfiguration.IsMixChannelStereo(mixNumber);
    if (stereo && !mMixerConfiguration.IsMixChannelStereoLHS(mixNumber))
        return;
    const bool pair = stereo && mixNumber + 1 < NUMBER_OF_PATCH_MIX_NUMBERS;
    mTalkbackAssigns[mixNumber] = on;
    StartChangeover(mixNumber);
    if (pair) {
        mTalkbackAssigns[mixNumber + 1] = on;
        AnnounceByte(UWORD(kTalkbackAssignBaseMethod + mixNumber + 1), BoolToUBYTE(on));
        StartChangeover(UBYTE(mixNumber + 1));
    }
    SendTalkbackActive();
}

void cChannelMapper::SetSignalGeneratorAssignState(UBYTE mixNumber, bool on)
{
    if (!IsMixNumberValid(mixNumber))
        return;
    // A stereo pair is assigned through its left side. The side is asked of the configuration,
    // not read from the parity of the mix number: an odd count of mono mixes before a pair puts
    // its left side on an odd number, and parity would then assign the wrong pair or none.
    const bool stereo = mMixerConfiguration.IsMixChannelStereo(mixNumber);
    if (stereo && !mMixerConfiguration.IsMixChannelStereoLHS(mixNumber))
        return;
    const bool pair = stereo && mixNumber + 1 < NUMBER_OF_PATCH_MIX_NUMBERS;
    mSignalGeneratorAssigns[mixNumber] = on;
    if (pair) {
        mSignalGeneratorAssigns[mixNumber + 1] = on;
        AnnounceByte(UWORD(kSignalGeneratorAssignBaseMethod + mixNumber + 1), BoolToUBYTE(on));
    }
    for (UBYTE n = mixNumber; n <= (pair ? mixNumber + 1 : mixNumber); ++n) {
        if (on)
            SlateSignalGenerator(n);
        else
            ClearSignalGenerator(n);
    }
}

void cChannelMapper::TalkbackAssignClear()
{
    for (UBYTE n = 0; n < NUMBER_OF_PATCH_MIX_NUMBERS; ++n) {
        mTalkbackAssigns[n] = false;
        ResetExternalInput(n);
    }
    SendTalkbackActive();
}

void cChannelMapper::TalkbackReset()
{
    for (UBYTE n = 0; n < NUMBER_OF_PATCH_MIX_NUMBERS; ++n) {
        if (!mTalkbackAssigns[n])
            continue;
        SetTalkbackAssignState(n, false);
        AnnounceByte(UWORD(kTalkbackAssignBaseMethod + n), 0);
    }
}

void cChannelMapper::TalkbackTalkChanged(UBYTE switchNumber, bool on)
{
    if (switchNumber > 1) {
        DebugErrTrace(TRACE_HERE, "Talk switch %d out of range", int(switchNumber));
        return;
    }
    mTalkSwitch[switchNumber] = on;
    const bool active = mTalkSwitch[0] || mTalkSwitch[1];
    if (active == mTalkActive)
        return;
    mTalkActive = active;
    for (UBYTE n = 0; n < NUMBER_OF_PATCH_MIX_NUMBERS; ++n)
        if (mTalkbackAssigns[n])
            SlateTalkback(n);
    SendTalkbackActive();
}

bool cChannelMapper::GetTalkbackActive() const
{
    if (!mTalkActive)
        return false;
    for (UBYTE n = 0; n < NUMBER_OF_PATCH_MIX_NUMBERS; ++n)
        if (mTalkbackAssigns[n])
            return true;
    return false;
}

void cChannelMapper::SendTalkbackActive()
{
    AnnounceByte(kTalkbackActiveMethod, BoolToUBYTE(GetTalkbackActive()));
}

bool cChannelMapper::GetTalkbackAssign(UBYTE mixNumber) const
{
    return IsMixNumberValid(mixNumber) && mTalkbackAssigns[mixNumber];
}

bool cChannelMapper::GetSignalGeneratorAssign(UBYTE mixNumber) const
{
    return IsMixNumberValid(mixNumber) && mSignalGeneratorAssigns[mixNumber];
}

// Mutes on the first tick, switches the source on the fourth and unmutes on the fifth.
// Rests between changeovers; each start wakes it.
void cChannelMapper::ActionTick()
{
    if (!mChangeoverPending) {
        RestFromTicks();
        return;
    }
    mChangeoverPending = false;
    for (UBYTE n = 0; n < NUMBER_OF_PATCH_MIX_NUMBERS; ++n) {
        switch (mChangeoverState[n]) {
        case CHANGEOVER_MUTING:
            if (mChangeoverCounter[n] == kChangeoverTicks && mAudioCore != nullptr)
                mAudioCore->MuteExternalInput(n, kExternalInputChangeoverGain);
            --mChangeoverCounter[n];
            if (mChangeoverCounter[n] == 0) {
                mChangeoverCounter[n] = kChangeoverTicks;
                mChangeoverState[n] = CHANGEOVER_UNMUTING;
                ChangeExternalInputSource(n);
            }
            mChangeoverPending = true;
            break;
        case CHANGEOVER_UNMUTING:
            --mChangeoverCounter[n];
            if (mChangeoverCounter[n] != 0) {
                mChangeoverState[n] = CHANGEOVER_IDLE;
                if (mAudioCore != nullptr)
                    mAudioCore->UnMuteExternalInput(n);
            }
            mChangeoverPending = true;
            break;
        default:
            break;
        }
    }
}

bool cChannelMapper::IsExternalInputHeld(UBYTE mixNumber) const
{
    if (!IsMixNumberValid(mixNumber))
        return false;
    return (mTalkActive && mTalkbackAssigns[mixNumber]) || mSignalGeneratorAssigns[mixNumber];
}

sAudioSource cChannelMapper::ExternalInputSource(UBYTE mixNumber, UBYTE& offset) const
{
    offset = 0;
    if (mTalkActive && mTalkbackAssigns[mixNumber])
        return kTalkbackSignal;
    if (mSignalGeneratorAssigns[mixNumber])
        return kSignalGeneratorSignal;
    const sAudioSource source = GetExternalAudioSourceFromMixNumber(mixNumber);
    // A main has an entry of its own per side; a stereo bus shares one entry. The right side
    // is asked of the configuration, as in the assigns above, since a pair may start on an odd
    // mix number.
    const bool rightOfBus = mMixerConfiguration.IsMixChannelStereo(mixNumber)
        && !mMixerConfiguration.IsMixChannelStereoLHS(mixNumber)
        && mMixerConfiguration.GetChannelStripTypeFromMixNumber(mixNumber) != CST_MAIN;
    if (rightOfBus && !IsMonoBusSource(source.mSourceType))
        offset = 1;
    return source;
}

void cChannelMapper::ChangeExternalInputSource(UBYTE mixNumber)
{
    if (!IsMixNumberValid(mixNumber))
        return;
    UBYTE offset = 0;
    const sAudioSource source = ExternalInputSource(mixNumber, offset);
    ConfigurePatchBay(source, UWORD(GetChannelMapIndex(MIX_PROCESSOR_PORT) + MIX_PROCESSOR_EXTERNAL_INPUT_ENTRY + mixNumber),
                      offset, false);
}
