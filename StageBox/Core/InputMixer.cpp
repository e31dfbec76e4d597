#include "StageBox/Core/InputMixer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelGangingBase.h"
#include "StageBox/Core/DCALevelsAndMutes.h"
#include "StageBox/Core/FollowPanSettings.h"
#include "StageBox/Core/InputMixerDriver.h"
#include "StageBox/Core/InputToMatrixProxy.h"
#include "StageBox/Core/MixerMessageReading.h"
#include "StageBox/Core/StageBoxMIDIManager.h"

namespace {

// The per-input families from the main fader to the non-LFE level lie one after the other, 128
// methods each.
constexpr UWORD kInputMixerPerInputFamilyLength = 0x80;
constexpr int kInputMixerPAFLStride = 10;

// The index of the method within the family of count methods from base, or -1.
int InputMixerFamilyIndex(UWORD method, UWORD base, int count)
{
    const int index = int(method) - int(base);
    return (index >= 0 && index < count) ? index : -1;
}

} // namespace

cInputMixer::cInputMixer(cNonVolatileStorageManager& storage, cInputMixerDriver* driver,
                         const sMixerConfigurationSettings& mixerConfiguration,
                         const sIPStereoConfigurationData& inputConfiguration, cDCALevelsAndMutes* dcaLevelsAndMutes,
                         cChannelGangingBase* gangs, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                         const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPanSettings)
    : cMixer("Input Mixer", kNumberOfParameters, storage, kNumberOfInputs, driver, mixerConfiguration, dcaLevelsAndMutes,
             recallFilter, updateFilter, followPanSettings)
    , mMIDIManager(nullptr)
    , mGangs(gangs)
    , mInputConfiguration(inputConfiguration)
    , mMatrixProxy(std::make_unique<cInputToMatrixProxy>(*this))
    , mInputMixerDriver(driver)
{
    if (mGangs != nullptr)
        mGangs->SetInputMixer(this);
    if (dcaLevelsAndMutes != nullptr)
        dcaLevelsAndMutes->SetInputMixer(this);
    if (followPanSettings != nullptr)
        followPanSettings->RegisterListener(this);
    ConfigureInputStereoStatus();
    QueueAutoMicMixerLinks();
}

cInputMixer::~cInputMixer()
{
    mMatrixProxy.reset();
    Unregister();
    if (mGangs != nullptr)
        mGangs->SetInputMixer(nullptr);
}

// The automatic mic mixer's status of each input reaches the AMM parameters, its current value
// first.
void cInputMixer::QueueAutoMicMixerLinks()
{
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        CreateAssignmentsUtility(kAutoMicMixerName, UWORD(kAutoMicMixerStatusBase + input), GetName(),
                                 UWORD(kAMMInputStatusBase + input), false, 0, 1);
    }
}

void cInputMixer::SyncFollowPans(UWORD frames)
{
    cMixer::SyncFollowPans(frames, kNumberOfInputs);
}

void cInputMixer::ConfigureInputStereoStatus()
{
    sInputAttributes* attributes = GetAttributes();
    const eMainMixMode mode = GetMixerConfiguration().mMainMixMode;
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input) {
        sInputAttributes& a = attributes[input];
        const bool stereo = mInputConfiguration.mIsStereo[input / 2] != 0;
        if (stereo) {
            if (!a.mStereo) {
                a.Reset(mode);
                a.mMainGainLeft = 0;
                a.mMainGainRight = 0;
                a.mMainGainCentre = GAIN_OFF;
                a.mGroupGainLeft = 0;
                a.mGroupGainRight = 0;
                a.mLCRMode = LCR_MODE_LR;
                for (int bus = 0; bus < kNumberOfMixes; ++bus) {
                    a.mAuxPanGainLeft[bus] = 0;
                    a.mAuxPanGainRight[bus] = 0;
                    a.mMatrixPanGainLeft[bus] = 0;
                    a.mMatrixPanGainRight[bus] = 0;
                }
            }
            a.mStereo = true;
            a.mLeftOfPair = input % 2 == 0;
        } else {
            if (a.mStereo) {
                a.Reset(mode);
                a.mLCRMode = LCR_MODE_LCR;
            }
            a.mStereo = false;
        }
    }
    // A reset record carries the image gains of the stereo mains; in 5.1 they are worked out from
    // the image settings, so that a fresh channel sounds where its controls say.
    if (mode == MAIN_MIX_MODE_5_1) {
        for (UBYTE input = 0; input < GetNumberOfInputs(); ++input)
            Calculate5P1Surround(attributes, input);
    }
}

// The stored crosspoints are all off when the mixer is built, so each one that calculates to
// something else reaches the driver and the links once.
void cInputMixer::ConfigureGainsOnStartUp()
{
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input) {
        const GAIN total = CalculateTotalMainGain(input);
        for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
            SetRawGainAndInform(input, mix, CalculateGain(input, mix, total));
    }
}

void cInputMixer::NewInputStereoConfiguration()
{
    ConfigureInputStereoStatus();
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input) {
        if (GetMixerConfiguration().mMainMixMode == MAIN_MIX_MODE_5_1)
            Calculate5P1Surround(GetAttributes(), input);
        const GAIN total = CalculateTotalMainGain(input);
        for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
            SetRawGainAndInform(input, mix, CalculateGain(input, mix, total));
    }
    InformObjectsOfNewSettings();
    if (GetDCALevelsAndMutes() != nullptr)
        GetDCALevelsAndMutes()->SetPAFLActiveLEDS();
}

const sInputSceneSafeRecallFilterBase& cInputMixer::GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                                                               UBYTE input) const
{
    static const sInputSceneSafeRecallFilterBase kInputMixerNoFilter;
    if (input >= cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "No scene safes for input %d", int(input));
        return kInputMixerNoFilter;
    }
    return filter.mInput[input];
}

void cInputMixer::RefreshGainsForNewSourcePoint(UBYTE mix)
{
    if (!IsBusValid(mix) || mInputMixerDriver == nullptr)
        return;
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input)
        mInputMixerDriver->SetMatrixGain(input, mix, GetRawGain(input, mix), 0);
}

void cInputMixer::RefreshGainsForSpecificInput(UBYTE input, UBYTE mix)
{
    if (!IsInputValid(input) || !IsBusValid(mix) || mInputMixerDriver == nullptr)
        return;
    mInputMixerDriver->SetMatrixGain(input, mix, GetRawGain(input, mix), 0);
}

void cInputMixer::ApplyMatrixPan(UBYTE input, UBYTE mix, UWORD position, UWORD frames)
{
    SetMatrixPan(GetAttributes(), input, mix, position, frames, false);
}

// --- Messages ----------------------------------------------------------------------------------

void cInputMixer::EntrypointMessage(cKVNetMessage& message)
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
    if (DispatchPerInput(message) || DispatchPerBus(message))
        return;
    cMixer::EntrypointMessage(message);
}

bool cInputMixer::DispatchPerInput(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    int index = InputMixerFamilyIndex(method, kMainGainBase, kPAFLStateBase - kMainGainBase);
    if (index >= 0) {
        const UWORD base = UWORD(kMainGainBase + (index / kInputMixerPerInputFamilyLength) * kInputMixerPerInputFamilyLength);
        const UBYTE input = UBYTE(index % kInputMixerPerInputFamilyLength);
        if (!IsInputValid(input))
            return true;
        switch (base) {
        case kMainGainBase:
            HandleMainGain(message, input);
            break;
        case kMainOnBase:
        case kMainMonoOnBase:
        case kMuteBase:
            HandleSwitch(message, base, input);
            break;
        case kImageControl1Base:
        case kImageControl2Base:
            HandleImageControl(message, base, input);
            break;
        case kLCRModeBase:
            HandleLCRMode(message, input);
            break;
        case kDivergenceBase:
            HandleDivergence(message, input);
            break;
        default:
            HandleLFELevel(message, base, input);
            break;
        }
        return true;
    }
    for (UWORD base : {kWedgeBase, kIEMBase}) {
        index = InputMixerFamilyIndex(method, base, kNumberOfInputs);
        if (index >= 0) {
            if (IsInputValid(UBYTE(index)))
                HandleSwitch(message, base, UBYTE(index));
            return true;
        }
    }
    index = InputMixerFamilyIndex(method, kAMMInputStatusBase, kNumberOfInputs);
    if (index >= 0) {
        if (IsInputValid(UBYTE(index)))
            HandleAMMInputStatus(message, UBYTE(index));
        return true;
    }
    return false;
}

bool cInputMixer::DispatchPerBus(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    for (UWORD base : {kRawGainBase, kGroupOnBase, kAuxOnBase, kAuxPreBase, kAuxGainBase, kAuxPanBase}) {
        const int index = InputMixerFamilyIndex(method, base, kNumberOfInputs * kNumberOfMixes);
        if (index < 0)
            continue;
        const UBYTE input = UBYTE(index / kNumberOfMixes);
        const UBYTE mix = UBYTE(index % kNumberOfMixes);
        if (IsInputValid(input) && IsBusValid(mix))
            HandlePerBus(message, base, input, mix);
        return true;
    }
    int index = InputMixerFamilyIndex(method, kPAFLStateBase, kNumberOfInputs * kInputMixerPAFLStride);
    if (index >= 0) {
        const UBYTE input = UBYTE(index / kInputMixerPAFLStride);
        const UBYTE paflBus = UBYTE(index % kInputMixerPAFLStride);
        bool on = false;
        if (IsInputValid(input) && IsPAFLBusValid(paflBus) && ReadMixerSwitchMessage(*this, message, on)) {
            SetPAFLState(input, paflBus, on);
            InformOtherObjects(message);
        }
        return true;
    }
    index = InputMixerFamilyIndex(method, kInDCAGroupBase, kNumberOfInputs * kNumberOfControlGroups);
    if (index >= 0) {
        const UBYTE input = UBYTE(index / kNumberOfControlGroups);
        const UBYTE dca = UBYTE(index % kNumberOfControlGroups);
        if (IsInputValid(input) && IsControlGroupValid(dca))
            HandleDCAGroupSwitch(message, input, dca);
        return true;
    }
    for (UWORD base : {kAllGroupOnBase, kAllAuxOnBase, kAllAuxPreBase}) {
        index = InputMixerFamilyIndex(method, base, kNumberOfMixes);
        if (index >= 0) {
            if (IsBusValid(UBYTE(index)))
                HandleAllInputsSwitch(message, base, UBYTE(index));
            return true;
        }
    }
    return false;
}

void cInputMixer::HandleMainGain(cKVNetMessage& message, UBYTE input)
{
    sMixerGainMessage gain;
    if (!ReadMixerGainMessage(*this, message, gain))
        return;
    SetMainGain(input, gain.mGain, gain.mFrames);
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mFader);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        SetMainGain(member, gain.mGain, gain.mFrames);
        SendParameterUWORDPair(UWORD(kMainGainBase + member), gain.mValue, gain.mFrames);
    }
    if (mMIDIManager != nullptr)
        mMIDIManager->SendInputMainGain(input, gain.mValue);
    InformOtherObjects(message);
}

void cInputMixer::HandleSwitch(cKVNetMessage& message, UWORD base, UBYTE input)
{
    UBYTE received = 0;
    if (!ReadMixerByteMessage(*this, message, received))
        return;
    if (base == kWedgeBase || base == kIEMBase) {
        if (base == kWedgeBase)
            SetWedgeOnSwitch(input, received != 0);
        else
            SetIEMOnSwitch(input, received != 0);
        InformOtherObjects(message);
        return;
    }
    const bool on = UBYTEToBool(received);
    void (cMixer::*setter)(UBYTE, bool) = &cMixer::SetMainOnSwitch;
    bool sChannelGang::sAttributes::*attribute = &sChannelGang::sAttributes::mRouting;
    if (base == kMainMonoOnBase) {
        setter = &cMixer::SetMainMonoOnSwitch;
    } else if (base == kMuteBase) {
        setter = &cMixer::SetMainMute;
        attribute = &sChannelGang::sAttributes::mMute;
    }
    (this->*setter)(input, on);
    const sGangMembers members = GetGangMembers(input, attribute);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        (this->*setter)(member, on);
        SendParameterUBYTE(UWORD(base + member), base == kMuteBase ? BoolToUBYTE(GetInputMute(member)) : received);
    }
    if (mMIDIManager != nullptr) {
        if (base == kMainOnBase)
            mMIDIManager->SendInputMainOn(input, on);
        else if (base == kMuteBase)
            mMIDIManager->SendInputMute(input, on);
    }
    InformOtherObjects(message);
}

void cInputMixer::HandleImageControl(cKVNetMessage& message, UWORD base, UBYTE input)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanMessage(*this, message, pan))
        return;
    sInputAttributes* attributes = GetAttributes();
    const bool first = base == kImageControl1Base;
    auto apply = [&](UBYTE target, UWORD frames) {
        if (first) {
            SetImageControl1(attributes, target, pan.mPosition, frames);
            SetThisInputsGains(target);
            UpdateFollowPan(target, attributes[target].mImageControl1, frames);
        } else {
            SetImageControl2(attributes, target, pan.mPosition, frames);
            SetThisInputsGains(target);
        }
    };
    apply(input, pan.mFrames);
    if (pan.mFrames == 0) {
        const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mPans);
        for (UBYTE k = 0; k < members.mCount; ++k) {
            apply(members.mInputs[k], 0);
            SendParameterUWORD(UWORD(base + members.mInputs[k]), pan.mIndex);
        }
    }
    InformOtherObjects(message);
}

// The mode byte is taken as it comes: a mode the image laws do not know pans as LR.
void cInputMixer::HandleLCRMode(cKVNetMessage& message, UBYTE input)
{
    UBYTE mode = 0;
    if (!ReadMixerByteMessage(*this, message, mode))
        return;
    SetLCRMode(GetAttributes(), input, eLCRMode(mode));
    SetThisInputsGains(input);
    InformOtherObjects(message);
}

void cInputMixer::HandleDivergence(cKVNetMessage& message, UBYTE input)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanIndexMessage(*this, message, pan))
        return;
    sInputAttributes* attributes = GetAttributes();
    SetMainDivergence(attributes, input, pan.mPosition, true);
    SetThisInputsGains(input);
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mPans);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        SetMainDivergence(attributes, member, pan.mPosition, true);
        SetThisInputsGains(member);
        SendParameterUWORD(UWORD(kDivergenceBase + member), pan.mIndex);
    }
    InformOtherObjects(message);
}

void cInputMixer::HandleLFELevel(cKVNetMessage& message, UWORD base, UBYTE input)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    void (cMixer::*setter)(UBYTE, GAIN) = base == kLFESendBase ? &cMixer::SetMainLFESend : &cMixer::SetMainNonLFELevel;
    (this->*setter)(input, UWORDToGain(value));
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        (this->*setter)(members.mInputs[k], UWORDToGain(value));
        SendParameterUWORD(UWORD(base + members.mInputs[k]), value);
    }
    InformOtherObjects(message);
}

void cInputMixer::HandlePerBus(cKVNetMessage& message, UWORD base, UBYTE input, UBYTE mix)
{
    if (base == kRawGainBase) {
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        SetRawGain(input, mix, UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
        return;
    }
    if (base == kAuxGainBase) {
        HandleAuxGain(message, input, mix);
        return;
    }
    if (base == kAuxPanBase) {
        HandleAuxPan(message, input, mix);
        return;
    }
    UBYTE received = 0;
    if (!ReadMixerByteMessage(*this, message, received))
        return;
    const bool on = UBYTEToBool(received);
    void (cMixer::*setter)(UBYTE, UBYTE, bool) = &cMixer::SetGroupSwitch;
    if (base == kAuxOnBase)
        setter = &cMixer::SetAuxOnSwitch;
    else if (base == kAuxPreBase)
        setter = &cMixer::SetAuxPreSwitch;
    (this->*setter)(input, mix, on);
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        (this->*setter)(member, mix, on);
        SendParameterUBYTE(UWORD(base + member * kNumberOfMixes + mix), received);
    }
    InformOtherObjects(message);
}

void cInputMixer::HandleAuxGain(cKVNetMessage& message, UBYTE input, UBYTE mix)
{
    sMixerGainMessage gain;
    if (!ReadMixerGainMessage(*this, message, gain))
        return;
    SetAuxGain(input, mix, gain.mGain, gain.mFrames);
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        SetAuxGain(member, mix, gain.mGain, gain.mFrames);
        SendParameterUWORDPair(UWORD(kAuxGainBase + member * kNumberOfMixes + mix), gain.mValue, gain.mFrames);
    }
    if (mMIDIManager != nullptr)
        mMIDIManager->SendInputSendGain(input, mix, gain.mValue);
    InformOtherObjects(message);
}

// While the send's pan follows the input's pan it cannot be set: the current pan goes back out,
// so the sender's control snaps back, and the message goes no further.
void cInputMixer::HandleAuxPan(cKVNetMessage& message, UBYTE input, UBYTE mix)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanMessage(*this, message, pan))
        return;
    sInputAttributes* attributes = GetAttributes();
    if (!SuppressEditorLocalDependencies() && IsMixNumberFollowPanOn(mix)) {
        InformObjectsOfNewAuxPanSetting(input, mix, attributes[input].mAuxPan[mix], 0);
        return;
    }
    SetAuxPan(attributes, input, mix, pan.mPosition, pan.mFrames, false);
    if (pan.mFrames == 0) {
        const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mPans);
        for (UBYTE k = 0; k < members.mCount; ++k) {
            const UBYTE member = members.mInputs[k];
            SetAuxPan(attributes, member, mix, pan.mPosition, 0, false);
            SendParameterUWORD(UWORD(kAuxPanBase + member * kNumberOfMixes + mix), pan.mIndex);
        }
    }
    InformOtherObjects(message);
}

void cInputMixer::HandleDCAGroupSwitch(cKVNetMessage& message, UBYTE input, UBYTE dca)
{
    UBYTE received = 0;
    if (!ReadMixerByteMessage(*this, message, received))
        return;
    const bool assigned = UBYTEToBool(received);
    SetDCAGroupAssign(dca, input, assigned);
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        SetDCAGroupAssign(dca, member, assigned);
        SendParameterUBYTE(UWORD(kInDCAGroupBase + member * kNumberOfControlGroups + dca), received);
    }
    if (mMIDIManager != nullptr)
        mMIDIManager->SendInputDCAGroupAssign(input, dca, assigned);
    InformOtherObjects(message);
}

void cInputMixer::HandleAllInputsSwitch(cKVNetMessage& message, UWORD base, UBYTE mix)
{
    UBYTE received = 0;
    if (!ReadMixerByteMessage(*this, message, received))
        return;
    const bool on = UBYTEToBool(received);
    const sInputAttributes* attributes = GetAttributes();
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input) {
        const sInputAttributes& a = attributes[input];
        if (base == kAllGroupOnBase) {
            if (a.mGroupOn[mix] == on)
                continue;
            SetGroupSwitch(input, mix, on);
            SendParameterUBYTE(UWORD(kGroupOnBase + input * kNumberOfMixes + mix), received);
        } else if (base == kAllAuxOnBase) {
            if (a.mAuxOn[mix] == on)
                continue;
            SetAuxOnSwitch(input, mix, on);
            SendParameterUBYTE(UWORD(kAuxOnBase + input * kNumberOfMixes + mix), received);
        } else {
            if (a.mAuxPre[mix] == on)
                continue;
            SetAuxPreSwitch(input, mix, on);
            SendParameterUBYTE(UWORD(kAuxPreBase + input * kNumberOfMixes + mix), received);
        }
    }
    InformOtherObjects(message);
}

// The status comes from the automatic mic mixer's own link and goes no further.
void cInputMixer::HandleAMMInputStatus(cKVNetMessage& message, UBYTE input)
{
    bool active = false;
    if (!ReadMixerSwitchMessage(*this, message, active) || mInputMixerDriver == nullptr)
        return;
    mInputMixerDriver->SetAMMInputStatus(input, active);
}
