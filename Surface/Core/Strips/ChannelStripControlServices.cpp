// What the strip types share: links to the rack's and the surface's objects, the surface-wide
// settings they read, the send-level custom rotaries and the rotary and key displays.

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Hardware/SurfaceUserAccess.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripTexts.h"

#include <cstdio>

namespace {

const sMixerConfigurationSettings kNoMixer = {};

} // namespace

const char* cChannelStripControl::RackPrefix() const
{
    return mStageBoxDiscovery != nullptr ? mStageBoxDiscovery->GetUnitPrefix() : "";
}

void cChannelStripControl::LinkFromRack(const char* object, UWORD rackParameter, UWORD stripParameter,
                                        bool bothWays, UBYTE remove, UBYTE sync)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", RackPrefix(), object);
    CreateAssignmentsUtility(path, rackParameter, cNetObject::GetName(), stripParameter, bothWays, remove, sync);
}

void cChannelStripControl::LinkFromLocal(const char* object, UWORD parameter, UWORD stripParameter, bool bothWays,
                                         UBYTE remove, UBYTE sync)
{
    CreateAssignmentsUtility(object, parameter, cNetObject::GetName(), stripParameter, bothWays, remove, sync);
}

const sMixerConfigurationSettings& cChannelStripControl::Mixer() const
{
    return mStageBoxDiscovery != nullptr ? mStageBoxDiscovery->GetMixerConfiguration() : kNoMixer;
}

bool cChannelStripControl::NoSendsOnFaders() const
{
    return mBankSwitcherManager != nullptr && mBankSwitcherManager->GetNoSendsOnFaders();
}

eChannelRotaryFunction cChannelStripControl::RotaryFunction() const
{
    return mBankSwitcherManager != nullptr ? mBankSwitcherManager->GetRotaryFunction() : ROTARY_FUNCTION_GAIN;
}

eCustomRotaryMode cChannelStripControl::CustomRotaryMode(eCustomRotaryId rotary) const
{
    return mBankSwitcherManager != nullptr ? mBankSwitcherManager->GetCustomRotaryMode(rotary)
                                           : CUSTOM_ROTARY_MODE_UNUSED;
}

bool cChannelStripControl::IsCustomRotarySelected(eCustomRotaryId rotary) const
{
    return mBankSwitcherManager != nullptr && mBankSwitcherManager->IsCustomRotarySelected(rotary);
}

eCustomRotaryId cChannelStripControl::SelectedCustomRotary() const
{
    const eChannelRotaryFunction function = RotaryFunction();
    if (function < ROTARY_FUNCTION_CUSTOM_1 || function > ROTARY_FUNCTION_CUSTOM_4)
        return CUSTOM_ROTARY_NONE;
    return eCustomRotaryId(function - ROTARY_FUNCTION_CUSTOM_1);
}

bool cChannelStripControl::CustomRotarySend(eCustomRotaryId rotary, sChannelStripKey& key, UBYTE& bus) const
{
    if (mBankSwitcherManager == nullptr || rotary >= NUMBER_OF_CUSTOM_ROTARIES ||
        CustomRotaryMode(rotary) != CUSTOM_ROTARY_MODE_SEND_LEVEL)
        return false;
    key = mBankSwitcherManager->GetCustomRotaryChannelStripKey(rotary);
    const sMixerConfigurationSettings& mixer = Mixer();
    const bool exists = key.mChannelStripType == CST_MAIN ? key.mChannelStripTypeNumber < mixer.GetNumberOfMainMixChannels()
                                                          : mixer.DoesMixChannelExist(key);
    if (!exists)
        return false;
    bus = mixer.GetNumberOfMixChannel(key);
    return bus < NUMBER_OF_MIX_NUMBERS;
}

void cChannelStripControl::UpdateSendLevelRotaries(UBYTE bus, UWORD value, bool barLevelType)
{
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
        const eCustomRotaryId rotary = eCustomRotaryId(r);
        sChannelStripKey key;
        UBYTE keyBus = 0;
        if (!CustomRotarySend(rotary, key, keyBus) || keyBus != bus)
            continue;
        for (cChannelListener* listener : mListeners)
            listener->SetCustomRotaryValue(rotary, value);
        if (IsCustomRotarySelected(rotary))
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL,
                                        CCValueToSegmentCount(STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, value, barLevelType));
    }
}

sChannelStripKey cChannelStripControl::SelectedMixKey() const
{
    sChannelStripKey key;
    key.mChannelStripType = mCurrentMixChannelType;
    key.mChannelStripTypeNumber = mCurrentMixChannelNumber;
    return key;
}

bool cChannelStripControl::Permitted(UBYTE permission)
{
    if (cSurfaceUserAccess::HasPermission(permission))
        return true;
    cSurfaceUserAccess::Refused();
    return false;
}

void cChannelStripControl::ShowPreAmpRotary(cChannelListener* only)
{
    if (mHasMicPreAmpGain)
        ShowRotary(ROTARY_TYPE_GAIN, CUSTOM_ROTARY_NONE, LOWER_DISPLAY_GAIN,
                   CCValueToSegmentCount(STRIP_MIC_GAIN_LOWER, STRIP_MIC_GAIN_UPPER, mPreAmpGain, false), only);
    else if (mNoPreAmp)
        ShowNoRotary(only);
    else
        ShowRotary(ROTARY_TYPE_TRIM, CUSTOM_ROTARY_NONE, LOWER_DISPLAY_TRIM,
                   CCValueToSegmentCount(STRIP_TRIM_LOWER, STRIP_TRIM_UPPER, mPreAmpGain, false), only);
}

void cChannelStripControl::PushRotaryColourAndName(cChannelListener* only)
{
    if (only != nullptr) {
        only->SetRotaryColour(mRotaryColour);
        only->SetRotaryFunctionName(mRotaryFunctionName);
        return;
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cChannelStripControl::ShowRotary(eChannelRotaryType type, eCustomRotaryId rotary, eLowerDisplayType bar,
                                      UBYTE segments, cChannelListener* only)
{
    SetRotaryTypeNameColour(type, rotary);
    if (only != nullptr)
        only->SetLowerDisplay(bar, segments);
    else
        UpdateListenersLowerDisplay(bar, segments);
}

void cChannelStripControl::ShowSendRotary(const sChannelStripKey& key, UBYTE segments, cChannelListener* only)
{
    SetRotarySendTypeNameColour(key);
    if (only != nullptr)
        only->SetLowerDisplay(LOWER_DISPLAY_LEVEL, segments);
    else
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, segments);
}

void cChannelStripControl::ShowNoRotary(cChannelListener* only)
{
    ShowRotary(ROTARY_TYPE_NONE, CUSTOM_ROTARY_NONE, LOWER_DISPLAY_OFF, 0, only);
}

void cChannelStripControl::ShowKeysWithoutSend(cChannelListener* listener, eChannelStripType icon, bool onIcon,
                                               eChannelStripShiftMode mixMode, eChannelStripShiftMode preMode)
{
    mFaderShowsMainLevel = true;
    listener->SetMixChannelIcon(icon);
    listener->SetOnIcon(onIcon);
    listener->SetMixAssignMode(mixMode);
    listener->SetFader(mMainGain);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(preMode);
}

void cChannelStripControl::ShowOnFaders(bool mainLevel, UWORD sendLevel, cChannelListener* only)
{
    mFaderShowsMainLevel = mainLevel;
    const UWORD value = mainLevel ? mMainGain : sendLevel;
    if (only != nullptr)
        only->SetFader(value);
    else
        UpdateListenersFader(nullptr, value);
}

void cChannelStripControl::ShowCustomRotaryRangeValue(eCustomRotaryId rotary, UWORD lower, UWORD upper,
                                                      bool levelType, UWORD value, cChannelListener* only)
{
    if (only != nullptr) {
        only->SetCustomRotaryRange(rotary, lower, upper, levelType);
        only->SetCustomRotaryValue(rotary, value);
        return;
    }
    UpdateListenersCustomRotaryRange(rotary, lower, upper, levelType);
    UpdateListenersCustomRotaryValue(rotary, nullptr, value);
}

void cChannelStripControl::SetIndexedFlag(bool* flags, size_t count, UBYTE index, UWORD parameterBase, bool on)
{
    if (index < count)
        ChangeFlag(flags[index], UWORD(parameterBase + index), on);
}

bool cChannelStripControl::SetIndexedWord(UWORD* values, size_t count, UBYTE index, UWORD parameterBase,
                                          UWORD value)
{
    if (index >= count)
        return false;
    values[index] = value;
    SendWord(UWORD(parameterBase + index), value);
    return true;
}

bool cChannelStripControl::SetSendPan(UWORD* pans, UBYTE index, UWORD parameterBase, UWORD pan)
{
    if (index >= NUMBER_OF_MIX_NUMBERS)
        return false;
    if (mBankSwitcherManager != nullptr && mBankSwitcherManager->IsMixNumberFollowPanOn(index)) {
        mBankSwitcherManager->NotifyFollowPanRefused();
        SendWord(UWORD(parameterBase + index), pans[index]);
        return false;
    }
    return SetIndexedWord(pans, NUMBER_OF_MIX_NUMBERS, index, parameterBase, pan);
}

bool cChannelStripControl::ToggleMembershipOn()
{
    switch (mCurrentMixChannelType) {
    case CST_DCA:
        if (Permitted(STRIP_PERMISSION_ASSIGNMENTS))
            ToggleDCAOn();
        return true;
    case CST_MONO_WEDGE:
        if (Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
            ToggleWedgeOn();
        return true;
    case CST_STEREO_IEM:
        if (Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
            ToggleIEMOn();
        return true;
    default:
        return false;
    }
}
