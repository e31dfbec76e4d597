#include "StageBox/Core/Hardware/MeteringSourcesGlobal.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"

namespace {

// Meter point 1 is no longer offered for inputs; the nearest one takes its place.
constexpr ULONG kRetiredInputMeterPoint = 1;
constexpr ULONG kReplacementInputMeterPoint = 2;

} // namespace

cMeteringSourcesGlobal::cMeteringSourcesGlobal(cNonVolatileStorageManager& storage)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    mStore = reinterpret_cast<sStore*>(storage.AllocateBBSRAM(sizeof(sStore)));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(&mStore->mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel,
                                     kObjectName)) {
        mStore->mPoints[0] = kDefaultInputMeterPoint;
        mStore->mPoints[1] = kDefaultMixMeterPoint;
        mStore->mPoints[2] = kDefaultThirdMeterPoint;
        mStore->mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    if (mStore->mPoints[0] == kRetiredInputMeterPoint)
        mStore->mPoints[0] = kReplacementInputMeterPoint;
}

cMeteringSourcesGlobal::~cMeteringSourcesGlobal()
{
    Unregister();
}

void cMeteringSourcesGlobal::StorePoint(int point, ULONG value)
{
    if (mStore->mPoints[point] == value)
        return;
    mStore->mPoints[point] = value;
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + point), 1);
    mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    InformOtherObjects(mMessage);
}

void cMeteringSourcesGlobal::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s - empty status record", GetName());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version > kRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Metering sources global version mismatch");
        return;
    }
    const UWORD length = version == kRecordVersion ? 4 : 3;
    if (message.GetLength() < length) {
        DebugErrTrace(TRACE_HERE, "%s - status record of version %d is %d bytes, not %d", GetName(), int(version),
                      int(message.GetLength()), int(length));
        return;
    }
    ULONG input = message.GetDataBufferUBYTE(1);
    if (version == 1 && input == kRetiredInputMeterPoint)
        input = kReplacementInputMeterPoint;
    StorePoint(0, input);
    StorePoint(1, message.GetDataBufferUBYTE(2));
    if (version == kRecordVersion)
        StorePoint(2, message.GetDataBufferUBYTE(3));
}

void cMeteringSourcesGlobal::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(4);
        mMessage.SetDataBufferUBYTE(kRecordVersion, 0);
        for (int point = 0; point < 3; ++point)
            mMessage.SetDataBufferUBYTE(UBYTE(mStore->mPoints[point]), 1 + point);
        ReplyOK(message);
        return;
    default:
        break;
    }
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mStore->mPoints[message.mMethod - PARAMETER_BASE] = message.GetDataBufferUBYTE(0);
    InformOtherObjects(message);
}

void cMeteringSourcesGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(mStore->mPoints[sourceMethod - PARAMETER_BASE]), 0);
    SyscallSendMessage(mMessage);
}
