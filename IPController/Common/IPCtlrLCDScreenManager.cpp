#include "IPController/Common/IPCtlrLCDScreenManager.h"

#include "IPController/Common/IPCtlrLCDScreenManagerUtility.h"
#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Common/IPCtlrSoftCCSettingManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftControls/SoftControl.h"
#include "IPController/Common/IPCtlrPayloadText.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr UWORD kSynchronisedOutputs[] = {
    cIPCtlrLCDScreenManager::BORDER_COLOUR,    cIPCtlrLCDScreenManager::MIX_SEND_COLOUR,
    cIPCtlrLCDScreenManager::NORTH_WIDGET,     cIPCtlrLCDScreenManager::MID_AREA_TEXT_1,
    cIPCtlrLCDScreenManager::MID_AREA_TEXT_2,  cIPCtlrLCDScreenManager::EAST_WIDGET_TYPE,
    cIPCtlrLCDScreenManager::EAST_FADER_VALUE, cIPCtlrLCDScreenManager::SOUTH_WIDGET,
    cIPCtlrLCDScreenManager::SOUTH_GAIN_VALUE, cIPCtlrLCDScreenManager::SOUTH_PAN_VALUE,
};
// States and meters follow at once; a newly linked screen does not ask for them.
constexpr UWORD kUnsynchronisedOutputs[] = {
    cIPCtlrLCDScreenManager::NORTH_WIDGET_STATE,
    cIPCtlrLCDScreenManager::SOUTH_WIDGET_STATE,
    cIPCtlrLCDScreenManager::EAST_METER_VALUE,
};

constexpr UWORD kLowestFaderLevel = 0x4500;   // -59 dB
constexpr float kFaderLevelSpan = 17664.0f;   // up to 0x8A00, +10 dB
constexpr UWORD kLowestGain = 0x8500;         // +5 dB
constexpr float kGainScale = 0.018110795f;    // 0xBC00, +60 dB, is 255
constexpr SWORD kLowestMeterLevel = -20480;
constexpr UWORD kPanCentre = 37;
constexpr UWORD kPanRight = 74;

UBYTE ClampToByte(float value)
{
    if (value <= 0.0f)
        return 0;
    return value >= 255.0f ? 255 : UBYTE(value);
}


} // namespace

cIPCtlrLCDScreenManager::cIPCtlrLCDScreenManager(const char* name, const cIPCtlrManager* owner)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mOwner(owner)
{
}

cIPCtlrLCDScreenManager::~cIPCtlrLCDScreenManager()
{
    Unregister();
}

void cIPCtlrLCDScreenManager::LinkToLCDScreen(const char* screenPath, UBYTE remove)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s - no system builder to link the screen with", GetName());
        return;
    }
    sParameterLinkingCommand command;
    command.SetSourcePath(GetName());
    command.SetDestinationPath(screenPath);
    command.mDataGram = 0;
    command.mRemove = remove;
    command.mBidirect = 0;
    auto queue = [&](UWORD parameter, bool sync) {
        command.mSourceParam = parameter;
        command.mDestParam = parameter;
        command.mSync = sync ? 1 : 0;
        builder->AddLinkCommandToList(command, false);
    };
    for (UWORD parameter : kSynchronisedOutputs)
        queue(parameter, true);
    for (UWORD parameter : kUnsynchronisedOutputs)
        queue(parameter, false);
}

// --- Raw outputs --------------------------------------------------------------------------------

void cIPCtlrLCDScreenManager::BeginOwnChange(UWORD parameter, UWORD length)
{
    PrepareOwnParameterMessage(parameter, length);
}

void cIPCtlrLCDScreenManager::InformByte(UWORD parameter, UBYTE value)
{
    BeginOwnChange(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cIPCtlrLCDScreenManager::InformText(UWORD parameter, const char* text)
{
    BeginOwnChange(parameter, UWORD(std::strlen(text) + 1));
    mMessage.SetDataBufferString(text, 0);
    InformOtherObjects(mMessage);
}

bool cIPCtlrLCDScreenManager::WriteNorthWidget(eLCDNorthWidgetType type, const char* label, eLCDButtonImages onImage,
                                               UBYTE state)
{
    const size_t length = std::strlen(label);
    switch (type) {
    case NorthText:
        mMessage.SetLength(UWORD(length + 2));
        mMessage.SetDataBufferUBYTE(NorthText, 0);
        mMessage.SetDataBufferString(label, 1);
        return true;
    case NorthButton:
        mMessage.SetLength(UWORD(length + 5));
        mMessage.SetDataBufferUBYTE(NorthButton, 0);
        mMessage.SetDataBufferUBYTE(ButtonImageOff, 1);
        mMessage.SetDataBufferUBYTE(UBYTE(onImage), 2);
        mMessage.SetDataBufferUBYTE(state, 3);
        mMessage.SetDataBufferString(label, 4);
        return true;
    }
    DebugErrTrace(TRACE_HERE, "Unknown LCD North Widget Type");
    return false;
}

bool cIPCtlrLCDScreenManager::WriteSouthWidget(eLCDSouthWidgetType type, eTextHAlign align, const char* text,
                                               eLCDButtonImages onImage, UBYTE state)
{
    const size_t length = std::strlen(text);
    switch (type) {
    case SouthText:
        mMessage.SetLength(UWORD(length + 3));
        mMessage.SetDataBufferUBYTE(SouthText, 0);
        mMessage.SetDataBufferUBYTE(UBYTE(align), 1);
        mMessage.SetDataBufferString(text, 2);
        return true;
    case SouthButton:
        mMessage.SetLength(UWORD(length + 5));
        mMessage.SetDataBufferUBYTE(SouthButton, 0);
        mMessage.SetDataBufferUBYTE(ButtonImageOff, 1);
        mMessage.SetDataBufferUBYTE(UBYTE(onImage), 2);
        mMessage.SetDataBufferUBYTE(state, 3);
        mMessage.SetDataBufferString(text, 4);
        return true;
    case SouthGain:
    case SouthPan:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(type), 0);
        return true;
    }
    DebugErrTrace(TRACE_HERE, "Unknown LCD South Widget Type");
    return false;
}

bool cIPCtlrLCDScreenManager::WriteCurrentNorthWidget()
{
    const cLCDView& view = Current();
    if (view.GetNorthWidgetType() != NorthButton)
        return WriteNorthWidget(view.GetNorthWidgetType(), view.GetNorthText(), ButtonImageOff, 0);
    const eRGBLEDColours colour = mUpperSoftControl != nullptr ? mUpperSoftControl->GetColour() : RGB_LED_OFF;
    return WriteNorthWidget(NorthButton, view.GetNorthText(),
                            cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(colour),
                            mUpperLEDState != RGB_LED_OFF ? 1 : 0);
}

bool cIPCtlrLCDScreenManager::WriteCurrentSouthWidget()
{
    const cLCDView& view = Current();
    if (view.GetSouthWidgetType() != SouthButton)
        return WriteSouthWidget(view.GetSouthWidgetType(), TEXT_HALIGN_CENTRE, view.GetSouthText(), ButtonImageOff, 0);
    const eRGBLEDColours colour = mLowerSoftControl != nullptr ? mLowerSoftControl->GetColour() : RGB_LED_OFF;
    return WriteSouthWidget(SouthButton, TEXT_HALIGN_CENTRE, view.GetSouthText(),
                            cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(colour),
                            mLowerLEDState != RGB_LED_OFF ? 1 : 0);
}

void cIPCtlrLCDScreenManager::SetLCDChannelColour(UBYTE colour)
{
    mChannelColour = colour;
    InformByte(BORDER_COLOUR, colour);
}

void cIPCtlrLCDScreenManager::SetNorthWidget(eLCDNorthWidgetType type, const char* label, eLCDButtonImages onImage,
                                             UBYTE state)
{
    BeginOwnChange(NORTH_WIDGET, 0);
    if (WriteNorthWidget(type, label != nullptr ? label : "", onImage, state))
        InformOtherObjects(mMessage);
}

void cIPCtlrLCDScreenManager::SetNorthWidgetState(UBYTE state)
{
    InformByte(NORTH_WIDGET_STATE, state);
}

void cIPCtlrLCDScreenManager::SetMidAreaText1(const char* text)
{
    InformText(MID_AREA_TEXT_1, text != nullptr ? text : "");
}

void cIPCtlrLCDScreenManager::SetMidAreaText2(const char* text)
{
    InformText(MID_AREA_TEXT_2, text != nullptr ? text : "");
}

void cIPCtlrLCDScreenManager::SetEastWidgetType(eLCDEastWidgetType type)
{
    InformByte(EAST_WIDGET_TYPE, UBYTE(type));
}

void cIPCtlrLCDScreenManager::SetEastWidgetFaderValue(UBYTE value)
{
    InformByte(EAST_FADER_VALUE, value);
}

void cIPCtlrLCDScreenManager::SetEastWidgetMeterUpdate(UBYTE value)
{
    InformByte(EAST_METER_VALUE, value);
}

void cIPCtlrLCDScreenManager::SetSouthWidget(eLCDSouthWidgetType type, eTextHAlign align, const char* text,
                                             eLCDButtonImages onImage, UBYTE state)
{
    BeginOwnChange(SOUTH_WIDGET, 0);
    if (WriteSouthWidget(type, align, text != nullptr ? text : "", onImage, state))
        InformOtherObjects(mMessage);
}

void cIPCtlrLCDScreenManager::SetSouthWidgetState(UBYTE state)
{
    InformByte(SOUTH_WIDGET_STATE, state);
}

void cIPCtlrLCDScreenManager::SetSouthGainWidgetValue(UBYTE value)
{
    InformByte(SOUTH_GAIN_VALUE, value);
}

void cIPCtlrLCDScreenManager::SetSouthPanWidgetValue(SBYTE value)
{
    InformByte(SOUTH_PAN_VALUE, UBYTE(value));
}

// --- Sending the shown view ---------------------------------------------------------------------

void cIPCtlrLCDScreenManager::SendAllDataForCurrentView()
{
    InformByte(BORDER_COLOUR, mChannelColour);
    SetMidAreaText1(Current().GetMidAreaText1());
    SetMidAreaText2(Current().GetMidAreaText2());
    SendNorthWidgetDataForCurrentView();
    SendSouthWidgetDataForCurrentView();
    SendEastWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::SendNorthWidgetDataForCurrentView()
{
    BeginOwnChange(NORTH_WIDGET, 0);
    if (WriteCurrentNorthWidget())
        InformOtherObjects(mMessage);
}

void cIPCtlrLCDScreenManager::SendSouthWidgetDataForCurrentView()
{
    BeginOwnChange(SOUTH_WIDGET, 0);
    if (!WriteCurrentSouthWidget())
        return;
    InformOtherObjects(mMessage);
    mShownSouthWidgetType = Current().GetSouthWidgetType();
}

void cIPCtlrLCDScreenManager::SendEastWidgetDataForCurrentView()
{
    SetEastWidgetType(Current().GetEastWidgetType());
}

// --- What the owner reports ---------------------------------------------------------------------

void cIPCtlrLCDScreenManager::CurrentViewChanged(ULONG view)
{
    if (view != NameView && view != NumberView) {
        DebugErrTrace(TRACE_HERE, "View type %d is not valid", int(view));
        return;
    }
    mCurrentView = eLCDViewType(view);
    if (!IsScreenOwnedByController())
        SendAllDataForCurrentView();
}

void cIPCtlrLCDScreenManager::UpperSwitchSoftControlFunctionChanged(const cSoftControl* control)
{
    KeyFunctionChanged(control, true);
}

void cIPCtlrLCDScreenManager::LowerSwitchSoftControlFunctionChanged(const cSoftControl* control)
{
    KeyFunctionChanged(control, false);
}

void cIPCtlrLCDScreenManager::KeyFunctionChanged(const cSoftControl* control, bool upper)
{
    (upper ? mUpperSoftControl : mLowerSoftControl) = control;
    cLCDView& view = mViews[NameView];
    const bool button = control != nullptr && control->GetSetting().GetFunction() != SF_UNUSED;
    const QByteArray label =
        button ? cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(&control->GetSetting()).toLocal8Bit()
               : QByteArray();
    if (upper) {
        view.SetNorthWidgetType(button ? NorthButton : NorthText);
        view.SetNorthText(label.constData());
    } else {
        view.SetSouthWidgetType(button ? SouthButton : SouthText);
        view.SetSouthText(label.constData());
    }
    if (mCurrentView != NameView || IsScreenOwnedByController())
        return;
    if (upper)
        SendNorthWidgetDataForCurrentView();
    else
        SendSouthWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::UpperLEDStateChanged(eRGBLEDColours colour)
{
    LEDStateChanged(colour, true);
}

void cIPCtlrLCDScreenManager::LowerLEDStateChanged(eRGBLEDColours colour)
{
    LEDStateChanged(colour, false);
}

// Only a shown button remembers its LED: the next time it is drawn it asks the control again.
void cIPCtlrLCDScreenManager::LEDStateChanged(eRGBLEDColours colour, bool upper)
{
    const cSoftControl* control = upper ? mUpperSoftControl : mLowerSoftControl;
    eRGBLEDColours& stored = upper ? mUpperLEDState : mLowerLEDState;
    const bool button = upper ? Current().GetNorthWidgetType() == NorthButton
                              : Current().GetSouthWidgetType() == SouthButton;
    if (control == nullptr || colour == stored || !button)
        return;
    stored = colour;
    InformByte(upper ? NORTH_WIDGET_STATE : SOUTH_WIDGET_STATE, colour != RGB_LED_OFF ? 1 : 0);
}

void cIPCtlrLCDScreenManager::ContinuousControllerFunctionChanged(const cIPCtlrSoftCCSettingManager* settingManager,
                                                                  bool shift)
{
    if (settingManager == nullptr)
        return;
    const eIPCtlrContinuousControllerFunction function = settingManager->GetSetting().GetFunction();
    const sChannelStripKey key = settingManager->GetSetting().GetChannelStripKey();
    if (shift) {
        mShiftControllerFunction = function;
        return;
    }
    mControllerFunction = function;
    eLCDEastWidgetType east = EastNone;
    const cSoftControlAssignmentHelpers* helpers = mOwner != nullptr ? mOwner->GetAssignmentHelpers() : nullptr;
    const bool channelExists = helpers != nullptr && helpers->ChannelExists(key);
    if (IsSourceSelectorCCFunction(function)) {
        SetChannelTypeName("");
        east = EastFaderAndMeter;
    } else if (channelExists && IsLevelCCFunction(function)) {
        const char* typeName = function == CCF_AUX_SEND_LEVEL      ? "Aux"
                               : function == CCF_FX_SEND_LEVEL     ? "Fx"
                               : function == CCF_MATRIX_SEND_LEVEL ? "Mtx"
                                                                   : "";
        SetChannelTypeName(typeName);
        SetChannelTypeNumber(key.mChannelStripTypeNumber);
        east = function == CCF_DCA_LEVEL ? EastFader : EastFaderAndMeter;
    } else {
        // No channel, or a function without a channel name on screen: pans, gain, scenes.
        SetChannelName("");
        SetLCDChannelColour(0);
        if (!channelExists)
            SetChannelTypeName("");
        mViews[NumberView].SetMidAreaText2("");
    }
    mViews[NameView].SetEastWidgetType(east);
    mViews[NumberView].SetEastWidgetType(east);
    SendEastWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::ContinuousControllerValueChanged(UWORD value, bool fromUnit, bool shift)
{
    const ULONG function = shift ? mShiftControllerFunction : mControllerFunction;
    char text[16];
    if (function == CCF_UNUSED)
        return;
    if (IsLevelCCFunction(function)) {
        if (fromUnit) {
            LevelText(value, text, sizeof(text));
            SetMidAreaText2(text);
            mNameRestoreCountdown = kRestoreTicks;
            WakeForTicks();
        }
        mEastFaderValue = FaderByte(value);
        SetEastWidgetFaderValue(mEastFaderValue);
        return;
    }
    if (IsPanCCFunction(function)) {
        mWantedSouthWidgetType = SouthPan;
        mPanValue = PanByte(value);
        if (!fromUnit) {
            SetSouthPanWidgetValue(mPanValue);
            return;
        }
        PanText(value, text, sizeof(text));
        SetMidAreaText2(text);
        mNameRestoreCountdown = kRestoreTicks;
        WakeForTicks();
        SetSouthPanWidgetValue(mPanValue);
        SouthStep();
        return;
    }
    if (function == CCF_GAIN) {
        mWantedSouthWidgetType = SouthGain;
        mGainValue = GainByte(value);
        SetSouthGainWidgetValue(mGainValue);
        mNameRestoreCountdown = kRestoreTicks;
        WakeForTicks();
        SouthStep();
        return;
    }
    if (function == CCF_SOURCE_SELECTOR_LEVEL) {
        mEastFaderValue = FaderByte(value);
        SetEastWidgetFaderValue(mEastFaderValue);
        return;
    }
    DebugErrTrace(TRACE_HERE, "Invalid CC function type");
}

void cIPCtlrLCDScreenManager::SouthStep()
{
    if (mWantedSouthWidgetType != mShownSouthWidgetType) {
        SetSouthWidget(mWantedSouthWidgetType, TEXT_HALIGN_CENTRE, "", ButtonImageOff, 0);
        mShownSouthWidgetType = mWantedSouthWidgetType;
    }
    mSouthRestoreCountdown = kRestoreTicks;
    WakeForTicks();
}

void cIPCtlrLCDScreenManager::RotarySwitchStateChanged(bool pressed)
{
    if (!pressed) {
        SendSouthWidgetDataForCurrentView();
        return;
    }
    if (!IsPanCCFunction(mShiftControllerFunction))
        return;
    SetSouthWidget(SouthPan, TEXT_HALIGN_CENTRE, "", ButtonImageOff, 0);
    SetSouthPanWidgetValue(mPanValue);
}

void cIPCtlrLCDScreenManager::SetChannelTypeName(const char* text)
{
    mViews[NumberView].SetMidAreaText1(text);
    if (mCurrentView == NumberView)
        SetMidAreaText1(mViews[NumberView].GetMidAreaText1());
}

void cIPCtlrLCDScreenManager::SetChannelTypeNumber(UBYTE number)
{
    char text[8];
    std::snprintf(text, sizeof(text), "%d", int(number) + 1);
    mViews[NumberView].SetMidAreaText2(text);
    if (mCurrentView == NumberView)
        SetMidAreaText2(mViews[NumberView].GetMidAreaText2());
}

void cIPCtlrLCDScreenManager::SetChannelName(const char* text)
{
    mViews[NameView].SetMidAreaText2(text);
    if (mCurrentView == NameView)
        SetMidAreaText2(mViews[NameView].GetMidAreaText2());
}

void cIPCtlrLCDScreenManager::SetMixChannelName(const char* text)
{
    mViews[NumberView].SetSouthWidgetType(SouthText);
    mViews[NumberView].SetSouthText(text);
    if (mCurrentView == NumberView)
        SendSouthWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::SetChannelMeter(SWORD level)
{
    SetEastWidgetMeterUpdate(MeterByte(level));
}

// --- Net object ---------------------------------------------------------------------------------

void cIPCtlrLCDScreenManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case CHANNEL_COLOUR_INPUT:
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "%s - channel colour refused: no payload", GetName());
            return;
        }
        SetLCDChannelColour(message.GetDataBufferUBYTE(0));
        return;
    case UNUSED_INPUT:
        return;
    case CHANNEL_NAME_INPUT: {
        char name[cLCDView::kTextLength + 1];
        CopyIPCtlrPayloadText(message, name, cLCDView::kTextLength);
        SetChannelName(name);
        return;
    }
    case CHANNEL_METER_INPUT:
        if (message.GetLength() < 2) {
            DebugErrTrace(TRACE_HERE, "%s - meter refused: %d bytes", GetName(), int(message.GetLength()));
            return;
        }
        SetChannelMeter(message.GetDataBufferSWORD(0));
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cIPCtlrLCDScreenManager::ActionTick()
{
    if (mNameRestoreCountdown != 0 && --mNameRestoreCountdown == 0)
        SetMidAreaText2(Current().GetMidAreaText2());
    if (mSouthRestoreCountdown != 0 && --mSouthRestoreCountdown == 0)
        SendSouthWidgetDataForCurrentView();
    // Nothing to restore until the next value shown in place of the name.
    if (mNameRestoreCountdown == 0 && mSouthRestoreCountdown == 0)
        RestFromTicks();
}

void cIPCtlrLCDScreenManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    AddressMessageTo(connectionId, handle, destinationMethod);
    bool send = true;
    switch (sourceMethod) {
    case BORDER_COLOUR:
    case MIX_SEND_COLOUR:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(0, 0);
        break;
    case NORTH_WIDGET:
        send = WriteCurrentNorthWidget();
        break;
    case MID_AREA_TEXT_1:
    case MID_AREA_TEXT_2: {
        const char* text = sourceMethod == MID_AREA_TEXT_1 ? Current().GetMidAreaText1() : Current().GetMidAreaText2();
        mMessage.SetLength(UWORD(std::strlen(text) + 1));
        mMessage.SetDataBufferString(text, 0);
        break;
    }
    case EAST_WIDGET_TYPE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(Current().GetEastWidgetType()), 0);
        break;
    case EAST_FADER_VALUE:
    case SOUTH_GAIN_VALUE:
    case SOUTH_PAN_VALUE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(sourceMethod == EAST_FADER_VALUE   ? mEastFaderValue
                                    : sourceMethod == SOUTH_GAIN_VALUE ? mGainValue
                                                                       : UBYTE(mPanValue),
                                    0);
        break;
    case SOUTH_WIDGET:
        send = WriteCurrentSouthWidget();
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (send)
        SyscallSendMessage(mMessage);
}

// --- Values to bars and texts -------------------------------------------------------------------

UBYTE cIPCtlrLCDScreenManager::MeterByte(SWORD level)
{
    if (level < kLowestMeterLevel)
        return 0;
    return ClampToByte(float(int(level) - kLowestMeterLevel) / 20480.0f * 255.0f);
}

UBYTE cIPCtlrLCDScreenManager::FaderByte(UWORD level)
{
    if (level < kLowestFaderLevel)
        return 0;
    return ClampToByte(float(level - kLowestFaderLevel) / kFaderLevelSpan * 255.0f);
}

SBYTE cIPCtlrLCDScreenManager::PanByte(UWORD pan)
{
    const float value = float(std::min(pan, kPanRight)) * 3.445946f + 0.5f - 128.0f;
    return SBYTE(std::max(-127, std::min(127, int(value))));
}

UBYTE cIPCtlrLCDScreenManager::GainByte(UWORD gain)
{
    if (gain < kLowestGain)
        return 0;
    return ClampToByte(float(gain - kLowestGain) * kGainScale);
}

void cIPCtlrLCDScreenManager::LevelText(UWORD level, char* text, size_t size)
{
    if (level == 0) {
        std::snprintf(text, size, "-Inf ");
        return;
    }
    // The gain coding: 0x8000 is 0 dB, in 1/256 dB steps.
    const int tenths = int(float(int(level) - 0x8000) * 10.0f / 256.0f);
    float dB = float(tenths) / 10.0f;
    if (dB > -0.2f && dB <= 0.1f)
        dB = 0.0f;
    std::snprintf(text, size, "%5.1f", double(dB));
}

void cIPCtlrLCDScreenManager::PanText(UWORD pan, char* text, size_t size)
{
    if (pan > kPanCentre)
        std::snprintf(text, size, "R   %2u", unsigned(pan - kPanCentre));
    else if (pan == kPanCentre)
        std::snprintf(text, size, "     0");
    else
        std::snprintf(text, size, "L   %2u", unsigned(kPanCentre - pan));
}
