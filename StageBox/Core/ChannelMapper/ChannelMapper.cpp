#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperListener.h"

cChannelMapper::cChannelMapper(cChannelMapperListener* listener)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mListener(listener)
{
    for (bool& on : mShortSend)
        on = true;
    for (bool& on : mShortReturn)
        on = true;
}

cChannelMapper::~cChannelMapper()
{
    Unregister();
}

void cChannelMapper::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kTalkbackActiveMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mTalkbackActive = UBYTEToBool(message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cChannelMapper::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kTalkbackActiveMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mTalkbackActive), 0);
    SyscallSendMessage(mMessage);
}

void cChannelMapper::SetTalkbackActive(bool active)
{
    mTalkbackActive = active;
    PrepareOwnParameterMessage(kTalkbackActiveMethod, 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(active), 0);
    InformOtherObjects(mMessage);
}

bool cChannelMapper::IsFXUnitValid(UBYTE fxUnit) const
{
    if (fxUnit < kNumberOfFXUnits)
        return true;
    DebugErrTrace(TRACE_HERE, "FX unit %d out of range", int(fxUnit));
    return false;
}

void cChannelMapper::SetFXUnitPatch(UBYTE fxUnit, bool fedByOwnSend, bool returnsThroughOwnReturn)
{
    if (!IsFXUnitValid(fxUnit))
        return;
    mShortSend[fxUnit] = fedByOwnSend;
    mShortReturn[fxUnit] = returnsThroughOwnReturn;
    ReportFXUnitFeeds();
}

bool cChannelMapper::HasShortSend(UBYTE fxUnit) const
{
    return IsFXUnitValid(fxUnit) && mShortSend[fxUnit];
}

bool cChannelMapper::HasShortReturn(UBYTE fxUnit) const
{
    return IsFXUnitValid(fxUnit) && mShortReturn[fxUnit];
}

void cChannelMapper::ReportFXUnitFeeds()
{
    if (mListener == nullptr)
        return;
    for (UBYTE fxUnit = 0; fxUnit < kNumberOfFXUnits; ++fxUnit)
        mListener->FXUnitFeedsChanged(fxUnit, mShortSend[fxUnit], mShortReturn[fxUnit]);
}
