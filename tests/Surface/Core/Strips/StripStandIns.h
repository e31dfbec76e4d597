#pragma once

#include "Surface/Core/Strips/ChannelListenerOwner.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A bank that keeps the last value each position sent of every kind ("fader", "text", ...) and
// counts what it was sent.
class cRecordingBank : public cChannelListenerOwner
{
public:
    void UpdateMainFader(UBYTE strip, UWORD gain) override { Set("fader", strip, gain); }
    void UpdateMainFaderRaw(UBYTE strip, UWORD position) override { Set("raw", strip, position); }
    void UpdateMainMute(UBYTE strip, bool on) override { Set("mute", strip, on); }
    void UpdateDCAMute(UBYTE strip, bool on) override { Set("dca mute", strip, on); }
    void UpdateDCAInGroup(UBYTE strip, bool on) override { Set("in dca", strip, on); }
    void UpdateSafe(UBYTE strip, bool on) override { Set("safe", strip, on); }
    void UpdateGateActiveLED(UBYTE strip, bool on) override { Set("gate", strip, on); }
    void UpdatePAFL(UBYTE strip, bool on) override { Set("pafl", strip, on); }
    void UpdateMixSwitch(UBYTE strip, bool on) override { Set("mix", strip, on); }
    void UpdateMixLED(UBYTE strip, bool on) override { Set("mix led", strip, on); }
    void UpatePreIcon(UBYTE strip, bool on) override { Set("pre icon", strip, on); }
    void UpdateMixAssignIcon(UBYTE strip, bool on) override { Set("on icon", strip, on); }
    void UpdateStripPeaking(UBYTE strip, bool on) override { Set("peaking", strip, on); }
    void UpdateGainRotaryRange(UBYTE strip, UWORD lower, UWORD upper) override { Set("gain range", strip, upper); }
    void UpdatePanRotaryRange(UBYTE strip, UWORD lower, UWORD upper) override { Set("pan range", strip, upper); }
    void UpdateGainRotary(UBYTE strip, UWORD value) override { Set("gain", strip, value); }
    void UpdatePanRotary(UBYTE strip, UWORD value) override { Set("pan", strip, value); }
    void UpdateSORRotary(UBYTE strip, UWORD value) override { Set("sends", strip, value); }
    void UpdateCustomRotaryValue(eCustomRotaryId rotary, UBYTE strip, UWORD value) override
    {
        Set("custom " + std::to_string(rotary), strip, value);
    }
    void UpdateCustomRotaryRange(eCustomRotaryId rotary, UBYTE strip, UWORD lower, UWORD upper, bool) override
    {
        Set("custom range " + std::to_string(rotary), strip, upper);
    }
    void UpdateMeter(UBYTE strip, SWORD first, SWORD second) override
    {
        Set("meter", strip, first);
        Set("meter second", strip, second);
    }
    void UpdateGRMeter(UBYTE strip, SWORD reduction) override { Set("gr", strip, reduction); }
    void UpdatePrePostMode(UBYTE strip, eChannelStripShiftMode mode) override { Set("pre mode", strip, mode); }
    void UpdateMixAssignMode(UBYTE strip, eChannelStripShiftMode mode) override { Set("mix mode", strip, mode); }
    void UpdateStripText(UBYTE strip, const char* text) override
    {
        mTexts[strip] = text;
        Set("text", strip, 0);
    }
    void UpdateStripTop1Text(UBYTE strip, const char* text) override { mTopTexts[strip] = text; }
    void UpdateLowerDisplayType(UBYTE strip, eLowerDisplayType type) override { Set("lower", strip, type); }
    void UpdateColour(UBYTE strip, eLCDBacklightColours colour) override { Set("colour", strip, colour); }
    void UpdateRotaryColour(UBYTE strip, eRGBLEDColours colour) override { Set("rotary colour", strip, colour); }
    void UpdateRotaryType(UBYTE strip, eChannelRotaryType type) override { Set("rotary type", strip, type); }
    UWORD GetCurrentFaderValue(UBYTE strip) const override { return UWORD(Value("fader", strip)); }

    // The last value of that kind at the position, -1 for none.
    int Value(const std::string& what, UBYTE strip) const
    {
        const auto found = mValues.find({what, strip});
        return found != mValues.end() ? found->second : -1;
    }
    int Count(const std::string& what, UBYTE strip) const
    {
        const auto found = mCounts.find({what, strip});
        return found != mCounts.end() ? found->second : 0;
    }
    void Clear()
    {
        mValues.clear();
        mCounts.clear();
    }

    std::map<UBYTE, std::string> mTexts;
    std::map<UBYTE, std::string> mTopTexts;

private:
    void Set(const std::string& what, UBYTE strip, int value)
    {
        mValues[{what, strip}] = value;
        ++mCounts[{what, strip}];
    }

    std::map<std::pair<std::string, UBYTE>, int> mValues;
    std::map<std::pair<std::string, UBYTE>, int> mCounts;
};
