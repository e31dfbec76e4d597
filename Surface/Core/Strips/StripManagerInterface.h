#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "Surface/Core/Strips/StripTypes.h"

// What a strip object reads of the surface-wide settings and tells of its changes: the bank
// switcher manager keeps the settings (Parts of the strips read them when they draw) and
// implements this.
class cStripManagerInterface
{
public:
    // "Display Parameter Values On LCD": value texts are shown for a moment while they change.
    virtual bool GetDisplayParameterValues() const = 0;
    virtual eStripViewMode GetStripViewMode() const = 0;
    virtual eChannelRotaryFunction GetRotaryFunction() const = 0;
    // Out of range: traced, and mode 0, the empty key, colour 0.
    virtual eCustomRotaryMode GetCustomRotaryMode(eCustomRotaryId rotary) const = 0;
    virtual sChannelStripKey GetCustomRotaryChannelStripKey(eCustomRotaryId rotary) const = 0;
    virtual eRGBLEDColours GetCustomRotaryColour(eCustomRotaryId rotary) const = 0;
    // The current rotary function is that custom rotary's.
    virtual bool IsCustomRotarySelected(eCustomRotaryId rotary) const = 0;
    virtual bool GetSceneSafeAssignMode() const = 0;
    virtual bool GetTalkbackAssignMode() const = 0;
    virtual eLCDBacklightColours GetChannelColour(eChannelStripType type, UBYTE number) const = 0;
    // A strip joined or left DCA dca (0 to 23).
    virtual void InformDCAAssign(UBYTE dca) = 0;
    // "No Sends On Faders": the faders keep the channel levels whatever mix is selected.
    virtual bool GetNoSendsOnFaders() const = 0;
    // The pan of a send into that mix follows the main pan and may not be turned.
    virtual bool IsMixNumberFollowPanOn(UBYTE mixNumber) const = 0;
    // Tells the user that a pan change was refused because the mix follows the main pan.
    virtual void NotifyFollowPanRefused() = 0;

protected:
    ~cStripManagerInterface() = default;
};
