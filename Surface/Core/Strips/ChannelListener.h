#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <cstddef>

class cBankSwitcher;
class cChannelStripControl;
class cDisplayADriver;
class cSwitchLEDUSBDriver;

// One strip position of a fader bank: its fader, keys, rotary, its share of a display board and
// its LEDs. It joins the strip object it shows to the position both ways: what the strip sets
// goes out on the bank's parameters of the position and onto the display and LEDs, and what the
// surface does at the position is handed to the strip with the listener as its source, so that
// the strip does not echo it back here. A value text shown with a timeout reverts after 25 ticks
// to a follow-up text or to the strip's current main text.
class cChannelListener
{
public:
    static constexpr UBYTE kTextTimeoutTicks = 25;
    static constexpr size_t kTextSize = 16;

    // display may be null (no board serves the strip): nothing is drawn then.
    cChannelListener(cBankSwitcher& bank, UBYTE stripIndex, UBYTE surfaceStripNumber, cDisplayADriver* display,
                     UBYTE displayPosition, cSwitchLEDUSBDriver* switchLEDDriver);
    virtual ~cChannelListener();

    cChannelListener(const cChannelListener&) = delete;
    cChannelListener& operator=(const cChannelListener&) = delete;

    // --- Connection --------------------------------------------------------------------------
    // Leaves the strip shown before and registers with the new one; nothing is pushed.
    void Connect(cChannelStripControl* strip);
    // A strip's Connect: leaves the strip shown before and remembers the new one.
    void ChannelConnected(cChannelStripControl* strip);
    void Disconnect();
    // A strip going away: forgotten when it is the one shown.
    void ChannelDisconnected(cChannelStripControl* strip);
    cChannelStripControl* GetStrip() const { return mStrip; }
    // Blanks the position: fader off, keys off, meter floor, empty text, DCA icon off.
    void HideAll();

    // --- Setters called by the strip ----------------------------------------------------------
    void SetFader(UWORD gain);
    void SetFaderRaw(UWORD position);
    void SetMix(bool on);
    void SetMixLED(bool on);
    void SetMute(bool on);
    void SetPAFL(bool on);
    void SetMeter(SWORD first, SWORD second);
    void SetMutedByDCA(bool on);
    void SetGateActive(bool on);
    void SetGRMeter(SWORD reduction);
    void SetRotaryType(eChannelRotaryType type);
    void SetGainRotaryRange(UWORD lower, UWORD upper);
    void SetGainRotary(UWORD value);
    void SetPanRotaryRange(UWORD lower, UWORD upper);
    void SetPanRotary(UWORD value);
    void SetCustomRotaryValue(eCustomRotaryId rotary, UWORD value);
    void SetCustomRotaryRange(eCustomRotaryId rotary, UWORD lower, UWORD upper, bool levelType);
    void SetSORRotary(UWORD value);
    void SetMixAssignMode(eChannelStripShiftMode mode);
    void SetPrePostMode(eChannelStripShiftMode mode);
    void SetRotaryColour(eRGBLEDColours colour);
    void SetOnIcon(bool on);
    void SetPreIcon(bool on);
    void SetSafeIcon(bool on);
    void SetInDCAGroup(bool on);
    void SetStereo(bool on);
    void SetColour(eLCDBacklightColours colour);
    void SetPeaking(bool on);
    void SetLowerDisplay(eLowerDisplayType type, UBYTE segments);
    // Shows the text and ends a temporary text.
    void SetText(const char* text);
    // Shows the text for 25 ticks, then the follow-up text (null: the strip's current text).
    void SetTextWithTimeout(const char* text, const char* followUp);
    void SetTop1Text(const char* text);
    void SetRotaryFunctionName(const char* text);
    void SetMixChannelIcon(eChannelStripType type);

    // --- Surface events, handed to the strip shown with this listener as source --------------
    void SurfaceFader(UWORD gain);
    void SurfaceFaderRaw(UWORD position);
    void SurfaceMute(bool on);
    void SurfacePAFL(bool on);
    void SurfaceMix(bool on);
    void SurfaceSceneSafe(bool on);
    void SurfaceTalkback(bool on);
    void SurfaceGainRotary(UWORD value);
    void SurfacePanRotary(UWORD value);
    void SurfaceSORRotary(UWORD value);
    void SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value);
    void ToggleOn();
    void TogglePre();

    // --- What the bank re-sends to objects linked later ---------------------------------------
    UWORD GetGainRotaryRangeLower() const { return mGainRotaryLower; }
    UWORD GetGainRotaryRangeUpper() const { return mGainRotaryUpper; }
    UWORD GetGainRotary() const { return mGainRotary; }
    UWORD GetPanRotaryRangeLower() const { return mPanRotaryLower; }
    UWORD GetPanRotaryRangeUpper() const { return mPanRotaryUpper; }
    UWORD GetPanRotary() const { return mPanRotary; }
    UWORD GetSORRotary() const { return mSORRotary; }
    // Above 3: traced, 0 and false.
    UWORD GetCustomRotaryValue(eCustomRotaryId rotary) const;
    UWORD GetCustomRotaryRangeLower(eCustomRotaryId rotary) const;
    UWORD GetCustomRotaryRangeUpper(eCustomRotaryId rotary) const;
    bool GetCustomRotaryRangeLevelType(eCustomRotaryId rotary) const;
    bool GetPreIconShowing() const { return mPreIconShowing; }
    eChannelStripShiftMode GetPrePostMode() const { return mPrePostKeyMode; }
    bool GetMixAssignIconShowing() const { return mMixAssignIconShowing; }
    eChannelStripShiftMode GetMixAssignMode() const { return mMixAssignKeyMode; }
    bool GetInDCAGroup() const { return mInDCAGroup; }
    bool GetSafe() const { return mSafe; }
    const char* GetDisplayText() const { return mDisplayText; }
    const char* GetTop1Text() const { return mTop1Text; }
    bool GetPeaking() const { return mPeaking; }
    eLowerDisplayType GetLowerDisplayType() const { return mLowerDisplayType; }
    eLCDBacklightColours GetColour() const { return mColour; }
    eRGBLEDColours GetRotaryColour() const { return mRotaryColour; }
    UWORD GetCurrentFaderValue() const;
    UBYTE GetStripIndex() const { return mStripIndex; }
    UBYTE GetSurfaceStripNumber() const { return mSurfaceStripNumber; }
    bool IsTextTemporary() const { return mTextTimeout != 0; }

    // --- Text services for the bank -----------------------------------------------------------
    void WriteText(const char* text) { SetText(text); }
    void WriteGainText(UWORD gain);
    void WriteGainTextWithTimeout(UWORD gain, const char* followUp);
    // The fader text into the buffer; 5 bytes or fewer are refused with a trace.
    void GainToString(UWORD gain, char* buffer, size_t size) const;
    // Ends a temporary text now.
    void UpdateText();

    // Counts a temporary text down; called by the bank on every tick.
    void ActionTick();

private:
    static bool IsCustomRotary(eCustomRotaryId rotary);
    void ShowText(const char* text);

    cBankSwitcher* mBankSwitcher;
    UBYTE mStripIndex;
    UBYTE mSurfaceStripNumber;
    cDisplayADriver* mDisplayDriver;
    UBYTE mDisplayPosition;
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    cChannelStripControl* mStrip = nullptr;
    UBYTE mTextTimeout = 0;
    UWORD mGainRotaryLower = 0;
    UWORD mGainRotaryUpper = 0xFFFF;
    UWORD mGainRotary = 0;
    UWORD mPanRotaryLower = 0;
    UWORD mPanRotaryUpper = 0xFFFF;
    UWORD mPanRotary = 0;
    UWORD mCustomRotaryValue[NUMBER_OF_CUSTOM_ROTARIES] = {};
    UWORD mCustomRotaryLower[NUMBER_OF_CUSTOM_ROTARIES] = {};
    UWORD mCustomRotaryUpper[NUMBER_OF_CUSTOM_ROTARIES] = {};
    bool mCustomRotaryLevelType[NUMBER_OF_CUSTOM_ROTARIES] = {};
    UWORD mSORRotary = 0;
    bool mHasFollowUpText = false;
    char mFollowUpText[kTextSize] = {};
    bool mPreIconShowing = false;
    eChannelStripShiftMode mPrePostKeyMode = SHIFT_MODE_NONE;
    bool mMixAssignIconShowing = false;
    eChannelStripShiftMode mMixAssignKeyMode = SHIFT_MODE_NONE;
    bool mInDCAGroup = false;
    bool mSafe = false;
    char mDisplayText[kTextSize] = {};
    char mTop1Text[kTextSize] = {};
    bool mPeaking = false;
    eLowerDisplayType mLowerDisplayType = LOWER_DISPLAY_OFF;
    eLCDBacklightColours mColour = LCD_BACKLIGHT_UNLIT;
    eRGBLEDColours mRotaryColour = RGB_LED_OFF;
};
