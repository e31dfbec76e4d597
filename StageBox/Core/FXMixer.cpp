#include "StageBox/Core/FXMixer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/DCALevelsAndMutes.h"
#include "StageBox/Core/FXMixerDriver.h"
#include "StageBox/Core/FollowPanSettings.h"
#include "StageBox/Core/MixerMessageReading.h"
#include "StageBox/Core/StageBoxMIDIManager.h"

namespace {

// The per-leg families from the main fader to the non-LFE level lie one after the other, 32
// methods each.
constexpr int kFXMixerPerLegFamilyLength = 0x20;
constexpr int kFXMixerPAFLStride = 10;

int FXMixerFamilyIndex(UWORD method, UWORD base, int count)
{
    const int index = int(method) - int(base);
    return (index >= 0 && index < count) ? index : -1;
}

UWORD FXMixerPanIndex(UWORD position)
{
    return UWORD(position >> 8);
}

UBYTE FXMixerReturnOf(UBYTE leg)
{
    return UBYTE(leg / 2);
}

} // namespace

cFXMixer::cFXMixer(cNonVolatileStorageManager& storage, cFXMixerDriver* driver,
                   const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutes* dcaLevelsAndMutes,
                   const cStageBoxSceneSafesOrRecallFilter& recallFilter, const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                   cFollowPanSettings* followPanSettings)
    : cMixer("FX Return Mixer", kNumberOfParameters, storage, kNumberOfLegs, driver, mixerConfiguration, dcaLevelsAndMutes,
             recallFilter, updateFilter, followPanSettings)
    , mMIDIManager(nullptr)
{
    if (dcaLevelsAndMutes != nullptr)
        dcaLevelsAndMutes->SetFXReturnMixer(this);
    if (followPanSettings != nullptr)
        followPanSettings->RegisterListener(this);
    ConfigureInputStereoStatus();
    // The stored crosspoints are all off when the mixer is built, so each one that calculates to
    // something else reaches the driver and the links once.
    for (UBYTE leg = 0; leg < kNumberOfLegs; ++leg) {
        const GAIN total = CalculateTotalMainGain(leg);
        for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus)
            SetRawGainAndInform(leg, bus, CalculateGain(leg, bus, total));
    }
}

cFXMixer::~cFXMixer()
{
    Unregister();
}

void cFXMixer::SyncFollowPans(UWORD frames)
{
    cMixer::SyncFollowPans(frames, kNumberOfLegs);
}

void cFXMixer::ConfigureInputStereoStatus()
{
    sInputAttributes* attributes = GetAttributes();
    for (UBYTE leg = 0; leg < GetNumberOfInputs(); ++leg) {
        sInputAttributes& a = attributes[leg];
        if (a.mStereo)
            continue;
        a.Reset(GetMixerConfiguration().mMainMixMode);
        a.mMainGainLeft = 0;
        a.mMainGainRight = 0;
        a.mMainGainCentre = GAIN_OFF;
        a.mGroupGainLeft = 0;
        a.mGroupGainRight = 0;
        for (int bus = 0; bus < kNumberOfMixes; ++bus) {
            a.mAuxPanGainLeft[bus] = 0;
            a.mAuxPanGainRight[bus] = 0;
            a.mMatrixPanGainLeft[bus] = 0;
            a.mMatrixPanGainRight[bus] = 0;
        }
        a.mLCRMode = LCR_MODE_LR;
        a.mStereo = true;
        a.mLeftOfPair = leg % 2 == 0;
    }
    // A reset record carries the image gains of the stereo mains; in 5.1 they are worked out from
    // the image settings, so that a fresh return sounds where its controls say.
    if (GetMixerConfiguration().mMainMixMode == MAIN_MIX_MODE_5_1) {
        for (UBYTE leg = 0; leg < GetNumberOfInputs(); ++leg)
            Calculate5P1Surround(attributes, leg);
    }
}

const sInputSceneSafeRecallFilterBase& cFXMixer::GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                                                            UBYTE leg) const
{
    static const sInputSceneSafeRecallFilterBase kFXMixerNoFilter;
    if (leg >= cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs) {
        DebugErrTrace(TRACE_HERE, "No scene safes for FX return leg %d", int(leg));
        return kFXMixerNoFilter;
    }
    return filter.mFXReturn[leg];
}

// --- Messages ----------------------------------------------------------------------------------

void cFXMixer::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(GetAttributes(), message, false, true, 0);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(GetAttributes(), message, false, false, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(GetAttributes(), message);
        return;
    default:
        break;
    }
    if (DispatchPerLeg(message) || DispatchPerBus(message))
        return;
    cMixer::EntrypointMessage(message);
}

bool cFXMixer::DispatchPerLeg(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    int index = FXMixerFamilyIndex(method, kMainGainBase, kPAFLStateBase - kMainGainBase);
    if (index >= 0) {
        const UWORD base = UWORD(kMainGainBase + (index / kFXMixerPerLegFamilyLength) * kFXMixerPerLegFamilyLength);
        const UBYTE leg = UBYTE(index % kFXMixerPerLegFamilyLength);
        if (!IsInputValid(leg))
            return true;
        switch (base) {
        case kMainGainBase:
            HandleMainGain(message, leg);
            break;
        case kMainOnBase:
        case kMainMonoOnBase:
            HandleSwitch(message, base, leg);
            break;
        case kMuteBase:
            HandleMute(message, leg);
            break;
        case kImageControl1Base:
        case kImageControl2Base:
            HandleImageControl(message, base, leg);
            break;
        case kLCRModeBase:
            HandleLCRMode(message, leg);
            break;
        case kDivergenceBase:
            HandleDivergence(message, leg);
            break;
        default:
            HandleLFELevel(message, base, leg);
            break;
        }
        return true;
    }
    for (UWORD base : {kWedgeBase, kIEMBase}) {
        index = FXMixerFamilyIndex(method, base, kNumberOfLegs);
        if (index >= 0) {
            if (IsInputValid(UBYTE(index)))
                HandleSwitch(message, base, UBYTE(index));
            return true;
        }
    }
    return false;
}

bool cFXMixer::DispatchPerBus(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    for (UWORD base : {kRawGainBase, kGroupOnBase, kAuxOnBase, kAuxPreBase, kAuxGainBase, kAuxPanBase, kMatrixOnBase,
                       kMatrixPreBase, kMatrixGainBase, kMatrixPanBase}) {
        const int index = FXMixerFamilyIndex(method, base, kNumberOfLegs * kNumberOfMixes);
        if (index < 0)
            continue;
        const UBYTE leg = UBYTE(index / kNumberOfMixes);
        const UBYTE bus = UBYTE(index % kNumberOfMixes);
        if (IsInputValid(leg) && IsBusValid(bus))
            HandlePerBus(message, base, leg, bus);
        return true;
    }
    int index = FXMixerFamilyIndex(method, kPAFLStateBase, kNumberOfLegs * kFXMixerPAFLStride);
    if (index >= 0) {
        const UBYTE leg = UBYTE(index / kFXMixerPAFLStride);
        const UBYTE paflBus = UBYTE(index % kFXMixerPAFLStride);
        bool on = false;
        if (IsInputValid(leg) && IsPAFLBusValid(paflBus) && ReadMixerSwitchMessage(*this, message, on)) {
            SetPAFLState(leg, paflBus, on);
            InformOtherObjects(message);
        }
        return true;
    }
    index = FXMixerFamilyIndex(method, kInDCAGroupBase, kNumberOfLegs * kNumberOfControlGroups);
    if (index >= 0) {
        const UBYTE leg = UBYTE(index / kNumberOfControlGroups);
        const UBYTE dca = UBYTE(index % kNumberOfControlGroups);
        if (IsInputValid(leg) && IsControlGroupValid(dca))
            HandleDCAGroupSwitch(message, leg, dca);
        return true;
    }
    for (UWORD base : {kAllGroupOnBase, kAllAuxOnBase, kAllAuxPreBase}) {
        index = FXMixerFamilyIndex(method, base, kNumberOfMixes);
        if (index >= 0) {
            if (IsBusValid(UBYTE(index)))
                HandleAllLegsSwitch(message, base, UBYTE(index));
            return true;
        }
    }
    return false;
}

void cFXMixer::HandleMainGain(cKVNetMessage& message, UBYTE leg)
{
    sMixerGainMessage gain;
    if (!ReadMixerGainMessage(*this, message, gain))
        return;
    SetMainGain(leg, gain.mGain, gain.mFrames);
    if (mMIDIManager != nullptr)
        mMIDIManager->SendFXReturnGain(FXMixerReturnOf(leg), gain.mValue);
    InformOtherObjects(message);
}

void cFXMixer::HandleSwitch(cKVNetMessage& message, UWORD base, UBYTE leg)
{
    bool on = false;
    if (!ReadMixerSwitchMessage(*this, message, on))
        return;
    switch (base) {
    case kMainOnBase:
        SetMainOnSwitch(leg, on);
        if (mMIDIManager != nullptr)
            mMIDIManager->SendFXReturnMainOn(FXMixerReturnOf(leg), on);
        break;
    case kMainMonoOnBase:
        SetMainMonoOnSwitch(leg, on);
        break;
    case kWedgeBase:
        SetWedgeOnSwitch(leg, on);
        break;
    default:
        SetIEMOnSwitch(leg, on);
        break;
    }
    InformOtherObjects(message);
}

// Any byte other than 0 mutes. A mute that changes is also sent as this object's own change.
void cFXMixer::HandleMute(cKVNetMessage& message, UBYTE leg)
{
    UBYTE received = 0;
    if (!ReadMixerByteMessage(*this, message, received))
        return;
    const bool mute = received != 0;
    const bool before = GetInputMute(leg);
    SetMainMute(leg, mute);
    if (GetInputMute(leg) != before)
        MuteChanged(leg);
    if (mMIDIManager != nullptr)
        mMIDIManager->SendFXReturnMute(FXMixerReturnOf(leg), mute);
    InformOtherObjects(message);
}

void cFXMixer::HandleImageControl(cKVNetMessage& message, UWORD base, UBYTE leg)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanMessage(*this, message, pan))
        return;
    sInputAttributes* attributes = GetAttributes();
    if (base == kImageControl1Base) {
        SetImageControl1(attributes, leg, pan.mPosition, pan.mFrames);
        SetThisInputsGains(leg);
        UpdateFollowPan(leg, attributes[leg].mImageControl1, pan.mFrames);
    } else {
        SetImageControl2(attributes, leg, pan.mPosition, pan.mFrames);
        SetThisInputsGains(leg);
    }
    InformOtherObjects(message);
}

// The mode byte is taken as it comes: a mode the image laws do not know pans as LR.
void cFXMixer::HandleLCRMode(cKVNetMessage& message, UBYTE leg)
{
    UBYTE mode = 0;
    if (!ReadMixerByteMessage(*this, message, mode))
        return;
    SetLCRMode(GetAttributes(), leg, eLCRMode(mode));
    SetThisInputsGains(leg);
    InformOtherObjects(message);
}

void cFXMixer::HandleDivergence(cKVNetMessage& message, UBYTE leg)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanIndexMessage(*this, message, pan))
        return;
    SetMainDivergence(GetAttributes(), leg, pan.mPosition, true);
    SetThisInputsGains(leg);
    InformOtherObjects(message);
}

void cFXMixer::HandleLFELevel(cKVNetMessage& message, UWORD base, UBYTE leg)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    if (base == kLFESendBase)
        SetMainLFESend(leg, gain);
    else
        SetMainNonLFELevel(leg, gain);
    InformOtherObjects(message);
}

void cFXMixer::HandlePerBus(cKVNetMessage& message, UWORD base, UBYTE leg, UBYTE bus)
{
    switch (base) {
    case kRawGainBase:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        SetRawGain(leg, bus, UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
        return;
    case kAuxGainBase:
    case kMatrixGainBase:
        HandleSendGain(message, base, leg, bus);
        return;
    case kAuxPanBase:
    case kMatrixPanBase:
        HandleSendPan(message, base, leg, bus);
        return;
    default:
        break;
    }
    bool on = false;
    if (!ReadMixerSwitchMessage(*this, message, on))
        return;
    switch (base) {
    case kGroupOnBase:
        SetGroupSwitch(leg, bus, on);
        break;
    case kAuxOnBase:
        SetAuxOnSwitch(leg, bus, on);
        break;
    case kAuxPreBase:
        SetAuxPreSwitch(leg, bus, on);
        break;
    case kMatrixOnBase:
        SetMatrixOnSwitch(leg, bus, on);
        break;
    default:
        SetMatrixPreSwitch(leg, bus, on);
        break;
    }
    InformOtherObjects(message);
}

void cFXMixer::HandleSendGain(cKVNetMessage& message, UWORD base, UBYTE leg, UBYTE bus)
{
    sMixerGainMessage gain;
    if (!ReadMixerGainMessage(*this, message, gain))
        return;
    if (base == kAuxGainBase) {
        SetAuxGain(leg, bus, gain.mGain, gain.mFrames);
        if (mMIDIManager != nullptr)
            mMIDIManager->SendFXReturnSendGain(FXMixerReturnOf(leg), bus, gain.mValue);
    } else {
        SetMatrixGain(leg, bus, gain.mGain, gain.mFrames);
    }
    InformOtherObjects(message);
}

// While the bus follows the return's pan the send's pan cannot be set: the current pan goes back
// out, so the sender's control snaps back, and the message goes no further.
void cFXMixer::HandleSendPan(cKVNetMessage& message, UWORD base, UBYTE leg, UBYTE bus)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanMessage(*this, message, pan))
        return;
    sInputAttributes* attributes = GetAttributes();
    const bool aux = base == kAuxPanBase;
    if (!SuppressEditorLocalDependencies() && IsMixNumberFollowPanOn(bus)) {
        if (aux)
            InformObjectsOfNewAuxPanSetting(leg, bus, attributes[leg].mAuxPan[bus], 0);
        else
            InformObjectsOfNewMatrixPanSetting(leg, bus, attributes[leg].mMatrixPan[bus], 0);
        return;
    }
    if (aux)
        SetAuxPan(attributes, leg, bus, pan.mPosition, pan.mFrames, false);
    else
        SetMatrixPan(attributes, leg, bus, pan.mPosition, pan.mFrames, false);
    InformOtherObjects(message);
}

void cFXMixer::HandleDCAGroupSwitch(cKVNetMessage& message, UBYTE leg, UBYTE dca)
{
    bool assigned = false;
    if (!ReadMixerSwitchMessage(*this, message, assigned))
        return;
    SetDCAGroupAssign(dca, leg, assigned);
    if (mMIDIManager != nullptr)
        mMIDIManager->SendFXReturnDCAGroupAssign(FXMixerReturnOf(leg), dca, assigned);
    InformOtherObjects(message);
}

void cFXMixer::HandleAllLegsSwitch(cKVNetMessage& message, UWORD base, UBYTE bus)
{
    bool on = false;
    if (!ReadMixerSwitchMessage(*this, message, on))
        return;
    const sInputAttributes* attributes = GetAttributes();
    for (UBYTE leg = 0; leg < kNumberOfLegs; ++leg) {
        const UWORD offset = UWORD(leg * kNumberOfMixes + bus);
        if (base == kAllGroupOnBase) {
            if (attributes[leg].mGroupOn[bus] == on)
                continue;
            SetGroupSwitch(leg, bus, on);
            SendParameterUBYTE(UWORD(kGroupOnBase + offset), BoolToUBYTE(on));
        } else if (base == kAllAuxOnBase) {
            if (attributes[leg].mAuxOn[bus] == on)
                continue;
            SetAuxOnSwitch(leg, bus, on);
            SendParameterUBYTE(UWORD(kAuxOnBase + offset), BoolToUBYTE(on));
        } else {
            if (attributes[leg].mAuxPre[bus] == on)
                continue;
            SetAuxPreSwitch(leg, bus, on);
            SendParameterUBYTE(UWORD(kAuxPreBase + offset), BoolToUBYTE(on));
        }
    }
    InformOtherObjects(message);
}

// --- Changes from MIDI -------------------------------------------------------------------------

void cFXMixer::MIDISetMainGain(UBYTE leg, UWORD value)
{
    if (!IsInputValid(leg))
        return;
    leg = UBYTE(leg & ~1);
    SetMainGain(leg, UWORDToGain(value), 0);
    SendParameterUWORD(UWORD(kMainGainBase + leg), value);
}

void cFXMixer::MIDISetAuxGain(UBYTE leg, UBYTE bus, UWORD value)
{
    if (!IsInputValid(leg) || !IsBusValid(bus))
        return;
    leg = UBYTE(leg & ~1);
    SetAuxGain(leg, bus, UWORDToGain(value), 0);
    SendParameterUWORD(UWORD(kAuxGainBase + leg * kNumberOfMixes + bus), value);
}

void cFXMixer::MIDISetMainMute(UBYTE leg, bool mute)
{
    if (!IsInputValid(leg))
        return;
    leg = UBYTE(leg & ~1);
    SetMainMute(leg, mute);
    SendParameterUBYTE(UWORD(kMuteBase + leg), BoolToUBYTE(GetInputMute(leg)));
}

void cFXMixer::MIDISetMainOnSwitch(UBYTE leg, bool on)
{
    if (!IsInputValid(leg))
        return;
    leg = UBYTE(leg & ~1);
    SetMainOnSwitch(leg, on);
    SendParameterUBYTE(UWORD(kMainOnBase + leg), BoolToUBYTE(on));
}

void cFXMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE leg, bool assign)
{
    if (!IsControlGroupValid(dca) || !IsInputValid(leg))
        return;
    SetDCAGroupAssign(dca, leg, assign);
    SendParameterUBYTE(UWORD(kInDCAGroupBase + leg * kNumberOfControlGroups + dca), BoolToUBYTE(assign));
}

// --- Reports -----------------------------------------------------------------------------------

void cFXMixer::MuteChanged(UBYTE leg)
{
    if (IsInputValid(leg))
        SendParameterUBYTE(UWORD(kMuteBase + leg), BoolToUBYTE(GetInputMute(leg)));
}

void cFXMixer::MutedByDCAChanged(UBYTE leg, bool mutedByDCA)
{
    if (IsInputValid(leg))
        SendParameterUBYTE(UWORD(kMutedByDCABase + leg), BoolToUBYTE(mutedByDCA));
}

void cFXMixer::InformObjectsOfNewRawGain(UBYTE leg, UBYTE bus)
{
    if (IsInputValid(leg) && IsBusValid(bus))
        SendParameterUWORD(UWORD(kRawGainBase + leg * kNumberOfMixes + bus), GainToUWORD(GetRawGain(leg, bus)));
}

void cFXMixer::InformObjectsOfNewSettings()
{
    for (UBYTE leg = 0; leg < kNumberOfLegs; leg += 2) {
        const sInputAttributes& a = GetInputAttributes(leg);
        SendParameterUWORD(UWORD(kMainGainBase + leg), GainToUWORD(a.mMainGain.current));
        SendParameterUBYTE(UWORD(kMainOnBase + leg), BoolToUBYTE(a.mMainOn));
        SendParameterUBYTE(UWORD(kMainMonoOnBase + leg), BoolToUBYTE(a.mMainMonoOn));
        SendParameterUBYTE(UWORD(kMuteBase + leg), BoolToUBYTE(GetInputMute(leg)));
        SendParameterUBYTE(UWORD(kMutedByDCABase + leg), BoolToUBYTE(IsChannelMutedByDCA(leg)));
        SendParameterUWORD(UWORD(kImageControl1Base + leg), FXMixerPanIndex(a.mImageControl1.current));
        SendParameterUWORD(UWORD(kImageControl2Base + leg), FXMixerPanIndex(a.mImageControl2.current));
        SendParameterUWORD(UWORD(kDivergenceBase + leg), FXMixerPanIndex(a.mDivergence));
        for (UBYTE paflBus = 0; paflBus < kMaximumNumberOfPAFLBuses; ++paflBus)
            SendParameterUBYTE(UWORD(kPAFLStateBase + leg * kMaximumNumberOfPAFLBuses + paflBus), BoolToUBYTE(a.mPAFLOn[paflBus]));
        for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus)
            SendParameterUBYTE(UWORD(kGroupOnBase + leg * kNumberOfMixes + bus), BoolToUBYTE(a.mGroupOn[bus]));
        for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus) {
            const UWORD offset = UWORD(leg * kNumberOfMixes + bus);
            SendParameterUBYTE(UWORD(kAuxOnBase + offset), BoolToUBYTE(a.mAuxOn[bus]));
            SendParameterUBYTE(UWORD(kAuxPreBase + offset), BoolToUBYTE(a.mAuxPre[bus]));
            SendParameterUWORD(UWORD(kAuxGainBase + offset), GainToUWORD(a.mAuxGain[bus].current));
            SendParameterUWORD(UWORD(kAuxPanBase + offset), FXMixerPanIndex(a.mAuxPan[bus].current));
        }
        for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca)
            SendParameterUBYTE(UWORD(kInDCAGroupBase + leg * kNumberOfControlGroups + dca), BoolToUBYTE(a.mInDCAGroup[dca]));
    }
}

void cFXMixer::SendToObject(UWORD connectionId, UWORD handle, UWORD method, UWORD length, UWORD value)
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

void cFXMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    auto answer = [&](UWORD length, UWORD value) { SendToObject(connectionId, handle, destinationMethod, length, value); };
    int index = FXMixerFamilyIndex(sourceMethod, kMainGainBase, kPAFLStateBase - kMainGainBase);
    if (index >= 0) {
        const UWORD base = UWORD(kMainGainBase + (index / kFXMixerPerLegFamilyLength) * kFXMixerPerLegFamilyLength);
        const UBYTE leg = UBYTE(index % kFXMixerPerLegFamilyLength);
        const sInputAttributes& a = GetInputAttributes(leg);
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
            answer(1, BoolToUBYTE(GetInputMute(leg)));
            break;
        case kImageControl1Base:
            answer(2, FXMixerPanIndex(a.mImageControl1.current));
            break;
        case kImageControl2Base:
            answer(2, FXMixerPanIndex(a.mImageControl2.current));
            break;
        case kLCRModeBase:
            answer(1, UBYTE(a.mLCRMode));
            break;
        case kDivergenceBase:
            answer(2, FXMixerPanIndex(a.mDivergence));
            break;
        case kLFESendBase:
            answer(2, GainToUWORD(a.mLFESend));
            break;
        default:
            answer(2, GainToUWORD(a.mNonLFELevel));
            break;
        }
        return;
    }
    for (UWORD base : {kMutedByDCABase, kWedgeBase, kIEMBase}) {
        index = FXMixerFamilyIndex(sourceMethod, base, kNumberOfLegs);
        if (index < 0)
            continue;
        const UBYTE leg = UBYTE(index);
        const sInputAttributes& a = GetInputAttributes(leg);
        if (base == kMutedByDCABase)
            answer(1, BoolToUBYTE(IsChannelMutedByDCA(leg)));
        else
            answer(1, BoolToUBYTE(base == kWedgeBase ? a.mWedgeOn : a.mIEMOn));
        return;
    }
    index = FXMixerFamilyIndex(sourceMethod, kPAFLStateBase, kNumberOfLegs * kFXMixerPAFLStride);
    if (index >= 0) {
        answer(1, BoolToUBYTE(GetInputAttributes(UBYTE(index / kFXMixerPAFLStride)).mPAFLOn[index % kFXMixerPAFLStride]));
        return;
    }
    index = FXMixerFamilyIndex(sourceMethod, kInDCAGroupBase, kNumberOfLegs * kNumberOfControlGroups);
    if (index >= 0) {
        const sInputAttributes& a = GetInputAttributes(UBYTE(index / kNumberOfControlGroups));
        answer(1, BoolToUBYTE(a.mInDCAGroup[index % kNumberOfControlGroups]));
        return;
    }
    for (UWORD base : {kRawGainBase, kGroupOnBase, kAuxOnBase, kAuxPreBase, kAuxGainBase, kAuxPanBase, kMatrixOnBase,
                       kMatrixPreBase, kMatrixGainBase, kMatrixPanBase}) {
        index = FXMixerFamilyIndex(sourceMethod, base, kNumberOfLegs * kNumberOfMixes);
        if (index < 0)
            continue;
        const UBYTE leg = UBYTE(index / kNumberOfMixes);
        const UBYTE bus = UBYTE(index % kNumberOfMixes);
        const sInputAttributes& a = GetInputAttributes(leg);
        switch (base) {
        case kRawGainBase:
            answer(2, GainToUWORD(GetRawGain(leg, bus)));
            break;
        case kGroupOnBase:
            answer(1, BoolToUBYTE(a.mGroupOn[bus]));
            break;
        case kAuxOnBase:
            answer(1, BoolToUBYTE(a.mAuxOn[bus]));
            break;
        case kAuxPreBase:
            answer(1, BoolToUBYTE(a.mAuxPre[bus]));
            break;
        case kAuxGainBase:
            answer(2, GainToUWORD(a.mAuxGain[bus].current));
            break;
        case kAuxPanBase:
            answer(2, FXMixerPanIndex(a.mAuxPan[bus].current));
            break;
        case kMatrixOnBase:
            answer(1, BoolToUBYTE(a.mMatrixOn[bus]));
            break;
        case kMatrixPreBase:
            answer(1, BoolToUBYTE(a.mMatrixPre[bus]));
            break;
        case kMatrixGainBase:
            answer(2, GainToUWORD(a.mMatrixGain[bus].current));
            break;
        default:
            answer(2, FXMixerPanIndex(a.mMatrixPan[bus].current));
            break;
        }
        return;
    }
    cMixer::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
