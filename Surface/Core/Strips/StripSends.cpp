// The sends of a channel to every mix: the rack's values, the setters, the links and what the
// surface's fader, rotaries and keys do to the selected mix's send.

#include "Surface/Core/Strips/StripSends.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/Strips/StripMixNumbers.h"
#include "Surface/Core/Strips/StripTexts.h"

#include <vector>

cStripSends::cStripSends(cChannelStripControl& strip, const sTables& tables, const sMatrixParameters& matrix,
                         bool customBarLevelType)
    : mStrip(strip)
    , mTables(tables)
    , mMatrix(matrix)
    , mCustomBarLevelType(customBarLevelType)
{
}

// --- Values from the rack ----------------------------------------------------------------------

void cStripSends::NewGroupSwitch(const cKVNetMessage& message)
{
    const UBYTE m = UBYTE(message.mMethod - P_GROUP_ASSIGN);
    const bool flag = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mTables.mGroupAssign[m] = flag;
    const eChannelStripType selected = mStrip.mCurrentMixChannelType;
    if ((selected == CST_MONO_GROUP || selected == CST_STEREO_GROUP) && mStrip.GetMixType(m) == selected &&
        m == mStrip.mCurrentMixChannelIndex)
        mStrip.UpdateListenersOnIcon(flag);
}

void cStripSends::NewAuxOnSwitch(const cKVNetMessage& message)
{
    SendSwitchFromRack(SEND_AUX, false, UBYTE(message.mMethod - P_AUX_ON), message.GetDataBufferUBYTE(0) != 0);
}

void cStripSends::NewAuxPreSwitch(const cKVNetMessage& message)
{
    SendSwitchFromRack(SEND_AUX, true, UBYTE(message.mMethod - P_AUX_PRE), message.GetDataBufferUBYTE(0) != 0);
}

void cStripSends::NewAuxGain(const cKVNetMessage& message)
{
    SendLevelFromRack(SEND_AUX, UBYTE(message.mMethod - P_AUX_LEVEL), message.GetDataBufferUWORD(0));
}

void cStripSends::NewAuxPan(const cKVNetMessage& message)
{
    SendPanFromRack(SEND_AUX, UBYTE(message.mMethod - P_AUX_PAN), message.GetDataBufferUWORD(0));
}

void cStripSends::NewMatrixOnSwitch(const cKVNetMessage& message)
{
    SendSwitchFromRack(SEND_MATRIX, false, UBYTE(message.mMethod - mMatrix.mOn),
                       UBYTEToBool(message.GetDataBufferUBYTE(0)));
}

void cStripSends::NewMatrixPreSwitch(const cKVNetMessage& message)
{
    SendSwitchFromRack(SEND_MATRIX, true, UBYTE(message.mMethod - mMatrix.mPre),
                       UBYTEToBool(message.GetDataBufferUBYTE(0)));
}

void cStripSends::NewMatrixGain(const cKVNetMessage& message)
{
    SendLevelFromRack(SEND_MATRIX, UBYTE(message.mMethod - mMatrix.mLevel), message.GetDataBufferUWORD(0));
}

void cStripSends::NewMatrixPan(const cKVNetMessage& message)
{
    SendPanFromRack(SEND_MATRIX, UBYTE(message.mMethod - mMatrix.mPan), message.GetDataBufferUWORD(0));
}

void cStripSends::SendSwitchFromRack(eSendKind kind, bool pre, UBYTE mix, bool flag)
{
    tFlags& flags = kind == SEND_AUX ? (pre ? mTables.mAuxPre : mTables.mAuxOn)
                                     : (pre ? mTables.mMatrixPre : mTables.mMatrixOn);
    flags[mix] = flag;
    if (!IsSelectedSend(kind, mix))
        return;
    if (pre)
        mStrip.UpdateListenersPreIcon(flag);
    else
        mStrip.UpdateListenersOnIcon(flag);
}

void cStripSends::SendLevelFromRack(eSendKind kind, UBYTE mix, UWORD level)
{
    (kind == SEND_AUX ? mTables.mAuxGain : mTables.mMatrixGain)[mix] = level;
    if (IsSelectedSend(kind, mix)) {
        const bool sends = mStrip.RotaryFunction() == ROTARY_FUNCTION_SENDS;
        if (!mStrip.NoSendsOnFaders() && !sends)
            mStrip.UpdateListenersFader(nullptr, level);
        mStrip.UpdateListenersSORRotary(nullptr, level);
        if (sends)
            mStrip.UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(level));
    }
    mStrip.UpdateSendLevelRotaries(mix, level, mCustomBarLevelType);
}

void cStripSends::SendPanFromRack(eSendKind kind, UBYTE mix, UWORD pan)
{
    (kind == SEND_AUX ? mTables.mAuxPan : mTables.mMatrixPan)[mix] = pan;
    if (!IsSelectedSend(kind, mix))
        return;
    mStrip.UpdateListenersPanRotary(nullptr, pan);
    if (mStrip.RotaryFunction() == ROTARY_FUNCTION_PAN)
        mStrip.UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, 74, pan, false));
}

// --- The selected send -------------------------------------------------------------------------

cStripSends::eSendKind cStripSends::SelectedSendKind() const
{
    if (mStrip.mCurrentMixChannelIndex >= NUMBER_OF_MIX_NUMBERS)
        return SEND_NONE;
    switch (mStrip.mCurrentMixChannelType) {
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        return SEND_AUX;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return SEND_MATRIX;
    default:
        return SEND_NONE;
    }
}

bool cStripSends::IsSelectedSend(eSendKind kind, UBYTE mix) const
{
    if (kind != SelectedSendKind() || mix != mStrip.mCurrentMixChannelIndex)
        return false;
    return (kind == SEND_AUX ? mStrip.GetAuxType(mix) : mStrip.GetMixType(mix)) == mStrip.mCurrentMixChannelType;
}

UWORD cStripSends::SelectedSendLevel() const
{
    switch (SelectedSendKind()) {
    case SEND_AUX:
        return mTables.mAuxGain[mStrip.mCurrentMixChannelIndex];
    case SEND_MATRIX:
        return mTables.mMatrixGain[mStrip.mCurrentMixChannelIndex];
    default:
        return mStrip.mMainGain;
    }
}

bool cStripSends::IsMainPan() const
{
    switch (mStrip.mCurrentMixChannelType) {
    case CST_NONE:
    case CST_INPUT:
    case CST_STEREO_GROUP:
    case CST_MAIN:
    case CST_FX_RETURN:
        return true;
    default:
        return false;
    }
}

bool cStripSends::IsAuxPan() const
{
    const eChannelStripType selected = mStrip.mCurrentMixChannelType;
    return selected == CST_STEREO_AUX || selected == CST_STEREO_FX_SEND;
}

bool cStripSends::IsMatrixPan() const
{
    return mStrip.mCurrentMixChannelType == CST_STEREO_MATRIX;
}

bool cStripSends::GetPanValue(UWORD& pan) const
{
    if (IsMainPan()) {
        pan = mStrip.mMainPan;
        return true;
    }
    const UBYTE n = mStrip.mCurrentMixChannelIndex;
    if (n >= NUMBER_OF_MIX_NUMBERS)
        return false;
    if (IsAuxPan()) {
        pan = mTables.mAuxPan[n];
        return true;
    }
    if (IsMatrixPan()) {
        pan = mTables.mMatrixPan[n];
        return true;
    }
    return false;
}

// --- Setters -----------------------------------------------------------------------------------

void cStripSends::StoreSendLevel(eSendKind kind, UBYTE mix, UWORD value)
{
    if (kind == SEND_AUX)
        SetAuxGain(value, mix);
    else if (kind == SEND_MATRIX)
        SetMatrixGain(value, mix);
}

void cStripSends::SetGroupAssign(bool on, UBYTE mix)
{
    mStrip.SetIndexedFlag(mTables.mGroupAssign, NUMBER_OF_MIX_NUMBERS, mix, P_GROUP_ASSIGN, on);
}

void cStripSends::SetAuxAssign(bool on, UBYTE mix)
{
    mStrip.SetIndexedFlag(mTables.mAuxOn, NUMBER_OF_MIX_NUMBERS, mix, P_AUX_ON, on);
}

void cStripSends::SetAuxGain(UWORD gain, UBYTE mix)
{
    mStrip.SetIndexedWord(mTables.mAuxGain, NUMBER_OF_MIX_NUMBERS, mix, P_AUX_LEVEL, gain);
}

bool cStripSends::SetAuxPan(UWORD pan, UBYTE mix)
{
    return mStrip.SetSendPan(mTables.mAuxPan, mix, P_AUX_PAN, pan);
}

void cStripSends::SetMatrixAssign(bool on, UBYTE mix)
{
    mStrip.SetIndexedFlag(mTables.mMatrixOn, NUMBER_OF_MIX_NUMBERS, mix, mMatrix.mOn, on);
}

void cStripSends::SetMatrixGain(UWORD gain, UBYTE mix)
{
    mStrip.SetIndexedWord(mTables.mMatrixGain, NUMBER_OF_MIX_NUMBERS, mix, mMatrix.mLevel, gain);
}

bool cStripSends::SetMatrixPan(UWORD pan, UBYTE mix)
{
    return mStrip.SetSendPan(mTables.mMatrixPan, mix, mMatrix.mPan, pan);
}

// --- Links -------------------------------------------------------------------------------------

void cStripSends::LinkGroupAndAuxSends(const sRackSends& rack, UBYTE channel, UBYTE remove)
{
    const sMixerConfigurationSettings& mixer = mStrip.Mixer();
    const UWORD offset = UWORD(rack.mStride * channel);
    const sStripMixNumbers groups = StripGroupMixNumbers(mixer);
    for (const std::vector<UBYTE>* list : {&groups.mMono, &groups.mStereo}) {
        for (UBYTE m : *list)
            mStrip.LinkFromRack(rack.mObject, UWORD(rack.mGroupAssign + offset + m), UWORD(P_GROUP_ASSIGN + m), true,
                                remove);
    }
    const sStripMixNumbers sends = StripSendMixNumbers(mixer);
    for (const std::vector<UBYTE>* list : {&sends.mMono, &sends.mStereo}) {
        for (UBYTE m : *list) {
            mStrip.LinkFromRack(rack.mObject, UWORD(rack.mAuxLevel + offset + m), UWORD(P_AUX_LEVEL + m), true, remove);
            mStrip.LinkFromRack(rack.mObject, UWORD(rack.mAuxOn + offset + m), UWORD(P_AUX_ON + m), true, remove);
            mStrip.LinkFromRack(rack.mObject, UWORD(rack.mAuxPre + offset + m), UWORD(P_AUX_PRE + m), true, remove);
            if (list == &sends.mStereo)
                mStrip.LinkFromRack(rack.mObject, UWORD(rack.mAuxPan + offset + m), UWORD(P_AUX_PAN + m), true,
                                    remove);
        }
    }
}

void cStripSends::LinkMatrixSends(const sRackSends& rack, UBYTE channel, UBYTE remove)
{
    const UWORD offset = UWORD(rack.mStride * channel);
    const sStripMixNumbers matrices = StripMatrixMixNumbers(mStrip.Mixer());
    for (const std::vector<UBYTE>* list : {&matrices.mMono, &matrices.mStereo}) {
        for (UBYTE m : *list) {
            const char* object = rack.mMatrixObject;
            mStrip.LinkFromRack(object, UWORD(rack.mMatrixLevel + offset + m), UWORD(mMatrix.mLevel + m), true, remove);
            mStrip.LinkFromRack(object, UWORD(rack.mMatrixOn + offset + m), UWORD(mMatrix.mOn + m), true, remove);
            mStrip.LinkFromRack(object, UWORD(rack.mMatrixPre + offset + m), UWORD(mMatrix.mPre + m), true, remove);
            if (list == &matrices.mStereo)
                mStrip.LinkFromRack(object, UWORD(rack.mMatrixPan + offset + m), UWORD(mMatrix.mPan + m), true,
                                    remove);
        }
    }
}
