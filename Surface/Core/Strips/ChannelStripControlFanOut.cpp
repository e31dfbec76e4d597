// The strip's fan-out to the positions that show it.

#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripTexts.h"

namespace {

// Calls the setter on every listener but the source (which may be null).
template <typename tCall>
void ForEachOther(const std::vector<cChannelListener*>& listeners, const cChannelListener* source, tCall call)
{
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (listeners[i] != source)
            call(*listeners[i]);
    }
}

} // namespace

void cChannelStripControl::UpdateListenersFader(cChannelListener* source, UWORD gain)
{
    if (mBankSwitcherManager != nullptr && mBankSwitcherManager->GetStripViewMode() == STRIP_VIEW_LEVEL) {
        StripFaderText(gain, mFaderText, sizeof(mFaderText));
        UpdateListenersText(mFaderText);
    }
    ForEachOther(mListeners, source, [gain](cChannelListener& l) { l.SetFader(gain); });
}

void cChannelStripControl::UpdateListenersFaderRaw(cChannelListener* source, UWORD position)
{
    ForEachOther(mListeners, source, [position](cChannelListener& l) { l.SetFaderRaw(position); });
}

void cChannelStripControl::UpdateListenersMix(cChannelListener* source, bool on)
{
    ForEachOther(mListeners, source, [on](cChannelListener& l) { l.SetMix(on); });
}

void cChannelStripControl::UpdateListenersMute(cChannelListener* source, bool on)
{
    ForEachOther(mListeners, source, [on](cChannelListener& l) { l.SetMute(on); });
}

void cChannelStripControl::UpdateListenersPAFL(cChannelListener* source, bool on)
{
    ForEachOther(mListeners, source, [on](cChannelListener& l) { l.SetPAFL(on); });
}

void cChannelStripControl::UpdateListenersGainRotaryRange(cChannelListener* source, UWORD lower, UWORD upper)
{
    ForEachOther(mListeners, source, [lower, upper](cChannelListener& l) { l.SetGainRotaryRange(lower, upper); });
}

void cChannelStripControl::UpdateListenersGainRotary(cChannelListener* source, UWORD value)
{
    ForEachOther(mListeners, source, [value](cChannelListener& l) { l.SetGainRotary(value); });
}

void cChannelStripControl::UpdateListenersPanRotary(cChannelListener* source, UWORD value)
{
    ForEachOther(mListeners, source, [value](cChannelListener& l) { l.SetPanRotary(value); });
}

void cChannelStripControl::UpdateListenersSORRotary(cChannelListener* source, UWORD value)
{
    ForEachOther(mListeners, source, [value](cChannelListener& l) { l.SetSORRotary(value); });
}

void cChannelStripControl::UpdateListenersCustomRotaryValue(eCustomRotaryId rotary, cChannelListener* source,
                                                            UWORD value)
{
    ForEachOther(mListeners, source, [rotary, value](cChannelListener& l) { l.SetCustomRotaryValue(rotary, value); });
}

void cChannelStripControl::UpdateListenersCustomRotaryRange(eCustomRotaryId rotary, UWORD lower, UWORD upper,
                                                            bool levelType)
{
    ForEachOther(mListeners, nullptr, [=](cChannelListener& l) { l.SetCustomRotaryRange(rotary, lower, upper, levelType); });
}

void cChannelStripControl::UpdateListenersOtherCustomRotaryValue(eCustomRotaryId rotary, eCustomRotaryMode mode,
                                                                 UWORD value)
{
    if (mBankSwitcherManager == nullptr || rotary >= NUMBER_OF_CUSTOM_ROTARIES)
        return;
    const sChannelStripKey key = mBankSwitcherManager->GetCustomRotaryChannelStripKey(rotary);
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
        const eCustomRotaryId other = eCustomRotaryId(r);
        if (other == rotary || mBankSwitcherManager->GetCustomRotaryMode(other) != mode)
            continue;
        if (mode == CUSTOM_ROTARY_MODE_SEND_LEVEL && mBankSwitcherManager->GetCustomRotaryChannelStripKey(other) != key)
            continue;
        ForEachOther(mListeners, nullptr, [other, value](cChannelListener& l) { l.SetCustomRotaryValue(other, value); });
    }
}

void cChannelStripControl::UpdateListenersText(const char* text)
{
    ForEachOther(mListeners, nullptr, [text](cChannelListener& l) { l.SetText(text); });
}

void cChannelStripControl::UpdateListenersTop1Text(const char* text)
{
    ForEachOther(mListeners, nullptr, [text](cChannelListener& l) { l.SetTop1Text(text); });
}

void cChannelStripControl::UpdateListenersOnIcon(bool on)
{
    ForEachOther(mListeners, nullptr, [on](cChannelListener& l) { l.SetOnIcon(on); });
}

void cChannelStripControl::UpdateListenersPreIcon(bool on)
{
    ForEachOther(mListeners, nullptr, [on](cChannelListener& l) { l.SetPreIcon(on); });
}

void cChannelStripControl::UpdateListenersMixAssignMode(eChannelStripShiftMode mode)
{
    ForEachOther(mListeners, nullptr, [mode](cChannelListener& l) { l.SetMixAssignMode(mode); });
}

void cChannelStripControl::UpdateListenersPrePostMode(eChannelStripShiftMode mode)
{
    ForEachOther(mListeners, nullptr, [mode](cChannelListener& l) { l.SetPrePostMode(mode); });
}

void cChannelStripControl::UpdateListenersMixChannelIcon(eChannelStripType type)
{
    ForEachOther(mListeners, nullptr, [type](cChannelListener& l) { l.SetMixChannelIcon(type); });
}

void cChannelStripControl::UpdateListenersLowerDisplay(eLowerDisplayType type, UBYTE segments)
{
    ForEachOther(mListeners, nullptr, [type, segments](cChannelListener& l) { l.SetLowerDisplay(type, segments); });
}

void cChannelStripControl::UpdateListenersStereo(bool on)
{
    ForEachOther(mListeners, nullptr, [on](cChannelListener& l) { l.SetStereo(on); });
}

void cChannelStripControl::UpdateListenersInDCAGroup(bool on)
{
    ForEachOther(mListeners, nullptr, [on](cChannelListener& l) { l.SetInDCAGroup(on); });
}

void cChannelStripControl::UpdateListenersMutedByDCA(bool on)
{
    ForEachOther(mListeners, nullptr, [on](cChannelListener& l) { l.SetMutedByDCA(on); });
}

void cChannelStripControl::UpdateListenersSafeIcon(bool on)
{
    ForEachOther(mListeners, nullptr, [on](cChannelListener& l) { l.SetSafeIcon(on); });
}

void cChannelStripControl::UpdateListenersGateActive(bool on)
{
    ForEachOther(mListeners, nullptr, [on](cChannelListener& l) { l.SetGateActive(on); });
}

void cChannelStripControl::UpdateListenersPeaking(bool on)
{
    ForEachOther(mListeners, nullptr, [on](cChannelListener& l) { l.SetPeaking(on); });
}

void cChannelStripControl::UpdateListenersGRMeter(SWORD reduction)
{
    ForEachOther(mListeners, nullptr, [reduction](cChannelListener& l) { l.SetGRMeter(reduction); });
}

void cChannelStripControl::UpdateListenersMeter(SWORD first, SWORD second)
{
    ForEachOther(mListeners, nullptr, [first, second](cChannelListener& l) { l.SetMeter(first, second); });
}

void cChannelStripControl::UpdateListenersColour()
{
    ForEachOther(mListeners, nullptr, [this](cChannelListener& l) { l.SetColour(mColour); });
}

void cChannelStripControl::UpdateListenersRotaryColour()
{
    ForEachOther(mListeners, nullptr, [this](cChannelListener& l) { l.SetRotaryColour(mRotaryColour); });
}

void cChannelStripControl::UpdateListenersRotaryFunctionName()
{
    ForEachOther(mListeners, nullptr, [this](cChannelListener& l) { l.SetRotaryFunctionName(mRotaryFunctionName); });
}

void cChannelStripControl::UpdateListenersRotaryType()
{
    ForEachOther(mListeners, nullptr, [this](cChannelListener& l) { l.SetRotaryType(mRotaryType); });
}

void cChannelStripControl::UpdateListenersOfMixFlash(bool on)
{
    ForEachOther(mListeners, nullptr, [on](cChannelListener& l) { l.SetMixLED(on); });
    SendMixLEDMessage(on);
}

void cChannelStripControl::SendMixLEDMessage(bool on)
{
    SendFlag(P_MIX_LED, on);
}
