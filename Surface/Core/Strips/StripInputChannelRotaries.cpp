// The input strip's rotaries: what the rotary shows for the current rotary function, the gain,
// pan and custom rotaries turned on the surface.

#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripInputChannel.h"
#include "Surface/Core/Strips/StripTexts.h"

void cStripInputChannel::ShowCustomRotary(eCustomRotaryId rotary, cChannelListener* only)
{
    switch (CustomRotaryMode(rotary)) {
    case CUSTOM_ROTARY_MODE_DIRECT_OUT:
        ShowRotary(ROTARY_TYPE_DIRECT_OUT, rotary, LOWER_DISPLAY_LEVEL, StripLevelSegments(mDirectOutLevel), only);
        return;
    case CUSTOM_ROTARY_MODE_SEND_LEVEL:
        if (!mSends.ShowCustomSendRotary(rotary, only))
            break;
        return;
    case CUSTOM_ROTARY_MODE_HPF_FREQUENCY:
        ShowRotary(ROTARY_TYPE_HPF_FREQUENCY, rotary, LOWER_DISPLAY_GENERIC,
                   CCValueToSegmentCount(STRIP_HPF_LOWER, STRIP_HPF_UPPER, mHPFFrequency, false), only);
        return;
    case CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD:
        if (!CompressorHasThreshold(mCompressorType))
            break;
        ShowRotary(ROTARY_TYPE_COMPRESSOR_THRESHOLD, rotary, LOWER_DISPLAY_GENERIC,
                   CCValueToSegmentCount(STRIP_THRESHOLD_LOWER, STRIP_THRESHOLD_UPPER, mCompressorThreshold, false), only);
        return;
    case CUSTOM_ROTARY_MODE_CHANNEL_LEVEL:
        ShowRotary(ROTARY_TYPE_CHANNEL_LEVEL, rotary, LOWER_DISPLAY_LEVEL, StripLevelSegments(mMainGain), only);
        return;
    case CUSTOM_ROTARY_MODE_AMM_PRIORITY:
        if (!IsAMMPriorityUsable())
            break;
        ShowRotary(ROTARY_TYPE_AMM_PRIORITY, rotary, LOWER_DISPLAY_AMM,
                   CCValueToSegmentCount(STRIP_AMM_LOWER, STRIP_AMM_UPPER, mAMMPriority, false), only);
        return;
    default:
        break;
    }
    ShowNoRotary(only);
}

void cStripInputChannel::ShowCustomRotaryRange(eCustomRotaryId rotary, cChannelListener* only)
{
    UWORD lower = STRIP_LEVEL_LOWER;
    UWORD upper = STRIP_LEVEL_UPPER;
    bool level = true;
    UWORD value = 0;
    switch (CustomRotaryMode(rotary)) {
    case CUSTOM_ROTARY_MODE_DIRECT_OUT:
        value = mDirectOutLevel;
        break;
    case CUSTOM_ROTARY_MODE_SEND_LEVEL:
        if (!mSends.CustomSendLevel(rotary, value))
            return;
        break;
    case CUSTOM_ROTARY_MODE_HPF_FREQUENCY:
        lower = STRIP_HPF_LOWER;
        upper = STRIP_HPF_UPPER;
        level = false;
        value = mHPFFrequency;
        break;
    case CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD:
        lower = STRIP_THRESHOLD_LOWER;
        upper = STRIP_THRESHOLD_UPPER;
        level = false;
        value = mCompressorThreshold;
        break;
    case CUSTOM_ROTARY_MODE_AMM_PRIORITY:
        lower = STRIP_AMM_LOWER;
        upper = STRIP_AMM_UPPER;
        level = false;
        value = mAMMPriority;
        break;
    case CUSTOM_ROTARY_MODE_CHANNEL_LEVEL:
        // The base's Connect has pushed it already.
        if (only != nullptr)
            return;
        value = mMainGain;
        break;
    default:
        return;
    }
    ShowCustomRotaryRangeValue(rotary, lower, upper, level, value, only);
}

void cStripInputChannel::ShowRotaryFunction(cChannelListener* only)
{
    switch (RotaryFunction()) {
    case ROTARY_FUNCTION_GAIN:
        ShowPreAmpRotary(only);
        break;
    case ROTARY_FUNCTION_PAN:
    case ROTARY_FUNCTION_SENDS:
        mSends.ShowSendOrPanRotary(only);
        return;
    default:
        ShowCustomRotary(SelectedCustomRotary(), only);
        break;
    }
    PushRotaryColourAndName(only);
}

void cStripInputChannel::NewRotaryMode(eCustomRotaryId rotary)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES)
        return;
    ShowCustomRotaryRange(rotary, nullptr);
    if (!IsCustomRotarySelected(rotary))
        return;
    ShowCustomRotary(rotary, nullptr);
    PushRotaryColourAndName();
}

void cStripInputChannel::SurfaceGainRotary(UWORD value, cChannelListener* source)
{
    if (!Permitted(STRIP_PERMISSION_PREAMP))
        return;
    UpdateListenersGainRotary(source, value);
    SetPreAmp(value);
    if (mHasMicPreAmpGain) {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GAIN,
                                    CCValueToSegmentCount(STRIP_MIC_GAIN_LOWER, STRIP_MIC_GAIN_UPPER, value, false));
        const UWORD whole = UWORD(value & 0xFF00);
        DisplayGainValueText(source, mPreAmpPad ? UWORD(whole - 0x1400) : whole);
    } else if (mNoPreAmp) {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    } else {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_TRIM,
                                    CCValueToSegmentCount(STRIP_TRIM_LOWER, STRIP_TRIM_UPPER, value, false));
        DisplayGainValueText(source, value);
    }
}

void cStripInputChannel::PerformCustomRotaryFunction(eCustomRotaryId rotary, cChannelListener* source, UWORD value)
{
    cChannelStripControl::PerformCustomRotaryFunction(rotary, source, value);
    const eCustomRotaryMode mode = CustomRotaryMode(rotary);
    switch (mode) {
    case CUSTOM_ROTARY_MODE_DIRECT_OUT:
        SetDirectOut(value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(value));
        DisplayGainValueText(source, value);
        break;
    case CUSTOM_ROTARY_MODE_SEND_LEVEL:
        mSends.PerformSendCustomRotary(rotary, source, value);
        return;
    case CUSTOM_ROTARY_MODE_HPF_FREQUENCY:
        if (!Permitted(STRIP_PERMISSION_EQ))
            return;
        SetHPFFrequency(value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, CCValueToSegmentCount(STRIP_HPF_LOWER, STRIP_HPF_UPPER, value, false));
        DisplayFrequencyValueText(source, value);
        break;
    case CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD:
        if (!Permitted(STRIP_PERMISSION_DYNAMICS) || !CompressorHasThreshold(mCompressorType))
            return;
        SetCompressorThreshold(value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC,
                                    CCValueToSegmentCount(STRIP_THRESHOLD_LOWER, STRIP_THRESHOLD_UPPER, value, false));
        DisplayGainValueText(source, value);
        break;
    case CUSTOM_ROTARY_MODE_AMM_PRIORITY:
        if (!Permitted(STRIP_PERMISSION_CONTROLS))
            return;
        if (!IsAMMPriorityUsable()) {
            // The knob snaps back: the rack's priority stays.
            for (cChannelListener* listener : mListeners)
                listener->SetCustomRotaryValue(rotary, mAMMPriority);
            return;
        }
        SetAMMPriorityGain(value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_AMM, CCValueToSegmentCount(STRIP_AMM_LOWER, STRIP_AMM_UPPER, value, false));
        DisplayGainValueText(source, value);
        break;
    default:
        return;
    }
    UpdateListenersOtherCustomRotaryValue(rotary, mode, value);
}
