// What the surface's fader, rotaries and keys do to a channel's send into the selected mix.

#include "Surface/Core/Strips/StripSends.h"

#include "Surface/Core/Strips/StripTexts.h"

void cStripSends::SurfaceFader(UWORD value)
{
    const eSendKind kind = SelectedSendKind();
    if (mStrip.mFaderShowsMainLevel || kind == SEND_NONE)
        return;
    const UBYTE n = mStrip.mCurrentMixChannelIndex;
    StoreSendLevel(kind, n, value);
    mStrip.UpdateSendLevelRotaries(n, value);
    mStrip.UpdateListenersSORRotary(nullptr, value);
    if (mStrip.RotaryFunction() == ROTARY_FUNCTION_SENDS)
        mStrip.UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(value));
}

void cStripSends::SurfaceSORRotary(UWORD value, cChannelListener* source)
{
    mStrip.UpdateListenersSORRotary(source, value);
    const eSendKind kind = SelectedSendKind();
    if (kind == SEND_NONE)
        return;
    const UBYTE n = mStrip.mCurrentMixChannelIndex;
    StoreSendLevel(kind, n, value);
    mStrip.UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(value));
    mStrip.DisplayGainValueText(source, value);
    mStrip.UpdateSendLevelRotaries(n, value);
}

void cStripSends::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    mStrip.UpdateListenersPanRotary(source, value);
    bool taken = true;
    if (IsMainPan())
        mStrip.SetImageControl1(value);
    else if (IsAuxPan())
        taken = SetAuxPan(value, mStrip.mCurrentMixChannelIndex);
    else if (IsMatrixPan())
        taken = SetMatrixPan(value, mStrip.mCurrentMixChannelIndex);
    else
        return;
    if (!taken)
        return;
    mStrip.UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, 74, value, false));
    mStrip.DisplayPanValueText(source, value);
}

void cStripSends::PerformSendCustomRotary(eCustomRotaryId rotary, cChannelListener* source, UWORD value)
{
    sChannelStripKey key;
    UBYTE bus = 0;
    if (!mStrip.CustomRotarySend(rotary, key, bus))
        return;
    StoreSendLevel(IsMatrixKey(key) ? SEND_MATRIX : SEND_AUX, bus, value);
    mStrip.UpdateListenersLowerDisplay(
        LOWER_DISPLAY_LEVEL, CCValueToSegmentCount(STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, value, mCustomBarLevelType));
    mStrip.DisplayGainValueText(source, value);
    mStrip.UpdateListenersOtherCustomRotaryValue(rotary, CUSTOM_ROTARY_MODE_SEND_LEVEL, value);
    if (key.mChannelStripType == mStrip.mCurrentMixChannelType && bus == mStrip.mCurrentMixChannelIndex) {
        mStrip.UpdateListenersSORRotary(nullptr, value);
        if (!mStrip.NoSendsOnFaders())
            mStrip.UpdateListenersFader(nullptr, value);
    }
}

void cStripSends::ToggleOn(cChannelListener* source)
{
    const UBYTE n = mStrip.mCurrentMixChannelIndex;
    const bool sendIndex = n < NUMBER_OF_MIX_NUMBERS;
    tFlags* flags = nullptr;
    UWORD parameter = 0;
    switch (mStrip.mCurrentMixChannelType) {
    case CST_INPUT:
    case CST_MAIN:
    case CST_FX_RETURN:
        if (cChannelStripControl::Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
            mStrip.ToggleMainOn(source);
        return;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        flags = &mTables.mGroupAssign;
        parameter = P_GROUP_ASSIGN;
        break;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        flags = &mTables.mAuxOn;
        parameter = P_AUX_ON;
        break;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        flags = &mTables.mMatrixOn;
        parameter = mMatrix.mOn;
        break;
    default:
        mStrip.ToggleMembershipOn();
        return;
    }
    if (!sendIndex || !cChannelStripControl::Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
        return;
    bool& on = (*flags)[n];
    on = !on;
    mStrip.SendFlag(UWORD(parameter + n), on);
    mStrip.UpdateListenersOnIcon(on);
}

void cStripSends::TogglePre()
{
    const eSendKind kind = SelectedSendKind();
    if (kind == SEND_NONE || !cChannelStripControl::Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
        return;
    const UBYTE n = mStrip.mCurrentMixChannelIndex;
    bool& pre = (kind == SEND_AUX ? mTables.mAuxPre : mTables.mMatrixPre)[n];
    pre = !pre;
    mStrip.SendFlag(UWORD((kind == SEND_AUX ? UWORD(P_AUX_PRE) : mMatrix.mPre) + n), pre);
    mStrip.UpdateListenersPreIcon(pre);
}
