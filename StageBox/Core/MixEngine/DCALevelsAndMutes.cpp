#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/ControlGroupMember.h"
#include "StageBox/Core/MixEngine/MixerMessageReading.h"
#include "StageBox/Core/AudioObjects/SceneUpdates.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/AudioObjects/StoredSettingsBlock.h"

#include <algorithm>

namespace {

constexpr UBYTE kDCATicksPerRampStep = 4;
constexpr UWORD kDCAZerodBValue = 0x8000;
// Groups from this one on are held at 0 dB on a fresh rack; the first mute group is not.
constexpr UBYTE kDCAFirstForcedGroup = 25;

} // namespace

cDCALevelsAndMutes::cDCALevelsAndMutes(cNonVolatileStorageManager& storage,
                                       const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                       const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                                       const sMixerConfigurationSettings& mixerConfiguration)
    : cNetObject("DCA Levels and Mutes", kNumberOfParameters, true, false)
    , mMixerConfiguration(mixerConfiguration)
    , mCrossFadeTickCount(kDCATicksPerRampStep)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
{
    bool keep = false;
    mStored = PlaceStoredSettingsBlock(storage, mUnalignedFallback, kStartSentinel, kEndSentinel, GetName(),
                                       "Control groups have no aligned storage block; they are kept in memory only", keep);
    mGroups = mStored->mGroups;
    if (!keep) {
        LoadDefaults();
        mStored->mStartSentinel = kStartSentinel;
        mStored->mEndSentinel = kEndSentinel;
    }
}

cDCALevelsAndMutes::~cDCALevelsAndMutes()
{
    Unregister();
}

void cDCALevelsAndMutes::LoadDefaults()
{
    for (UBYTE group = 0; group < kNumberOfGroups; ++group) {
        mGroups[group].Reset();
        mGroups[group].mForceToZerodB = group >= kDCAFirstForcedGroup;
    }
    for (UBYTE paflBus = 0; paflBus < kMaximumNumberOfPAFLBuses; ++paflBus) {
        mStored->mPAFLAddMode[paflBus] = 0;
        mStored->mInputAFLMode[paflBus] = 0;
        mStored->mOutputAFLMode[paflBus] = 1;
    }
}

void cDCALevelsAndMutes::AddControlGroupMember(cControlGroupMember* member)
{
    if (member == nullptr || std::find(mMembers.begin(), mMembers.end(), member) != mMembers.end())
        return;
    mMembers.push_back(member);
}

void cDCALevelsAndMutes::RemoveControlGroupMember(const cControlGroupMember* member)
{
    mMembers.erase(std::remove(mMembers.begin(), mMembers.end(), member), mMembers.end());
}

// --- Index checks and queries ------------------------------------------------------------------

bool cDCALevelsAndMutes::IsGroupValid(UBYTE group) const
{
    if (group < kNumberOfGroups)
        return true;
    DebugErrTrace(TRACE_HERE, "Control group %d out of range", int(group));
    return false;
}

bool cDCALevelsAndMutes::IsPAFLBusValid(UBYTE paflBus) const
{
    if (paflBus < kMaximumNumberOfPAFLBuses)
        return true;
    DebugErrTrace(TRACE_HERE, "PAFL bus %d out of range", int(paflBus));
    return false;
}

UBYTE cDCALevelsAndMutes::GetNumberOfPAFLBuses() const
{
    const UBYTE count = mMixerConfiguration.mNumberOfPAFLs;
    return count < kMaximumNumberOfPAFLBuses ? count : kMaximumNumberOfPAFLBuses;
}

const sDCAAttributes& cDCALevelsAndMutes::GetDCAAttributes(UBYTE group) const
{
    static const sDCAAttributes kDCANoGroup;
    return IsGroupValid(group) ? mGroups[group] : kDCANoGroup;
}

bool cDCALevelsAndMutes::GetPAFLAddMode(UBYTE paflBus) const
{
    return IsPAFLBusValid(paflBus) && mStored->mPAFLAddMode[paflBus] != 0;
}

bool cDCALevelsAndMutes::GetInputAFLMode(UBYTE paflBus) const
{
    return IsPAFLBusValid(paflBus) && mStored->mInputAFLMode[paflBus] != 0;
}

bool cDCALevelsAndMutes::GetOutputAFLMode(UBYTE paflBus) const
{
    return IsPAFLBusValid(paflBus) && mStored->mOutputAFLMode[paflBus] != 0;
}

bool cDCALevelsAndMutes::IsPAFLOverride(UBYTE paflBus) const
{
    return IsPAFLBusValid(paflBus) && mPAFLOverride[paflBus];
}

bool cDCALevelsAndMutes::IsPAFLActive(UBYTE paflBus) const
{
    return IsPAFLBusValid(paflBus) && (mInputSidePAFLActive[paflBus] || mOutputSidePAFLActive[paflBus]);
}

// --- Sending -----------------------------------------------------------------------------------

void cDCALevelsAndMutes::SendUBYTE(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cDCALevelsAndMutes::SendUWORD(UWORD method, UWORD value)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cDCALevelsAndMutes::SendGainAndFrames(UWORD method, GAIN gain, UWORD frames)
{
    PrepareOwnParameterMessage(method, 4);
    mMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
    mMessage.SetDataBufferUWORD(frames, 2);
    InformOtherObjects(mMessage);
}

// --- Fan-out to the mixers ---------------------------------------------------------------------

void cDCALevelsAndMutes::GiveGainToMixers(UBYTE group, GAIN gain)
{
    for (cControlGroupMember* member : mMembers)
        member->SetDCAGroupGain(group, gain);
}

void cDCALevelsAndMutes::GiveMuteToMixers(UBYTE group, bool mute)
{
    for (cControlGroupMember* member : mMembers)
        member->SetDCAGroupMute(group, mute);
}

void cDCALevelsAndMutes::GivePAFLStateToMixers(UBYTE group, UBYTE paflBus, bool on)
{
    for (cControlGroupMember* member : mMembers)
        member->SetDCAGroupPAFLState(group, paflBus, on);
}

void cDCALevelsAndMutes::TellMixersOfSettings()
{
    const UBYTE count = GetNumberOfPAFLBuses();
    for (UBYTE group = 0; group < kNumberOfGroups; ++group) {
        GiveGainToMixers(group, mGroups[group].mGain.current);
        GiveMuteToMixers(group, mGroups[group].mMute);
        for (UBYTE paflBus = 0; paflBus < count; ++paflBus)
            GivePAFLStateToMixers(group, paflBus, mGroups[group].mPAFLState[paflBus]);
    }
    for (UBYTE paflBus = 0; paflBus < count; ++paflBus) {
        const bool inputAFL = mStored->mInputAFLMode[paflBus] != 0;
        const bool outputAFL = mStored->mOutputAFLMode[paflBus] != 0;
        for (cControlGroupMember* member : mMembers) {
            member->SetInputAFLMode(inputAFL, paflBus);
            member->SetOutputAFLMode(outputAFL, paflBus);
        }
    }
    SetPAFLActiveLEDS();
}

// --- Messages ----------------------------------------------------------------------------------

void cDCALevelsAndMutes::EntrypointMessage(cKVNetMessage& message)
{
    if (HandleSceneStoreRequest(*this, mGroups, message))
        return;
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HandleParameter(message))
        InformOtherObjects(message);
}

// Returns false when the message is refused or must not be passed on.
bool cDCALevelsAndMutes::HandleParameter(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < kMuteBaseMethod) {
        sMixerGainMessage gain;
        if (!ReadMixerGainMessage(*this, message, gain))
            return false;
        return SetDCAGroupGain(UBYTE(method - kGainBaseMethod), gain.mValue, gain.mFrames);
    }
    if (method >= kPAFLActiveBaseMethod && method < kClearPAFLsBaseMethod) {
        // Not passed on either: a peer's indication would light every other surface's PAFL active
        // LED until the next evaluation of that bus.
        DebugErrTrace(TRACE_HERE, "Method 0x%X of \"%s\" refused: the PAFL active indication is not set from outside",
                      unsigned(method), GetName());
        return false;
    }
    if (method >= kClearPAFLsBaseMethod && method < kInputAFLModeBaseMethod) {
        const UBYTE paflBus = UBYTE(method - kClearPAFLsBaseMethod);
        ClearPAFLs(paflBus);
        SetPAFLActiveLEDS(paflBus);
        return true;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return false;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (method < kGroupPAFLStateBaseMethod) {
        SetDCAGroupMute(UBYTE(method - kMuteBaseMethod), value);
    } else if (method < kPAFLAddModeBaseMethod) {
        const UWORD index = UWORD(method - kGroupPAFLStateBaseMethod);
        SetDCAGroupPAFLState(UBYTE(index / kMaximumNumberOfPAFLBuses), UBYTE(index % kMaximumNumberOfPAFLBuses), value);
    } else if (method < kPAFLActiveBaseMethod) {
        SetPAFLAddMode(UBYTE(method - kPAFLAddModeBaseMethod), value);
    } else if (method < kOutputAFLModeBaseMethod) {
        InputAFLMode(UBYTE(method - kInputAFLModeBaseMethod), value);
    } else if (method < kForceToZerodBBaseMethod) {
        OutputAFLMode(UBYTE(method - kOutputAFLModeBaseMethod), value);
    } else {
        SetDCAGroupForceToZerodB(UBYTE(method - kForceToZerodBBaseMethod), value);
    }
    return true;
}

void cDCALevelsAndMutes::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const bool clear = sourceMethod >= kClearPAFLsBaseMethod && sourceMethod < kInputAFLModeBaseMethod;
    if (!IsOwnParameter(sourceMethod) || clear) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    if (sourceMethod < kMuteBaseMethod) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(mGroups[sourceMethod - kGainBaseMethod].mGain.current), 0);
        SyscallSendMessage(mMessage);
        return;
    }
    bool value = false;
    if (sourceMethod < kGroupPAFLStateBaseMethod) {
        value = mGroups[sourceMethod - kMuteBaseMethod].mMute;
    } else if (sourceMethod < kPAFLAddModeBaseMethod) {
        const UWORD index = UWORD(sourceMethod - kGroupPAFLStateBaseMethod);
        value = mGroups[index / kMaximumNumberOfPAFLBuses].mPAFLState[index % kMaximumNumberOfPAFLBuses];
    } else if (sourceMethod < kPAFLActiveBaseMethod) {
        value = mStored->mPAFLAddMode[sourceMethod - kPAFLAddModeBaseMethod] != 0;
    } else if (sourceMethod < kClearPAFLsBaseMethod) {
        const UBYTE paflBus = UBYTE(sourceMethod - kPAFLActiveBaseMethod);
        value = mInputSidePAFLActive[paflBus] || mOutputSidePAFLActive[paflBus];
    } else if (sourceMethod < kOutputAFLModeBaseMethod) {
        value = mStored->mInputAFLMode[sourceMethod - kInputAFLModeBaseMethod] != 0;
    } else if (sourceMethod < kForceToZerodBBaseMethod) {
        value = mStored->mOutputAFLMode[sourceMethod - kOutputAFLModeBaseMethod] != 0;
    } else {
        value = mGroups[sourceMethod - kForceToZerodBBaseMethod].mForceToZerodB;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
    SyscallSendMessage(mMessage);
}

// --- Levels, mutes and force to 0 dB -----------------------------------------------------------

bool cDCALevelsAndMutes::SetDCAGroupGain(UBYTE group, UWORD value, UWORD frames)
{
    if (!IsGroupValid(group))
        return false;
    sDCAAttributes& attributes = mGroups[group];
    if (attributes.mForceToZerodB) {
        // The sender's control goes back to where the group is held.
        if (value != kDCAZerodBValue)
            SendUWORD(UWORD(kGainBaseMethod + group), kDCAZerodBValue);
        return false;
    }
    attributes.mGain.SetGain(UWORDToGain(value), frames);
    mTrackedChanges[group].mGain = true;
    GiveGainToMixers(group, attributes.mGain.current);
    if (mMIDIManager != nullptr)
        mMIDIManager->SendDCAGain(group, value);
    if (frames != 0)
        StartCrossFade();
    return true;
}

void cDCALevelsAndMutes::SetDCAGroupMute(UBYTE group, bool mute)
{
    if (!IsGroupValid(group))
        return;
    mGroups[group].mMute = mute;
    mTrackedChanges[group].mMute = true;
    GiveMuteToMixers(group, mute);
    if (mMIDIManager != nullptr)
        mMIDIManager->SendDCAMute(group, mute);
}

// A change of the flag is a change of the group's level for scene updates, and a group held at
// 0 dB is at 0 dB also when a fade away from 0 dB has only just begun.
void cDCALevelsAndMutes::SetDCAGroupForceToZerodB(UBYTE group, bool force)
{
    if (!IsGroupValid(group))
        return;
    sDCAAttributes& attributes = mGroups[group];
    if (attributes.mForceToZerodB != force)
        mTrackedChanges[group].mGain = true;
    attributes.mForceToZerodB = force;
    if (!force || (attributes.mGain.current == 0 && attributes.mGain.target == 0))
        return;
    attributes.mGain.current = 0;
    attributes.mGain.target = 0;
    GiveGainToMixers(group, 0);
    if (mMIDIManager != nullptr)
        mMIDIManager->SendDCAGain(group, kDCAZerodBValue);
    SendUWORD(UWORD(kGainBaseMethod + group), kDCAZerodBValue);
}

// --- MIDI --------------------------------------------------------------------------------------

void cDCALevelsAndMutes::MIDISetDCAGroupGain(UBYTE group, UWORD value)
{
    if (!IsGroupValid(group) || mGroups[group].mForceToZerodB)
        return;
    mGroups[group].mGain.SetGain(UWORDToGain(value), 0);
    GiveGainToMixers(group, mGroups[group].mGain.current);
    SendUWORD(UWORD(kGainBaseMethod + group), value);
}

void cDCALevelsAndMutes::MIDISetDCAGroupMute(UBYTE group, bool mute)
{
    if (!IsGroupValid(group))
        return;
    mGroups[group].mMute = mute;
    GiveMuteToMixers(group, mute);
    SendUBYTE(UWORD(kMuteBaseMethod + group), BoolToUBYTE(mute));
}

// --- Crossfades --------------------------------------------------------------------------------

void cDCALevelsAndMutes::ActionTick()
{
    if (!mCrossFadeActive) {
        RestFromTicks();
        return;
    }
    if (mSuppressEditorLocalDependencies)
        return;
    if (--mCrossFadeTickCount != 0)
        return;
    mCrossFadeTickCount = kDCATicksPerRampStep;
    bool stepped = false;
    for (UBYTE group = 0; group < kNumberOfGroups; ++group) {
        sGainXFade& gain = mGroups[group].mGain;
        if (gain.current == gain.target)
            continue;
        gain.RampGain();
        GiveGainToMixers(group, gain.current);
        stepped = true;
    }
    mCrossFadeActive = stepped;
}
