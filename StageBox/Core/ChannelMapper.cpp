#include "StageBox/Core/ChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ChannelMapperListener.h"

cChannelMapper::cChannelMapper(cChannelMapperListener* listener)
    : mListener(listener)
{
    for (bool& on : mShortSend)
        on = true;
    for (bool& on : mShortReturn)
        on = true;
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
