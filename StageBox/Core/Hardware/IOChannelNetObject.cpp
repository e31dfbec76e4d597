#include "StageBox/Core/Hardware/IOChannelNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <algorithm>

cIOChannelNetObject::cIOChannelNetObject(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false)
    , mValues(numberOfParameters, 0)
    , mLengths(numberOfParameters, 2)
{
}

cIOChannelNetObject::~cIOChannelNetObject()
{
    Unregister();
}

SWORD cIOChannelNetObject::GetGain() const
{
    return SWORD(UWORDToGain(mValues[kGainParameter]));
}

void cIOChannelNetObject::SetParameter(UWORD parameter, UWORD value, UBYTE length)
{
    if (parameter >= mValues.size())
        return;
    mValues[parameter] = value;
    mLengths[parameter] = length;
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + parameter), length);
    if (length == 1)
        mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    else
        mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

bool cIOChannelNetObject::SetStatus(const cKVNetMessage& message, int offset)
{
    if (mValues.empty())
        return false;
    if (!message.IsInPayload(offset, GetRecordLength())) {
        DebugErrTrace(TRACE_HERE, "%s - status record too short, %d bytes", GetName(), int(message.GetLength()));
        return false;
    }
    if (message.GetDataBufferUBYTE(offset) != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return false;
    }
    if (!IsPreamp()) {
        const UBYTE value = message.GetDataBufferUBYTE(offset + 1);
        // The value keeps the width its links last used.
        if (value != mValues[0])
            SetParameter(0, value, mLengths[0]);
        mChangedSinceTracking = true;
        return true;
    }
    const SWORD gain = message.GetDataBufferSWORD(offset + 1);
    const UBYTE pad = message.GetDataBufferUBYTE(offset + 3) != 0 ? 1 : 0;
    const UBYTE phantomPower = message.GetDataBufferUBYTE(offset + 4) != 0 ? 1 : 0;
    if (gain != GetGain()) {
        const UWORD value = GainToUWORD(GAIN(gain));
        SetParameter(kGainParameter, value, 2);
        SetParameter(kGainNoTrackingParameter, value, 2);
    }
    if (pad != mValues[kPadParameter])
        SetParameter(kPadParameter, pad, 1);
    if (phantomPower != mValues[kPhantomPowerParameter])
        SetParameter(kPhantomPowerParameter, phantomPower, 1);
    mChangedSinceTracking = true;
    return true;
}

void cIOChannelNetObject::WriteStatus(SWORD gain)
{
    mMessage.SetLength(UWORD(GetRecordLength()));
    mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    if (!IsPreamp()) {
        mMessage.SetDataBufferUBYTE(UBYTE(mValues[0]), 1);
        return;
    }
    mMessage.SetDataBufferSWORD(gain, 1);
    mMessage.SetDataBufferUBYTE(mValues[kPadParameter] != 0 ? 1 : 0, 3);
    mMessage.SetDataBufferUBYTE(mValues[kPhantomPowerParameter] != 0 ? 1 : 0, 4);
}

void cIOChannelNetObject::ResetStatus()
{
    mChangedSinceTracking = true;
    if (mValues.empty())
        return;
    if (!IsPreamp()) {
        SetParameter(0, 0, mLengths[0]);
        return;
    }
    const UWORD gain = GainToUWORD(GAIN(kDefaultGain));
    SetParameter(kGainParameter, gain, 2);
    SetParameter(kGainNoTrackingParameter, gain, 2);
    SetParameter(kPadParameter, 0, 1);
    SetParameter(kPhantomPowerParameter, 0, 1);
}

// The gain moves by what it moved between the two records (earlier, later) and stays within
// the preamp's range; the switches stay as they are.
void cIOChannelNetObject::UpdateRelativeStatus(const cKVNetMessage& message)
{
    if (mTrackChanges && !mChangedSinceTracking) {
        ReplyFail(message);
        return;
    }
    if (!message.IsInPayload(0, 2 * kPreampRecordLength) || message.GetDataBufferUBYTE(0) != kStatusVersion ||
        message.GetDataBufferUBYTE(kPreampRecordLength) != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "%s - relative update refused, %d bytes", GetName(), int(message.GetLength()));
        ReplyFail(message);
        return;
    }
    const SLONG earlier = message.GetDataBufferSWORD(1);
    const SLONG later = message.GetDataBufferSWORD(kPreampRecordLength + 1);
    WriteStatus(SWORD(std::clamp<SLONG>(GetGain() + later - earlier, kLowestGain, kHighestGain)));
    ReplyOK(message);
}

void cIOChannelNetObject::EntrypointMessage(cKVNetMessage& message)
{
    // A channel without parameters has no record: the base answers as for any object.
    const bool stored = !mValues.empty();
    switch (stored ? message.mMethod : UWORD(0)) {
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (mRecallFilter)
            return;
        [[fallthrough]];
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, 0);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackChanges && !mChangedSinceTracking) {
            ReplyFail(message);
            return;
        }
        [[fallthrough]];
    case M_ALL_GET_CURRENT_STORE:
        WriteStatus(IsPreamp() ? GetGain() : 0);
        ReplyOK(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetStatus();
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "%s - empty tracking request", GetName());
            return;
        }
        mTrackChanges = message.GetDataBufferUBYTE(0) != 0;
        mChangedSinceTracking = false;
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        if (IsPreamp()) {
            UpdateRelativeStatus(message);
            return;
        }
        break;
    default:
        break;
    }
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD parameter = UWORD(message.mMethod - PARAMETER_BASE);
    if (message.GetLength() == 1 || message.GetLength() == 2) {
        mLengths[parameter] = UBYTE(message.GetLength());
        mValues[parameter] = message.GetLength() == 1 ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0);
        mChangedSinceTracking = true;
    }
    InformOtherObjects(message);
}

void cIOChannelNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod))
        return;
    AddressMessageTo(connectionId, handle, destinationMethod);
    const UWORD parameter = UWORD(sourceMethod - PARAMETER_BASE);
    mMessage.SetLength(mLengths[parameter]);
    if (mLengths[parameter] == 1)
        mMessage.SetDataBufferUBYTE(UBYTE(mValues[parameter]), 0);
    else
        mMessage.SetDataBufferUWORD(mValues[parameter], 0);
    SyscallSendMessage(mMessage);
}
