#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "Surface/Core/Strips/StripTypes.h"

// What a strip position (a channel listener) sends through the bank it belongs to: every value
// of the position goes out on the bank's parameter of that position, which the surface's
// hardware objects and the on-screen surface are linked to. The strip index is the position's
// index within the bank. The bank switcher implements it.
class cChannelListenerOwner
{
public:
    virtual void UpdateMainFader(UBYTE strip, UWORD gain) = 0;
    virtual void UpdateMainFaderRaw(UBYTE strip, UWORD position) = 0;
    virtual void UpdateMainMute(UBYTE strip, bool on) = 0;
    virtual void UpdateDCAMute(UBYTE strip, bool on) = 0;
    virtual void UpdateDCAInGroup(UBYTE strip, bool on) = 0;
    virtual void UpdateSafe(UBYTE strip, bool on) = 0;
    virtual void UpdateGateActiveLED(UBYTE strip, bool on) = 0;
    virtual void UpdatePAFL(UBYTE strip, bool on) = 0;
    virtual void UpdateMixSwitch(UBYTE strip, bool on) = 0;
    virtual void UpdateMixLED(UBYTE strip, bool on) = 0;
    virtual void UpatePreIcon(UBYTE strip, bool on) = 0;
    virtual void UpdateMixAssignIcon(UBYTE strip, bool on) = 0;
    virtual void UpdateStripPeaking(UBYTE strip, bool on) = 0;
    virtual void UpdateGainRotaryRange(UBYTE strip, UWORD lower, UWORD upper) = 0;
    virtual void UpdatePanRotaryRange(UBYTE strip, UWORD lower, UWORD upper) = 0;
    virtual void UpdateGainRotary(UBYTE strip, UWORD value) = 0;
    virtual void UpdatePanRotary(UBYTE strip, UWORD value) = 0;
    virtual void UpdateSORRotary(UBYTE strip, UWORD value) = 0;
    virtual void UpdateCustomRotaryValue(eCustomRotaryId rotary, UBYTE strip, UWORD value) = 0;
    virtual void UpdateCustomRotaryRange(eCustomRotaryId rotary, UBYTE strip, UWORD lower, UWORD upper,
                                         bool levelType) = 0;
    virtual void UpdateMeter(UBYTE strip, SWORD first, SWORD second) = 0;
    virtual void UpdateGRMeter(UBYTE strip, SWORD reduction) = 0;
    virtual void UpdatePrePostMode(UBYTE strip, eChannelStripShiftMode mode) = 0;
    virtual void UpdateMixAssignMode(UBYTE strip, eChannelStripShiftMode mode) = 0;
    virtual void UpdateStripText(UBYTE strip, const char* text) = 0;
    virtual void UpdateStripTop1Text(UBYTE strip, const char* text) = 0;
    virtual void UpdateLowerDisplayType(UBYTE strip, eLowerDisplayType type) = 0;
    virtual void UpdateColour(UBYTE strip, eLCDBacklightColours colour) = 0;
    virtual void UpdateRotaryColour(UBYTE strip, eRGBLEDColours colour) = 0;
    virtual void UpdateRotaryType(UBYTE strip, eChannelRotaryType type) = 0;
    // The fader law gain of the position's last fader position.
    virtual UWORD GetCurrentFaderValue(UBYTE strip) const = 0;

protected:
    ~cChannelListenerOwner() = default;
};
