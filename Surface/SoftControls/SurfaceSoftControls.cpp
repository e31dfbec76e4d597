#include "Surface/SoftControls/SurfaceSoftControls.h"

#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdio>

using namespace SurfaceSoftControlObjects;

cSurfaceChannelSoftControl::cSurfaceChannelSoftControl(const char* name, UWORD numberOfParameters,
                                                       const cChannelBasedSoftSetting& setting, UWORD keyIndex,
                                                       bool isLED, cSoftLEDCallback* callback,
                                                       cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, numberOfParameters, false, setting, keyIndex, isLED, callback)
    , mHelpers(helpers)
    , mSettingKey(setting.GetChannelStripKey())
    , mKey(setting.GetChannelStripKey())
{
    AdjustKey();
}

void cSurfaceChannelSoftControl::AdjustKey()
{
    if (mHelpers != nullptr)
        mKey = mHelpers->AdjustChannelStripKey(mSettingKey);
}

bool cSurfaceChannelSoftControl::ReadKey(const cKVNetMessage& message, sChannelStripKey& key)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Message 0x%X without its strip", unsigned(message.mMethod));
        return false;
    }
    key.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(0));
    key.mChannelStripTypeNumber = message.GetDataBufferUBYTE(1);
    return true;
}

void cSurfaceChannelSoftControl::SendKey(UWORD parameter, sChannelStripKey key, UBYTE channelNumber)
{
    const UBYTE bytes[3] = {UBYTE(key.mChannelStripType), key.mChannelStripTypeNumber, channelNumber};
    SendBytes(parameter, bytes, 3);
}

cSelSoftControl::cSelSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD keyIndex,
                                 bool isLED, cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cSurfaceChannelSoftControl(name, 1, setting, keyIndex, isLED, callback, helpers)
{
    if (setting.GetFunction() != SF_SEL)
        DebugErrTrace(TRACE_HERE, "mFunction = %d", int(setting.GetFunction()));
    CreateAssignmentsUtility(kBankSwitcherManager, kSelectedChannel, GetName(), P_SELECTION, true, 0, 1);
}

cSelSoftControl::~cSelSoftControl()
{
    Unregister();
}

void cSelSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_SELECTION) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (ReadKey(message, mCurrentSelection))
        SetLEDState(mCurrentSelection == mKey);
}

void cSelSoftControl::InputConfigurationChanged()
{
    AdjustKey();
    SetLEDState(mCurrentSelection == mKey);
}

void cSelSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || mHelpers == nullptr)
        return;
    const sChannelStripKey target = mCurrentSelection == mKey ? sChannelStripKey() : mKey;
    if (target != sChannelStripKey() && !mHelpers->ChannelExists(target))
        return;
    mCurrentSelection = target;
    SendKey(P_SELECTION, target, mHelpers->GetChannelNumber2(target));
    SetLEDState(mCurrentSelection == mKey);
}

cMixSoftControl::cMixSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD keyIndex,
                                 bool isLED, cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cSurfaceChannelSoftControl(name, 3, setting, keyIndex, isLED, callback, helpers)
{
    if (setting.GetFunction() != SF_MIX)
        DebugErrTrace(TRACE_HERE, "mFunction = %d", int(setting.GetFunction()));
    CreateAssignmentsUtility(kBankSwitcherManager, kCurrentMix, GetName(), P_MIX, true, 0, 1);
    if (IsDCA())
        CreateSpillAssignments();
}

cMixSoftControl::~cMixSoftControl()
{
    Unregister();
}

void cMixSoftControl::CreateSpillAssignments()
{
    if (mKey.mChannelStripTypeNumber >= kNumberOfDCAStrips) {
        DebugErrTrace(TRACE_HERE, "No DCA strip %d to follow", int(mKey.mChannelStripTypeNumber));
        return;
    }
    char strip[64];
    std::snprintf(strip, sizeof(strip), "Surface Strip, DCA Group %02d", mKey.mChannelStripTypeNumber + 1);
    CreateAssignmentsUtility(strip, kDCAStripMixLED, GetName(), P_DCA_MIX_LED, false, 0, 0);
    CreateAssignmentsUtility(kBankSwitcherManager, kSpillModeActive, GetName(), P_SPILL_ACTIVE, false, 0, 1);
}

bool cMixSoftControl::Selected() const
{
    return mHelpers != nullptr ? mHelpers->MixSelectActiveForChannel(mKey, mCurrentMix) : mKey == mCurrentMix;
}

void cMixSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    UBYTE value = 0;
    switch (message.mMethod) {
    case P_MIX:
        if (ReadKey(message, mCurrentMix))
            SetLEDState(Selected());
        return;
    case P_DCA_MIX_LED:
        if (ReadByte(message, value))
            SetLEDState(UBYTEToBool(value));
        return;
    case P_SPILL_ACTIVE:
        if (ReadByte(message, value))
            SetSpillActive(UBYTEToBool(value));
        return;
    default:
        cSoftControl::EntrypointMessage(message);
    }
}

void cMixSoftControl::SetSpillActive(bool active)
{
    if (active == mSpillActive)
        return;
    mSpillActive = active;
    if (InSpillMode(mSpillActive) && mCurrentMix == mKey && mHelpers != nullptr)
        SendKey(P_MIX, mKey, mHelpers->GetMixChannelNumber(mKey));
}

void cMixSoftControl::InputConfigurationChanged()
{
    AdjustKey();
    SetLEDState(Selected());
}

void cMixSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || mHelpers == nullptr)
        return;
    if (InSpillMode(mSpillActive)) {
        SendKey(P_MIX, mKey, mHelpers->GetMixChannelNumber(mKey));
        return;
    }
    const sChannelStripKey target = Selected() ? mHelpers->GetDefaultMixChannel() : mKey;
    if (target != sChannelStripKey() && !mHelpers->ChannelExists(target))
        return;
    mCurrentMix = target;
    SendKey(P_MIX, target, mHelpers->GetMixChannelNumber(target));
    SetLEDState(Selected());
}

cSceneControlSoftControl::cSceneControlSoftControl(const char* name, const cSceneGoSoftSetting& setting,
                                                   UWORD keyIndex, bool isLED, cSoftLEDCallback* callback)
    : cSoftControl(name, 1, false, setting, keyIndex, isLED, callback)
{
    // Go and step to the next scene, or go.
    Link(setting.GetAutoIncrement() ? 0x1001 : 0x1002);
}

cSceneControlSoftControl::cSceneControlSoftControl(const char* name, const cSceneControlSoftSetting& setting,
                                                   UWORD keyIndex, bool isLED, cSoftLEDCallback* callback)
    : cSoftControl(name, 1, false, setting, keyIndex, isLED, callback)
{
    Link(GetSceneControlParameter(setting.GetMode()));
}

cSceneControlSoftControl::~cSceneControlSoftControl()
{
    Unregister();
}

UWORD cSceneControlSoftControl::GetSceneControlParameter(ULONG mode)
{
    switch (mode) {
    case SCENE_CONTROL_STORE:
        return 0x1006;
    case SCENE_CONTROL_NEW:
        return 0x1009;
    case SCENE_CONTROL_UPDATE:
        return 0x1008;
    case SCENE_CONTROL_NEXT:
        return 0x1003;
    case SCENE_CONTROL_PREVIOUS:
        return 0x1004;
    default:
        DebugErrTrace(TRACE_HERE, "Invalid scene control mode");
        return 0;
    }
}

void cSceneControlSoftControl::Link(UWORD parameter)
{
    if (parameter != 0)
        CreateAssignmentsUtility(GetName(), P_SCENE_KEY, kSceneSelect, parameter, true, 0, 0);
}

void cSceneControlSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    // The scene select object's echoes mean nothing to the key.
    if (message.mMethod == P_SCENE_KEY)
        return;
    cSoftControl::EntrypointMessage(message);
}

void cSceneControlSoftControl::SwitchStateChangedAction(bool pressed)
{
    SendByte(P_SCENE_KEY, pressed ? 1 : 0);
}

cSpillsSoftControl::cSpillsSoftControl(const char* name, const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                                       cSoftLEDCallback* callback)
    : cSoftControl(name, 1, false, setting, keyIndex, isLED, callback)
{
    CreateAssignmentsUtility(kBankSwitcherManager, kSpillModeActive, GetName(), P_SPILL_ACTIVE, true, 0, 1);
}

cSpillsSoftControl::~cSpillsSoftControl()
{
    Unregister();
}

void cSpillsSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_SPILL_ACTIVE) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    UBYTE value = 0;
    if (!ReadByte(message, value))
        return;
    mSpillActive = UBYTEToBool(value);
    SetLEDState(mSpillActive);
}

void cSpillsSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    mSpillActive = !mSpillActive;
    SetLEDState(mSpillActive);
    SendByte(P_SPILL_ACTIVE, BoolToUBYTE(mSpillActive));
}
