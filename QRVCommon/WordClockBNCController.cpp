#include "QRVCommon/WordClockBNCController.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/USBManager.h"

namespace {

UWORD* AllocateWord(cNonVolatileStorageManager& storage)
{
    return reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

} // namespace

cWordClockBNCController::cWordClockBNCController(cUSBManager& manager, const char* name, UBYTE portPin,
                                                 cNonVolatileStorageManager& storage)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mManager(manager)
    , mPortPin(portPin)
    , mStartSentinel(AllocateWord(storage))
    , mDirection(storage.AllocateBBSRAM(sizeof(UBYTE)))
    , mEndSentinel(AllocateWord(storage))
{
    if (*mStartSentinel != kStartSentinel || *mEndSentinel != kEndSentinel)
        *mDirection = 1;
    *mStartSentinel = kStartSentinel;
    *mEndSentinel = kEndSentinel;
    SetWordClockBNCDirection();
}

cWordClockBNCController::~cWordClockBNCController()
{
    Unregister();
}

void cWordClockBNCController::SetWordClockBNCDirection()
{
    mManager.USBSetPortPin(mPortPin, *mDirection == 0);
}

void cWordClockBNCController::SetStatus(bool direction)
{
    *mDirection = direction ? 1 : 0;
    SetWordClockBNCDirection();
}

void cWordClockBNCController::PrepareDirectionMessage()
{
    PrepareOwnParameterMessage(kDirection, 1);
    mMessage.SetDataBufferUBYTE(*mDirection, 0);
}

void cWordClockBNCController::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kDirection:
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "%s - short direction message", GetName());
            return;
        }
        SetStatus(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        if (message.GetLength() < 2 || message.GetDataBufferUBYTE(0) != kStoreVersion) {
            DebugErrTrace(TRACE_HERE, "cSurfaceAESSampleRateSelector - Mismatch version numbers");
            return;
        }
        SetStatus(message.GetDataBufferUBYTE(1) != 0);
        PrepareDirectionMessage();
        InformOtherObjects(mMessage);
        return;
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(kStoreVersion, 0);
        mMessage.SetDataBufferUBYTE(*mDirection, 1);
        ReplyOK(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cWordClockBNCController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != kDirection) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(*mDirection, 0);
    SyscallSendMessage(mMessage);
}
