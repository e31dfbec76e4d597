// The mix strip's rotaries: what the rotary shows for the current rotary function, the gain and
// custom rotaries turned on the surface.

#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Hardware/SurfaceUserAccess.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/MixStrip.h"
#include "Surface/Core/Strips/StripTexts.h"

void cMixStrip::ShowCustomRotary(eCustomRotaryId rotary, cChannelListener* only)
{
    sSend send;
    sChannelStripKey key;
    switch (CustomRotaryMode(rotary)) {
    case CUSTOM_ROTARY_MODE_SEND_LEVEL:
        if (!CustomRotarySendOf(rotary, send, key))
            break;
        ShowSendRotary(key, StripLevelSegments(*send.mLevel), only);
        return;
    case CUSTOM_ROTARY_MODE_CHANNEL_LEVEL:
        ShowRotary(ROTARY_TYPE_CHANNEL_LEVEL, rotary, LOWER_DISPLAY_LEVEL, StripLevelSegments(mMainGain), only);
        return;
    case CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD:
        if (!HasCompressorThreshold())
            break;
        ShowRotary(ROTARY_TYPE_COMPRESSOR_THRESHOLD, rotary, LOWER_DISPLAY_GENERIC,
                   CCValueToSegmentCount(STRIP_THRESHOLD_LOWER, STRIP_THRESHOLD_UPPER, mCompressorThreshold, false), only);
        return;
    default:
        break;
    }
    ShowNoRotary(only);
}

void cMixStrip::ShowCustomRotaryRange(eCustomRotaryId rotary, cChannelListener* only)
{
    sSend send;
    sChannelStripKey key;
    UWORD lower = STRIP_LEVEL_LOWER;
    UWORD upper = STRIP_LEVEL_UPPER;
    bool level = true;
    UWORD value = 0;
    switch (CustomRotaryMode(rotary)) {
    case CUSTOM_ROTARY_MODE_SEND_LEVEL:
        if (!CustomRotarySendOf(rotary, send, key))
            return;
        value = *send.mLevel;
        break;
    case CUSTOM_ROTARY_MODE_CHANNEL_LEVEL:
        // A connecting position has it from the base.
        if (only != nullptr)
            return;
        value = mMainGain;
        break;
    case CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD:
        if (!HasCompressorThreshold())
            return;
        lower = STRIP_THRESHOLD_LOWER;
        upper = STRIP_THRESHOLD_UPPER;
        level = false;
        value = mCompressorThreshold;
        break;
    default:
        return;
    }
    ShowCustomRotaryRangeValue(rotary, lower, upper, level, value, only);
}

void cMixStrip::ShowRotaryFunction(cChannelListener* only)
{
    sSend send;
    UWORD pan = 0;
    switch (RotaryFunction()) {
    case ROTARY_FUNCTION_GAIN:
        ShowPreAmpRotary(only);
        break;
    case ROTARY_FUNCTION_PAN:
        if (GetPanValue(pan))
            ShowRotary(IsBalance() ? ROTARY_TYPE_BALANCE : ROTARY_TYPE_PAN, CUSTOM_ROTARY_NONE, LOWER_DISPLAY_PAN,
                       CCValueToSegmentCount(0, 75, pan, false), only);
        else
            ShowNoRotary(only);
        break;
    case ROTARY_FUNCTION_SENDS:
        if (SelectedSend(send))
            ShowSendRotary(SelectedMixKey(), StripLevelSegments(*send.mLevel), only);
        else
            ShowNoRotary(only);
        break;
    default:
        ShowCustomRotary(SelectedCustomRotary(), only);
        break;
    }
    PushRotaryColourAndName(only);
}

void cMixStrip::RotaryFunctionChange()
{
    ShowRotaryFunction(nullptr);
    SetFaderSource();
}

void cMixStrip::NewRotaryMode(eCustomRotaryId rotary)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES)
        return;
    ShowCustomRotaryRange(rotary, nullptr);
    if (!IsCustomRotarySelected(rotary))
        return;
    ShowCustomRotary(rotary, nullptr);
    PushRotaryColourAndName();
}

void cMixStrip::ChannelColoursChanged()
{
    sSend send;
    sChannelStripKey key;
    const eCustomRotaryId rotary = SelectedCustomRotary();
    if (rotary != CUSTOM_ROTARY_NONE) {
        if (CustomRotaryMode(rotary) != CUSTOM_ROTARY_MODE_SEND_LEVEL)
            return;
        if (CustomRotarySendOf(rotary, send, key))
            SetRotarySendTypeNameColour(key);
        else
            SetRotaryTypeNameColour(ROTARY_TYPE_NONE, CUSTOM_ROTARY_NONE);
    } else if (RotaryFunction() == ROTARY_FUNCTION_SENDS) {
        const eChannelStripType type = mCurrentMixChannelType;
        const bool sendKind = (type >= CST_MONO_AUX && type <= CST_STEREO_FX_SEND) || type == CST_MONO_MATRIX ||
                              type == CST_STEREO_MATRIX;
        if (!sendKind)
            return;
        if (SelectedSend(send))
            SetRotarySendTypeNameColour(SelectedMixKey());
        else
            SetRotaryTypeNameColour(ROTARY_TYPE_NONE, CUSTOM_ROTARY_NONE);
    } else {
        return;
    }
    UpdateListenersRotaryColour();
}

void cMixStrip::NewPreAmpGain(UWORD gain)
{
    mPreAmpGain = gain;
    UpdateListenersGainRotary(nullptr, gain);
    if (RotaryFunction() != ROTARY_FUNCTION_GAIN)
        return;
    if (mHasMicPreAmpGain)
        ShowRotary(ROTARY_TYPE_GAIN, CUSTOM_ROTARY_NONE, LOWER_DISPLAY_GAIN,
                   CCValueToSegmentCount(STRIP_MIC_GAIN_LOWER, STRIP_MIC_GAIN_UPPER, gain, false));
    else
        ShowRotary(ROTARY_TYPE_TRIM, CUSTOM_ROTARY_NONE, LOWER_DISPLAY_TRIM,
                   CCValueToSegmentCount(STRIP_TRIM_LOWER, STRIP_TRIM_UPPER, gain, false));
    PushRotaryColourAndName();
}

void cMixStrip::SurfaceGainRotary(UWORD value, cChannelListener* source)
{
    const bool group = GetType() == CST_MONO_GROUP || GetType() == CST_STEREO_GROUP;
    if (mHasMicPreAmpGain && !Permitted(group ? STRIP_PERMISSION_PREAMP : STRIP_PERMISSION_EXT_IN))
        return;
    UpdateListenersGainRotary(source, value);
    SetPreAmp(value);
    if (mHasMicPreAmpGain) {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GAIN,
                                    CCValueToSegmentCount(STRIP_MIC_GAIN_LOWER, STRIP_MIC_GAIN_UPPER, value, false));
        const UWORD shown = mPreAmpPad ? UWORD(value - 0x1400) : value;
        DisplayGainValueText(source, UWORD(shown & 0xFF00));
    } else if (mNoPreAmp) {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    } else {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_TRIM,
                                    CCValueToSegmentCount(STRIP_TRIM_LOWER, STRIP_TRIM_UPPER, value, false));
        DisplayGainValueText(source, value);
    }
}

void cMixStrip::SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value, cChannelListener* source)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES)
        return;
    cChannelStripControl::SurfaceCustomRotaryValue(rotary, value, source);
    const eCustomRotaryMode mode = CustomRotaryMode(rotary);
    if (mode == CUSTOM_ROTARY_MODE_SEND_LEVEL) {
        sSend send;
        sChannelStripKey key;
        if (!CustomRotarySendOf(rotary, send, key))
            return;
        SetSendLevel(send, value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(value));
        DisplayGainValueText(source, value);
        UpdateListenersOtherCustomRotaryValue(rotary, mode, value);
        if (key.mChannelStripType == mCurrentMixChannelType && send.mBus == mCurrentMixChannelIndex) {
            UpdateListenersSORRotary(nullptr, value);
            if (!NoSendsOnFaders())
                UpdateListenersFader(nullptr, value);
        }
    } else if (mode == CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD && HasCompressorThreshold()) {
        const bool group = GetType() == CST_MONO_GROUP || GetType() == CST_STEREO_GROUP;
        if (!Permitted(group ? STRIP_PERMISSION_DYNAMICS : STRIP_PERMISSION_COMPRESSOR))
            return;
        SetCompressorThreshold(value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC,
                                    CCValueToSegmentCount(STRIP_THRESHOLD_LOWER, STRIP_THRESHOLD_UPPER, value, false));
        DisplayGainValueText(source, value);
        UpdateListenersOtherCustomRotaryValue(rotary, mode, value);
    }
}
