#include "TouchScreen/Forms/East/EastPeakIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <algorithm>

cEastPeakIntermediate::cEastPeakIntermediate(const char* name)
    : cNetObject(name, 3, false, false)
{
}

cEastPeakIntermediate::~cEastPeakIntermediate()
{
    Unregister();
}

void cEastPeakIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kLevel:
        if (message.IsInPayload(0, 2))
            ProcessPeak(message.GetDataBufferSWORD(0));
        return;
    case kSecondLevel:
        if (message.IsInPayload(0, 2))
            mSecondLevel = message.GetDataBufferSWORD(0);
        return;
    case kPeakState:
        if (message.IsInPayload(0, 1)) {
            mPeakOn = UBYTEToBool(message.GetDataBufferUBYTE(0));
            InformOtherObjects(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cEastPeakIntermediate::ProcessPeak(SWORD level)
{
    if (mStereo)
        level = std::max(level, mSecondLevel);
    if (level < kPeakThreshold) {
        if (mHoldCount == 0)
            return;
        if (--mHoldCount > 0)
            return;
        mPeakOn = false;
        SendPeakState();
        return;
    }
    const bool wasHeld = mHoldCount != 0;
    mHoldCount = kHoldLevels;
    if (wasHeld)
        return;
    mPeakOn = true;
    SendPeakState();
}

void cEastPeakIntermediate::SendPeakState()
{
    PrepareOwnParameterMessage(kPeakState, 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mPeakOn), 0);
    InformOtherObjects(mMessage);
}

void cEastPeakIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod != kPeakState) {
        DebugErrTrace(TRACE_HERE, "Method undefined at this level");
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mPeakOn), 0);
    SyscallSendMessage(mMessage);
}
