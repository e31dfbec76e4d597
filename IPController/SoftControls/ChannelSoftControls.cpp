#include "IPController/SoftControls/ChannelSoftControls.h"

#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

void CheckFunction(const cSoftSetting& setting, std::initializer_list<eSoftFunction> functions)
{
    for (eSoftFunction function : functions)
        if (setting.GetFunction() == function)
            return;
    DebugErrTrace(TRACE_HERE, "mFunction = %d", int(setting.GetFunction()));
}

sChannelStripKey AdjustedKey(const cChannelBasedSoftSetting& setting, const cSoftControlAssignmentHelpers* helpers)
{
    return helpers != nullptr ? helpers->AdjustChannelStripKey(setting.GetChannelStripKey())
                              : setting.GetChannelStripKey();
}

} // namespace

cChannelSoftControl::cChannelSoftControl(const char* name, UWORD numberOfParameters, bool tickScan,
                                         const cChannelBasedSoftSetting& setting, UWORD keyIndex, bool isLED,
                                         cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, numberOfParameters, tickScan, setting, keyIndex, isLED, callback)
    , mHelpers(helpers)
    , mKey(AdjustedKey(setting, helpers))
{
}

bool cChannelSoftControl::MixerConfigurationDependent() const
{
    return mKey.mChannelStripType != CST_INPUT;
}

bool cChannelSoftControl::InputConfigurationDependent() const
{
    return mKey.mChannelStripType == CST_INPUT;
}

void cChannelSoftControl::LinkState(const char* object, UWORD parameter, UBYTE remove)
{
    if (object[0] != '\0' && parameter != 0)
        CreateAssignmentsUtility(object, parameter, GetName(), P_STATE, true, remove, 1);
}

bool cChannelSoftControl::ReadState(const cKVNetMessage& message)
{
    UBYTE value = 0;
    if (!ReadByte(message, value))
        return false;
    mState = UBYTEToBool(value);
    return true;
}

void cChannelSoftControl::ToggleAndSendState()
{
    mState = !mState;
    SendByte(P_STATE, BoolToUBYTE(mState));
}

cMuteSoftControl::cMuteSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD keyIndex,
                                   bool isLED, cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cChannelSoftControl(name, 1, false, setting, keyIndex, isLED, callback, helpers)
{
    CheckFunction(setting, {SF_ON, SF_MUTE, SF_MUTE_GROUP, SF_MUTE_GROUP_ON});
    cMuteSoftControl::CreateAssignments(0);
}

cMuteSoftControl::~cMuteSoftControl()
{
    Unregister();
}

bool cMuteSoftControl::IsLinkable() const
{
    const eSoftFunction function = GetSetting().GetFunction();
    if (function != SF_MUTE_GROUP && function != SF_MUTE_GROUP_ON)
        return true;
    // A mute group key works on the mute groups alone, never on another channel's mute.
    return mKey.mChannelStripType == CST_DCA &&
           mKey.mChannelStripTypeNumber >= cChannelBasedSoftSetting::kFirstMuteGroup &&
           mKey.mChannelStripTypeNumber <= cChannelBasedSoftSetting::kLastMuteGroup;
}

void cMuteSoftControl::CreateAssignments(UBYTE remove)
{
    if (mHelpers != nullptr && IsLinkable()) {
        char object[cSoftControlAssignmentHelpers::kPathSize];
        mHelpers->GetMuteNetObjectName(object, mKey);
        LinkState(object, mHelpers->GetMuteParameter(mKey), remove);
    }
    SetAssigned(remove == 0);
}

bool cMuteSoftControl::LitWhileMuted() const
{
    const eSoftFunction function = GetSetting().GetFunction();
    return function == SF_MUTE || function == SF_MUTE_GROUP;
}

void cMuteSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_STATE) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (ReadState(message))
        SetLEDState(LitWhileMuted() ? mState : !mState);
}

void cMuteSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (pressed)
        ToggleAndSendState();
}

cPAFLSoftControl::cPAFLSoftControl(const char* name, const cPAFLSoftSetting& setting, UWORD keyIndex, bool isLED,
                                   cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cChannelSoftControl(name, 1, false, setting, keyIndex, isLED, callback, helpers)
    , mPAFLNumber(setting.GetPAFLNumber())
{
    CheckFunction(setting, {SF_PAFL});
    if (setting.GetFollowSurface())
        DebugErrTrace(TRACE_HERE, "mFollowSurface NYI!");
    cPAFLSoftControl::CreateAssignments(0);
}

cPAFLSoftControl::~cPAFLSoftControl()
{
    Unregister();
}

void cPAFLSoftControl::CreateAssignments(UBYTE remove)
{
    if (mHelpers != nullptr) {
        char object[cSoftControlAssignmentHelpers::kPathSize];
        mHelpers->GetPAFLNetObjectName(object, mKey);
        LinkState(object, mHelpers->GetPAFLParameter(mKey, mPAFLNumber), remove);
    }
    SetAssigned(remove == 0);
}

void cPAFLSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_STATE) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (ReadState(message))
        SetLEDState(mState);
}

void cPAFLSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    ToggleAndSendState();
    SetLEDState(mState);
}

cTalkbackAssignSoftControl::cTalkbackAssignSoftControl(const char* name, const cChannelBasedSoftSetting& setting,
                                                       UWORD keyIndex, bool isLED, cSoftLEDCallback* callback,
                                                       cSoftControlAssignmentHelpers* helpers)
    : cChannelSoftControl(name, 1, false, setting, keyIndex, isLED, callback, helpers)
{
    CheckFunction(setting, {SF_TALKBACK_ASSIGN});
    if (mHelpers != nullptr) {
        char object[cSoftControlAssignmentHelpers::kPathSize];
        mHelpers->GetTalkbackAssignNetObjectName(object, mKey);
        LinkState(object, mHelpers->GetTalkbackAssignParameter(mKey), 0);
    }
}

cTalkbackAssignSoftControl::~cTalkbackAssignSoftControl()
{
    Unregister();
}

void cTalkbackAssignSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_STATE) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (ReadState(message))
        SetLEDState(mState);
}

void cTalkbackAssignSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    ToggleAndSendState();
    SetLEDState(mState);
}

cFaderIndicatorSoftControl::cFaderIndicatorSoftControl(const char* name, const cChannelBasedSoftSetting& setting,
                                                       UWORD keyIndex, bool isLED, cSoftLEDCallback* callback,
                                                       cSoftControlAssignmentHelpers* helpers)
    : cChannelSoftControl(name, 1, setting.GetFunction() == SF_FADER_START, setting, keyIndex, isLED, callback,
                          helpers)
{
    CheckFunction(setting, {SF_FADER_ON_OFF, SF_FADER_START});
    cFaderIndicatorSoftControl::CreateAssignments(0);
}

cFaderIndicatorSoftControl::~cFaderIndicatorSoftControl()
{
    Unregister();
}

void cFaderIndicatorSoftControl::CreateAssignments(UBYTE remove)
{
    if (mHelpers != nullptr) {
        char object[cSoftControlAssignmentHelpers::kPathSize];
        mHelpers->GetFaderIndicatorNetObjectName(object, mKey);
        const UWORD parameter = mHelpers->GetGainParameter(mKey);
        if (object[0] != '\0' && parameter != 0)
            CreateAssignmentsUtility(object, parameter, GetName(), P_STATE, false, remove, 1);
    }
    SetAssigned(remove == 0);
}

void cFaderIndicatorSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_STATE) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    UWORD gain = 0;
    if (!ReadWord(message, gain))
        return;
    const bool closed = UWORDToGain(gain) == GAIN_OFF;
    if (closed == mFaderClosed)
        return;
    mFaderClosed = closed;
    SetLEDState(!closed);
    if (IsFaderStart())
        mPulseCountdown = closed ? 0 : kStartPulseTicks;
}

void cFaderIndicatorSoftControl::ActionTick()
{
    if (!IsFaderStart() || mPulseCountdown == 0)
        return;
    if (--mPulseCountdown == 0)
        SetLEDState(false);
}
