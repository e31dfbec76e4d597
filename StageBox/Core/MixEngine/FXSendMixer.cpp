#include "StageBox/Core/MixEngine/FXSendMixer.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/MixerMessageReading.h"
#include "StageBox/Core/AudioObjects/SceneUpdates.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

namespace {

constexpr UBYTE kFXSendMixerTicksPerRampStep = 4;
constexpr SLONG kFXSendMixerHighestGain = 32767;

} // namespace

cFXSendMixer::cFXSendMixer(cNonVolatileStorageManager& storage, cFXSendMixerDriver* driver,
                           cDCALevelsAndMutes* dcaLevelsAndMutes, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                           const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                           const sMixerConfigurationSettings& mixerConfiguration)
    : cNetObject("FX Send Mixer", kNumberOfParameters, true, false)
    , mMIDIManager(nullptr)
    , mDCALevelsAndMutes(dcaLevelsAndMutes)
    , mDriver(driver)
    , mStartSentinel(nullptr)
    , mAttributes(nullptr)
    , mEndSentinel(nullptr)
    , mDCAMute{}
    , mDCAPAFL{}
    , mAFLMode{}
    , mStash{}
    , mPAFLBussMuted{}
    , mCrossFadeActive(false)
    , mCrossFadeTickCount(kFXSendMixerTicksPerRampStep)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
    , mMixerConfiguration(mixerConfiguration)
    , mTrackingChanges(false)
    , mSuppressEditorLocalDependencies(false)
{
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->AddControlGroupMember(this);

    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mAttributes = reinterpret_cast<sFXSendAttributes*>(storage.AllocateBBSRAM(sizeof(sFXSendAttributes) * kNumberOfFXSends));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        for (UBYTE send = 0; send < kNumberOfFXSends; ++send)
            mAttributes[send].Reset();
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }

    for (GAIN& gain : mDCAGain)
        gain = GAIN_OFF;
    for (bool& afl : mAFLMode)
        afl = true;

    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        SetPAFLLevel(send, 0);
        SetPAFLLevel(send, 1);
        SetSendLevel(send);
    }
}

cFXSendMixer::~cFXSendMixer()
{
    Unregister();
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->RemoveControlGroupMember(this);
}

// --- Index checks ------------------------------------------------------------------------------

bool cFXSendMixer::IsSendValid(UBYTE send) const
{
    if (send < kNumberOfFXSends)
        return true;
    DebugErrTrace(TRACE_HERE, "FX send %d out of range", int(send));
    return false;
}

bool cFXSendMixer::IsControlGroupValid(UBYTE dca) const
{
    if (dca < kNumberOfControlGroups)
        return true;
    DebugErrTrace(TRACE_HERE, "DCA %d out of range for \"%s\"", int(dca), GetName());
    return false;
}

bool cFXSendMixer::IsPAFLBusValid(UBYTE paflBus) const
{
    if (paflBus < kMaximumNumberOfPAFLBuses)
        return true;
    DebugErrTrace(TRACE_HERE, "PAFL bus %d out of range for \"%s\"", int(paflBus), GetName());
    return false;
}

UBYTE cFXSendMixer::GetNumberOfPAFLBuses() const
{
    const UBYTE count = mMixerConfiguration.mNumberOfPAFLs;
    return count < kMaximumNumberOfPAFLBuses ? count : kMaximumNumberOfPAFLBuses;
}

// --- Messages ----------------------------------------------------------------------------------

void cFXSendMixer::EntrypointMessage(cKVNetMessage& message)
{
    if (HandleSceneStoreRequest(*this, mAttributes, message))
        return;
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HandleParameter(message))
        InformOtherObjects(message);
}

bool cFXSendMixer::HandleParameter(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < kMuteBaseMethod) {
        sMixerGainMessage gain;
        if (!ReadMixerGainMessage(*this, message, gain))
            return false;
        SetFXSendGain(UBYTE(method - kGainBaseMethod), gain.mValue, gain.mFrames);
        return true;
    }
    if (method >= kMutedByDCABaseMethod && method < kWedgeOnBaseMethod)
        return false;
    if (!CheckParameterPayloadLength(*this, message, 1))
        return false;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (method < kPAFLStateBaseMethod) {
        const UBYTE send = UBYTE(method - kMuteBaseMethod);
        SetFXSendMute(send, UBYTEToBool(value), true);
    } else if (method < kDCAGroupAssignBaseMethod) {
        const UWORD index = UWORD(method - kPAFLStateBaseMethod);
        SetFXSendPAFL(UBYTE(index / kMaximumNumberOfPAFLBuses), UBYTE(index % kMaximumNumberOfPAFLBuses), UBYTEToBool(value));
    } else if (method < kMutedByDCABaseMethod) {
        const UWORD index = UWORD(method - kDCAGroupAssignBaseMethod);
        const UBYTE dca = UBYTE(index / kNumberOfFXSends);
        const UBYTE send = UBYTE(index % kNumberOfFXSends);
        const bool assign = UBYTEToBool(value);
        SetDCAGroupAssign(dca, send, assign);
        if (mMIDIManager != nullptr)
            mMIDIManager->SendFXSendDCAGroupAssign(send, dca, assign);
    } else if (method < kIEMOnBaseMethod) {
        SetWedgeOnSwitch(UBYTE(method - kWedgeOnBaseMethod), value != 0);
    } else {
        SetIEMOnSwitch(UBYTE(method - kIEMOnBaseMethod), value != 0);
    }
    return true;
}

void cFXSendMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (sourceMethod >= kMutedByDCABaseMethod && sourceMethod < kWedgeOnBaseMethod) {
        const UBYTE send = UBYTE(sourceMethod - kMutedByDCABaseMethod);
        MutedByDCAChanged(send, IsChannelMutedByDCA(send));
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    if (sourceMethod < kMuteBaseMethod) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(mAttributes[sourceMethod - kGainBaseMethod].mGain.current), 0);
        SyscallSendMessage(mMessage);
        return;
    }
    bool value = false;
    if (sourceMethod < kPAFLStateBaseMethod) {
        value = mAttributes[sourceMethod - kMuteBaseMethod].mMute;
    } else if (sourceMethod < kDCAGroupAssignBaseMethod) {
        const UWORD index = UWORD(sourceMethod - kPAFLStateBaseMethod);
        value = mAttributes[index / kMaximumNumberOfPAFLBuses].mPAFLOn[index % kMaximumNumberOfPAFLBuses];
    } else if (sourceMethod < kMutedByDCABaseMethod) {
        const UWORD index = UWORD(sourceMethod - kDCAGroupAssignBaseMethod);
        value = mAttributes[index % kNumberOfFXSends].mInDCAGroup[index / kNumberOfFXSends];
    } else if (sourceMethod < kIEMOnBaseMethod) {
        value = mAttributes[sourceMethod - kWedgeOnBaseMethod].mWedgeOn;
    } else {
        value = mAttributes[sourceMethod - kIEMOnBaseMethod].mIEMOn;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
    SyscallSendMessage(mMessage);
}

// --- Reports -----------------------------------------------------------------------------------
// Every report goes out as this object's own change: the connection id matches no link, so no
// linked object is skipped as its sender.

void cFXSendMixer::SendParameterUBYTE(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cFXSendMixer::SendParameterUWORD(UWORD method, UWORD value)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cFXSendMixer::SendGainAndFrames(UWORD method, GAIN gain, UWORD frames)
{
    PrepareOwnParameterMessage(method, 4);
    mMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
    mMessage.SetDataBufferUWORD(frames, 2);
    InformOtherObjects(mMessage);
}

void cFXSendMixer::MuteChanged(UBYTE send)
{
    if (IsSendValid(send))
        SendParameterUBYTE(UWORD(kMuteBaseMethod + send), BoolToUBYTE(mAttributes[send].mMute));
}

void cFXSendMixer::MutedByDCAChanged(UBYTE send, bool mutedByDCA)
{
    if (IsSendValid(send))
        SendParameterUBYTE(UWORD(kMutedByDCABaseMethod + send), BoolToUBYTE(mutedByDCA));
}

// --- Gains -------------------------------------------------------------------------------------

const sFXSendAttributes& cFXSendMixer::GetFXSendAttributes(UBYTE send) const
{
    static const sFXSendAttributes kFXSendMixerNoSend;
    return IsSendValid(send) ? mAttributes[send] : kFXSendMixerNoSend;
}

bool cFXSendMixer::IsChannelMutedByDCA(UBYTE send) const
{
    if (!IsSendValid(send))
        return false;
    for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca) {
        if (mAttributes[send].mInDCAGroup[dca] && mDCAMute[dca])
            return true;
    }
    return false;
}

bool cFXSendMixer::AreAnyFXSendsInDCAGroup(UBYTE dca) const
{
    if (!IsControlGroupValid(dca))
        return false;
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        if (mAttributes[send].mInDCAGroup[dca])
            return true;
    }
    return false;
}

// Levels from messages reach 32767 each, so the sum is limited to the highest gain there is.
GAIN cFXSendMixer::CalculateTotalMainGain(UBYTE send) const
{
    if (!IsSendValid(send))
        return GAIN_OFF;
    const sFXSendAttributes& attributes = mAttributes[send];
    if (attributes.mGain.current == GAIN_OFF)
        return GAIN_OFF;
    SLONG total = attributes.mGain.current;
    for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca) {
        if (!attributes.mInDCAGroup[dca])
            continue;
        if (mDCAGain[dca] == GAIN_OFF || mDCAMute[dca])
            return GAIN_OFF;
        total += mDCAGain[dca];
    }
    if (total <= GAIN_OFF)
        return GAIN_OFF;
    return GAIN(total > kFXSendMixerHighestGain ? kFXSendMixerHighestGain : total);
}

GAIN cFXSendMixer::CalculateTotalGain(UBYTE send) const
{
    if (!IsSendValid(send) || mAttributes[send].mMute)
        return GAIN_OFF;
    return CalculateTotalMainGain(send);
}

void cFXSendMixer::SetSendLevel(UBYTE send)
{
    if (!IsSendValid(send) || mDriver == nullptr)
        return;
    mDriver->SetFXSendGain(send, CalculateTotalGain(send), 0);
}

void cFXSendMixer::RefreshSend(UBYTE send)
{
    SetSendLevel(send);
    for (UBYTE paflBus = 0; paflBus < kNumberOfDrivenPAFLBuses; ++paflBus) {
        if (mAFLMode[paflBus])
            SetPAFLLevel(send, paflBus);
    }
}

void cFXSendMixer::WriteSendAndFeeds(UBYTE send)
{
    SetSendLevel(send);
    SetPAFLLevel(send, 0);
    SetPAFLLevel(send, 1);
}

// --- Setters -----------------------------------------------------------------------------------

void cFXSendMixer::SetFXSendGain(UBYTE send, UWORD value, UWORD frames)
{
    if (!IsSendValid(send))
        return;
    mAttributes[send].mGain.SetGain(UWORDToGain(value), frames);
    mTrackedChanges[send].mGain = true;
    if (mMIDIManager != nullptr)
        mMIDIManager->SendFXSendGain(send, value);
    RefreshSend(send);
    if (frames != 0)
        StartCrossFade();
}

void cFXSendMixer::SetFXSendMute(UBYTE send, bool mute, bool fromMessage)
{
    if (!IsSendValid(send))
        return;
    mAttributes[send].mMute = mute;
    mTrackedChanges[send].mMute = true;
    RefreshSend(send);
    if (fromMessage && mMIDIManager != nullptr)
        mMIDIManager->SendFXSendMute(send, mute);
}

void cFXSendMixer::SetDCAGroupAssign(UBYTE dca, UBYTE send, bool assign)
{
    if (!IsControlGroupValid(dca) || !IsSendValid(send))
        return;
    mAttributes[send].mInDCAGroup[dca] = assign;
    mTrackedChanges[send].SetControlGroupMember(dca, true);
    MutedByDCAChanged(send, IsChannelMutedByDCA(send));
    WriteSendAndFeeds(send);
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->SetPAFLActiveLEDS();
}

void cFXSendMixer::SetWedgeOnSwitch(UBYTE send, bool on)
{
    if (!IsSendValid(send))
        return;
    mAttributes[send].mWedgeOn = on;
    mTrackedChanges[send].mWedgeIEM = true;
}

void cFXSendMixer::SetIEMOnSwitch(UBYTE send, bool on)
{
    if (!IsSendValid(send))
        return;
    mAttributes[send].mIEMOn = on;
    mTrackedChanges[send].mWedgeIEM = true;
}

// --- MIDI --------------------------------------------------------------------------------------

void cFXSendMixer::MIDISetMainGain(UBYTE send, UWORD value)
{
    if (!IsSendValid(send))
        return;
    mAttributes[send].mGain.SetGain(UWORDToGain(value), 0);
    RefreshSend(send);
    SendParameterUWORD(UWORD(kGainBaseMethod + send), value);
}

void cFXSendMixer::MIDISetMainMute(UBYTE send, bool mute)
{
    if (!IsSendValid(send))
        return;
    SetFXSendMute(send, mute, false);
    MuteChanged(send);
}

void cFXSendMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE send, bool assign)
{
    if (!IsControlGroupValid(dca) || !IsSendValid(send))
        return;
    SetDCAGroupAssign(dca, send, assign);
    SendParameterUBYTE(UWORD(kDCAGroupAssignBaseMethod + kNumberOfFXSends * dca + send), BoolToUBYTE(assign));
}

// --- Crossfades and configuration --------------------------------------------------------------

void cFXSendMixer::ActionTick()
{
    if (!mCrossFadeActive) {
        RestFromTicks();
        return;
    }
    if (mSuppressEditorLocalDependencies)
        return;
    if (--mCrossFadeTickCount != 0)
        return;
    mCrossFadeTickCount = kFXSendMixerTicksPerRampStep;
    bool moved = false;
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        sGainXFade& gain = mAttributes[send].mGain;
        if (gain.current == gain.target)
            continue;
        gain.RampGain();
        RefreshSend(send);
        moved = true;
    }
    mCrossFadeActive = moved;
}

void cFXSendMixer::NewMixerConfiguration()
{
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        mAttributes[send].Reset();
        for (bool& stashed : mStash[send])
            stashed = false;
        SetPAFLLevel(send, 0);
        SetPAFLLevel(send, 1);
        if (mDriver != nullptr)
            mDriver->SetFXSendGain(send, GAIN_OFF, 0);
    }
}
