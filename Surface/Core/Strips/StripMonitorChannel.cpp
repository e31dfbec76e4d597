#include "Surface/Core/Strips/StripMonitorChannel.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/ChannelMapperBase.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripSocketTexts.h"
#include "Surface/Core/Strips/StripTexts.h"

namespace {


bool IsKnownMixType(eChannelStripType type)
{
    return type != CST_UNUSED && type <= CST_STEREO_IEM;
}

} // namespace

// --- Monitor ---------------------------------------------------------------------------------

cStripMonitorChannel::cStripMonitorChannel(const char* name, const sStripConfig& config,
                                           cBankSwitcherManager* manager,
                                           const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                           const cChannelMapperBase* channelMapper)
    : cChannelStripControl(name, kBaseNumberOfParameters, false, config, manager, rackDiscovery)
    , mChannelMapperDiscovery(channelMapper)
{
    mRackChannel = 0xFF;
    mRackChannel2 = 0xFF;
    const bool iem = GetType() == CST_STEREO_IEM;
    mStereo = iem;
    SetDSPChannelString();
    SetSocketIDString();
    if (GetType() != CST_MONO_WEDGE && !iem) {
        DebugErrTrace(TRACE_HERE, "Invalid mChannelStripType");
        LinkFromLocal(STRIP_METERING_REPEATER, 0, P_METER_MONO_LEFT, false, 0, 0);
        LinkFromLocal(STRIP_METERING_REPEATER, 0, P_PEAK_LEFT, false, 0, 0);
        return;
    }
    LinkFromRack("Monitor Mixer", iem ? 0x1002 : 0x1000, P_MAIN_LEVEL, true);
    LinkFromRack("Monitor Mixer", iem ? 0x1003 : 0x1001, P_MUTE, true);
    LinkFromRack("Monitor Channel Name Colour Manager", iem ? 0x1003 : 0x1002, P_COLOUR, false);
    LinkFromRack("Monitor Channel Name Colour Manager", iem ? 0x1001 : 0x1000, P_NAME, false);
    LinkFromLocal(STRIP_METERING_REPEATER, iem ? 0x16C6 : 0x16C8, P_METER_MONO_LEFT, false, 0, 0);
    LinkFromLocal(STRIP_METERING_REPEATER, iem ? 0x1D99 : 0x1D9B, P_PEAK_LEFT, false, 0, 0);
    if (iem) {
        LinkFromLocal(STRIP_METERING_REPEATER, 0x16C7, P_METER_RIGHT, false, 0, 0);
        LinkFromLocal(STRIP_METERING_REPEATER, 0x1D9A, P_PEAK_RIGHT, false, 0, 0);
    }
}

cStripMonitorChannel::~cStripMonitorChannel()
{
    Unregister();
}

void cStripMonitorChannel::SetSocketIDString()
{
    sAudioSource source;
    source.mSourceType = cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(GetType());
    source.mSourceNumber = 0;
    OutputSocketText(mChannelMapperDiscovery, source, mStereo, SLASH_RACK_AND_SURFACE_OUTPUTS, mSocketText,
                     sizeof(mSocketText));
}

void cStripMonitorChannel::ShowRotaryFunction(cChannelListener* only)
{
    const eCustomRotaryId rotary = SelectedCustomRotary();
    if (rotary != CUSTOM_ROTARY_NONE && CustomRotaryMode(rotary) == CUSTOM_ROTARY_MODE_CHANNEL_LEVEL)
        ShowRotary(ROTARY_TYPE_CHANNEL_LEVEL, rotary, LOWER_DISPLAY_LEVEL, StripLevelSegments(mMainGain), only);
    else
        ShowNoRotary(only);
    PushRotaryColourAndName(only);
}

void cStripMonitorChannel::RotaryFunctionChange()
{
    ShowRotaryFunction(nullptr);
}

void cStripMonitorChannel::NewRotaryMode(eCustomRotaryId rotary)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES)
        return;
    if (CustomRotaryMode(rotary) == CUSTOM_ROTARY_MODE_CHANNEL_LEVEL) {
        UpdateListenersCustomRotaryRange(rotary, STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, true);
        UpdateListenersCustomRotaryValue(rotary, nullptr, mMainGain);
    }
    if (IsCustomRotarySelected(rotary))
        ShowRotaryFunction(nullptr);
}

void cStripMonitorChannel::ShowKeys(cChannelListener* listener)
{
    ShowKeysWithoutSend(listener, CST_MAIN, false, SHIFT_MODE_NONE, SHIFT_MODE_NONE);
    listener->SetGainRotary(0);
    listener->SetPanRotary(0);
}

void cStripMonitorChannel::Connect(cChannelListener* listener)
{
    if (listener == nullptr)
        return;
    cChannelStripControl::Connect(listener);
    ShowRotaryFunction(listener);
    if (IsKnownMixType(mCurrentMixChannelType))
        ShowKeys(listener);
    else
        DebugErrTrace(TRACE_HERE, "Unknown mCurrentMixChannelType");
    listener->SetText(GetCurrentTextDisplay());
}

void cStripMonitorChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    cChannelStripControl::SelectMixChannel(type, number, index);
    if (!IsKnownMixType(mCurrentMixChannelType)) {
        DebugErrTrace(TRACE_HERE, "Unknown mCurrentMixChannelType");
        return;
    }
    for (cChannelListener* listener : mListeners)
        ShowKeys(listener);
}

void cStripMonitorChannel::SurfacePAFL(bool, cChannelListener* source)
{
    if (source != nullptr)
        source->SetPAFL(false);
}

void cStripMonitorChannel::SurfaceSceneSafe(bool, cChannelListener* source)
{
    if (source != nullptr)
        source->SetMix(false);
}

// --- Unused ----------------------------------------------------------------------------------

cStripUnusedChannel::cStripUnusedChannel(cBankSwitcherManager* manager,
                                         const cStageBoxDiscoveryObjectBase* rackDiscovery)
    : cChannelStripControl(kName, kBaseNumberOfParameters, false, sStripConfig(), manager, rackDiscovery)
{
}

cStripUnusedChannel::~cStripUnusedChannel()
{
    Unregister();
}

void cStripUnusedChannel::ShowNothing(cChannelListener* listener)
{
    // A fader move on an empty position sends nothing: the fader is not the level.
    mFaderShowsMainLevel = false;
    listener->SetMixChannelIcon(CST_MAIN);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(SHIFT_MODE_NONE);
    listener->SetFader(mMainGain);
    listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
    listener->SetGainRotary(0);
    listener->SetPanRotary(0);
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r)
        listener->SetCustomRotaryValue(eCustomRotaryId(r), 0);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(SHIFT_MODE_NONE);
}

void cStripUnusedChannel::Connect(cChannelListener* listener)
{
    if (listener == nullptr)
        return;
    cChannelStripControl::Connect(listener);
    ShowNothing(listener);
    listener->SetText("");
}

void cStripUnusedChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    cChannelStripControl::SelectMixChannel(type, number, index);
    for (cChannelListener* listener : mListeners)
        ShowNothing(listener);
}

void cStripUnusedChannel::SurfaceMute(bool, cChannelListener* source)
{
    if (source != nullptr)
        source->SetMute(false);
}

void cStripUnusedChannel::SurfacePAFL(bool, cChannelListener* source)
{
    if (source != nullptr)
        source->SetPAFL(false);
}
