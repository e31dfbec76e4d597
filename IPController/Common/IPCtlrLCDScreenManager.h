#pragma once

#include "IPController/Common/IPCtlrContinuousControllerFunction.h"
#include "IPController/Common/LCDView.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/RGBLEDColours.h"

#include <array>

class cIPCtlrManager;
class cIPCtlrSoftCCSettingManager;
class cSoftControl;

// What one remote controller strip's colour screen shows, kept as a name view and a number view
// of which one is shown: the upper and lower soft keys as buttons, the assigned channel's name,
// colour and meter, and for 1.5 s after a controller moved its value as text and bar. Every
// change goes out at once as one parameter change to the screen object on the unit (or to a
// simulated screen) linked to the outputs.
class cIPCtlrLCDScreenManager : public cNetObject
{
public:
    enum eParameter : UWORD
    {
        BORDER_COLOUR = 0x1000,
        MIX_SEND_COLOUR = 0x1001,
        NORTH_WIDGET = 0x1002,
        NORTH_WIDGET_STATE = 0x1003,
        MID_AREA_TEXT_1 = 0x1004,
        MID_AREA_TEXT_2 = 0x1005,
        EAST_WIDGET_TYPE = 0x1006,
        EAST_FADER_VALUE = 0x1007,
        EAST_METER_VALUE = 0x1008,
        SOUTH_WIDGET = 0x1009,
        SOUTH_WIDGET_STATE = 0x100A,
        SOUTH_GAIN_VALUE = 0x100B,
        SOUTH_PAN_VALUE = 0x100C,
        CHANNEL_COLOUR_INPUT = 0x100D,
        UNUSED_INPUT = 0x100E,
        CHANNEL_NAME_INPUT = 0x100F,
        CHANNEL_METER_INPUT = 0x1010,
    };
    static constexpr UWORD kNumberOfParameters = 17;
    // 1.5 s of 20 ms ticks.
    static constexpr UBYTE kRestoreTicks = 75;

    // owner: the manager of the strip, whose assignment object tells whether a controller's
    // channel exists; may be null (no channel exists then).
    cIPCtlrLCDScreenManager(const char* name, const cIPCtlrManager* owner);
    ~cIPCtlrLCDScreenManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queues the links of every output to the same parameter of the screen at the path; remove
    // 0 links, 255 unlinks.
    void LinkToLCDScreen(const char* screenPath, UBYTE remove);

    // Raw outputs: each informs one parameter and changes no view.
    void SetLCDChannelColour(UBYTE colour);
    void SetNorthWidget(eLCDNorthWidgetType type, const char* label, eLCDButtonImages onImage, UBYTE state);
    void SetNorthWidgetState(UBYTE state);
    void SetMidAreaText1(const char* text);
    void SetMidAreaText2(const char* text);
    void SetEastWidgetType(eLCDEastWidgetType type);
    void SetEastWidgetFaderValue(UBYTE value);
    void SetEastWidgetMeterUpdate(UBYTE value);
    void SetSouthWidget(eLCDSouthWidgetType type, eTextHAlign align, const char* text, eLCDButtonImages onImage,
                        UBYTE state);
    void SetSouthWidgetState(UBYTE state);
    void SetSouthGainWidgetValue(UBYTE value);
    void SetSouthPanWidgetValue(SBYTE value);

    // What the owner reports about the strip.
    void CurrentViewChanged(ULONG view);
    void UpperSwitchSoftControlFunctionChanged(const cSoftControl* control);
    void LowerSwitchSoftControlFunctionChanged(const cSoftControl* control);
    void UpperLEDStateChanged(eRGBLEDColours colour);
    void LowerLEDStateChanged(eRGBLEDColours colour);
    // The controller's setting manager has a new setting; shift: the strip's shift controller.
    void ContinuousControllerFunctionChanged(const cIPCtlrSoftCCSettingManager* settingManager, bool shift);
    void ContinuousControllerValueChanged(UWORD value, bool fromUnit, bool shift);
    void RotarySwitchStateChanged(bool pressed);
    void SetChannelTypeName(const char* text);
    void SetChannelTypeNumber(UBYTE number);
    void SetChannelName(const char* text);
    void SetMixChannelName(const char* text);
    void SetChannelMeter(SWORD level);
    // A browsing controller takes the screen: the value text no longer returns to the name.
    void CancelValueRestore() { mNameRestoreCountdown = 0; }

    void SendAllDataForCurrentView();
    void SendNorthWidgetDataForCurrentView();
    void SendSouthWidgetDataForCurrentView();
    void SendEastWidgetDataForCurrentView();

    // The view contents, index NameView or NumberView; the controller setting manager writes
    // the name view's mid text 2 so that the name restore shows its choice.
    cLCDView& GetView(eLCDViewType view) { return mViews[view]; }
    const cLCDView& GetView(eLCDViewType view) const { return mViews[view]; }
    eLCDViewType GetCurrentView() const { return mCurrentView; }
    UBYTE GetChannelColour() const { return mChannelColour; }
    eLCDSouthWidgetType GetShownSouthWidgetType() const { return mShownSouthWidgetType; }

    // The bars' bytes and the value texts.
    static UBYTE MeterByte(SWORD level);
    static UBYTE FaderByte(UWORD level);
    static SBYTE PanByte(UWORD pan);
    static UBYTE GainByte(UWORD gain);
    // Writes "-Inf ", "  0.0", "-12.5" into text (at least 10 bytes).
    static void LevelText(UWORD level, char* text, size_t size);
    // "     0", "R    1", "L   37".
    static void PanText(UWORD pan, char* text, size_t size);

private:
    const cLCDView& Current() const { return mViews[mCurrentView]; }
    bool IsScreenOwnedByController() const { return IsSourceSelectorCCFunction(mControllerFunction); }
    void KeyFunctionChanged(const cSoftControl* control, bool upper);
    void LEDStateChanged(eRGBLEDColours colour, bool upper);
    void SouthStep();

    void InformByte(UWORD parameter, UBYTE value);
    void InformText(UWORD parameter, const char* text);
    // The records of 0x1002 and 0x1009 for the current view, written into mMessage; false when
    // the view's widget type is unknown.
    bool WriteNorthWidget(eLCDNorthWidgetType type, const char* label, eLCDButtonImages onImage, UBYTE state);
    bool WriteSouthWidget(eLCDSouthWidgetType type, eTextHAlign align, const char* text, eLCDButtonImages onImage,
                          UBYTE state);
    bool WriteCurrentNorthWidget();
    bool WriteCurrentSouthWidget();
    void BeginOwnChange(UWORD parameter, UWORD length);

    const cIPCtlrManager* mOwner;
    eLCDViewType mCurrentView = NameView;
    std::array<cLCDView, 2> mViews;
    UBYTE mChannelColour = 0;
    const cSoftControl* mUpperSoftControl = nullptr;
    const cSoftControl* mLowerSoftControl = nullptr;
    eRGBLEDColours mUpperLEDState = RGB_LED_OFF;
    eRGBLEDColours mLowerLEDState = RGB_LED_OFF;
    UBYTE mNameRestoreCountdown = 0;
    UBYTE mSouthRestoreCountdown = 0;
    UBYTE mEastFaderValue = 0;
    SBYTE mPanValue = 0;
    UBYTE mGainValue = 0;
    eLCDSouthWidgetType mWantedSouthWidgetType = SouthText;
    eLCDSouthWidgetType mShownSouthWidgetType = SouthText;
    eIPCtlrContinuousControllerFunction mControllerFunction = CCF_UNUSED;
    eIPCtlrContinuousControllerFunction mShiftControllerFunction = CCF_UNUSED;
};
