// What a channel's sends show for the selected mix: the keys and the fader, the pan and sends
// rotaries, and the send-level custom rotaries.

#include "Surface/Core/Strips/StripSends.h"

#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripTexts.h"

void cStripSends::ShowSelectedMix(bool mainOnShown)
{
    UWORD pan = 0;
    if (GetPanValue(pan))
        mStrip.UpdateListenersPanRotary(nullptr, pan);
    ShowSendOrPanRotary(nullptr);
    for (cChannelListener* listener : mStrip.mListeners)
        ShowKeys(listener, mainOnShown);
}

void cStripSends::ShowKeys(cChannelListener* listener, bool mainOnShown)
{
    const eChannelStripType selected = mStrip.mCurrentMixChannelType;
    const UBYTE n = mStrip.mCurrentMixChannelIndex;
    const bool sendIndex = n < NUMBER_OF_MIX_NUMBERS;
    switch (selected) {
    case CST_NONE:
        mStrip.ShowKeysWithoutSend(listener, CST_MAIN, false, SHIFT_MODE_NONE, SHIFT_MODE_NONE);
        return;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        mStrip.ShowKeysWithoutSend(listener, selected, sendIndex && mTables.mGroupAssign[n], SHIFT_MODE_SEND,
                                   SHIFT_MODE_NONE);
        return;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX: {
        if (!sendIndex)
            return;
        const bool aux = SelectedSendKind() == SEND_AUX;
        const bool mainLevel = mStrip.NoSendsOnFaders() || mStrip.RotaryFunction() == ROTARY_FUNCTION_SENDS;
        listener->SetSORRotary(SelectedSendLevel());
        listener->SetMixChannelIcon(selected);
        listener->SetOnIcon(aux ? mTables.mAuxOn[n] : mTables.mMatrixOn[n]);
        listener->SetMixAssignMode(SHIFT_MODE_SEND);
        mStrip.ShowOnFaders(mainLevel, SelectedSendLevel(), listener);
        listener->SetPreIcon(aux ? mTables.mAuxPre[n] : mTables.mMatrixPre[n]);
        listener->SetPrePostMode(SHIFT_MODE_SEND);
        return;
    }
    case CST_MAIN:
        mStrip.ShowKeysWithoutSend(listener, CST_MAIN,
                                   mStrip.UsingMainMonoAssign(mStrip.mCurrentMixChannelNumber) ? mStrip.mMainMonoOn
                                                                                              : mStrip.mMainOn,
                                   SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    case CST_DCA:
        mStrip.ShowKeysWithoutSend(listener, CST_DCA, mStrip.GetDCAAssign(n), SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    case CST_MONO_WEDGE:
        mStrip.ShowKeysWithoutSend(listener, CST_MONO_WEDGE, mStrip.mWedgeAssign, SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    case CST_STEREO_IEM:
        mStrip.ShowKeysWithoutSend(listener, CST_STEREO_IEM, mStrip.mIEMAssign, SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    default:
        mStrip.ShowKeysWithoutSend(listener, CST_MAIN, mainOnShown && mStrip.mMainOn, SHIFT_MODE_SEND,
                                   SHIFT_MODE_NONE);
        return;
    }
}

void cStripSends::UpdateMainOn()
{
    const eChannelStripType selected = mStrip.mCurrentMixChannelType;
    if (selected == CST_MAIN && mStrip.UsingMainMonoAssign(mStrip.mCurrentMixChannelNumber))
        mStrip.UpdateListenersOnIcon(mStrip.mMainMonoOn);
    else if (selected == CST_MAIN || selected == CST_INPUT || selected == CST_FX_RETURN)
        mStrip.UpdateListenersOnIcon(mStrip.mMainOn);
}

void cStripSends::SetFaderSource()
{
    if (mStrip.RotaryFunction() == ROTARY_FUNCTION_SENDS) {
        mStrip.ShowOnFaders(true, 0);
        return;
    }
    if (!mStrip.NoSendsOnFaders() && SelectedSendKind() != SEND_NONE)
        mStrip.ShowOnFaders(false, SelectedSendLevel());
}

void cStripSends::NoSendsOnFadersChanged()
{
    if (mStrip.NoSendsOnFaders())
        mStrip.ShowOnFaders(true, 0);
    else if (mStrip.RotaryFunction() != ROTARY_FUNCTION_SENDS && SelectedSendKind() != SEND_NONE)
        mStrip.ShowOnFaders(false, SelectedSendLevel());
}

void cStripSends::ChannelColoursChanged()
{
    const eCustomRotaryId rotary = mStrip.SelectedCustomRotary();
    if (rotary != CUSTOM_ROTARY_NONE && mStrip.CustomRotaryMode(rotary) == CUSTOM_ROTARY_MODE_SEND_LEVEL) {
        sChannelStripKey key;
        UBYTE bus = 0;
        if (mStrip.CustomRotarySend(rotary, key, bus))
            mStrip.SetRotarySendTypeNameColour(key);
        else
            mStrip.SetRotaryTypeNameColour(ROTARY_TYPE_NONE, CUSTOM_ROTARY_NONE);
        mStrip.UpdateListenersRotaryColour();
    } else if (mStrip.RotaryFunction() == ROTARY_FUNCTION_SENDS && SelectedSendKind() != SEND_NONE) {
        mStrip.SetRotarySendTypeNameColour(mStrip.SelectedMixKey());
        mStrip.UpdateListenersRotaryColour();
    }
}

void cStripSends::ShowSendOrPanRotary(cChannelListener* only)
{
    const eChannelRotaryFunction function = mStrip.RotaryFunction();
    if (function == ROTARY_FUNCTION_SENDS) {
        if (SelectedSendKind() != SEND_NONE)
            mStrip.ShowSendRotary(mStrip.SelectedMixKey(), StripLevelSegments(SelectedSendLevel()), only);
        else
            mStrip.ShowNoRotary(only);
    } else if (function == ROTARY_FUNCTION_PAN) {
        UWORD pan = 0;
        if (GetPanValue(pan))
            mStrip.ShowRotary(mStrip.mStereo ? ROTARY_TYPE_BALANCE : ROTARY_TYPE_PAN, CUSTOM_ROTARY_NONE,
                              LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, 75, pan, false), only);
        else
            mStrip.ShowNoRotary(only);
    }
    mStrip.PushRotaryColourAndName(only);
}

bool cStripSends::CustomSendLevel(eCustomRotaryId rotary, UWORD& level) const
{
    sChannelStripKey key;
    UBYTE bus = 0;
    if (!mStrip.CustomRotarySend(rotary, key, bus))
        return false;
    level = IsMatrixKey(key) ? mTables.mMatrixGain[bus] : mTables.mAuxGain[bus];
    return true;
}

bool cStripSends::ShowCustomSendRotary(eCustomRotaryId rotary, cChannelListener* only)
{
    sChannelStripKey key;
    UBYTE bus = 0;
    if (!mStrip.CustomRotarySend(rotary, key, bus))
        return false;
    const UWORD level = IsMatrixKey(key) ? mTables.mMatrixGain[bus] : mTables.mAuxGain[bus];
    mStrip.ShowSendRotary(
        key, CCValueToSegmentCount(STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, level, mCustomBarLevelType), only);
    return true;
}
