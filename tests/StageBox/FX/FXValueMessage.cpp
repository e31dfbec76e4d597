#include "tests/StageBox/FX/FXValueMessage.h"

#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/FX/FXManager.h"

cFXValueMessage::cFXValueMessage(cKVNetTestSystem& system, const cNetObject& unit, UBYTE slot)
    : mSystem(system)
    , mMessage(2)
{
    mMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mMessage.mDestination = unit.GetHandle();
    mMessage.mSource = INVALID_HANDLE;
    SetSlot(slot);
}

void cFXValueMessage::SetSlot(UBYTE slot)
{
    mMessage.mMethod = UWORD(cFXManagerNetObject::kFirstValueMethod + slot);
}

void cFXValueMessage::Send(UWORD value)
{
    mMessage.SetDataBufferUWORD(value, 0);
    SyscallSendMessage(mMessage);
    mSystem.DeliverAll();
}
