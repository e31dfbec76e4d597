#include "Surface/Core/TalkbackSettings.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"

cTalkbackSettings::cTalkbackSettings(const char* name, cSwitchLEDUSBDriver* switchLEDDriver,
                                     cNonVolatileStorageManager& storage)
    : cNetObject(name, 1, false, false)
    , mSwitchLEDUSBDriver(switchLEDDriver)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mLatching = storage.AllocateBBSRAM(1);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, name)) {
        *mLatching = 1;
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    SetTalkBackSwitchLatchingState();
}

cTalkbackSettings::~cTalkbackSettings()
{
    Unregister();
}

void cTalkbackSettings::SetTalkBackSwitchLatchingState()
{
    if (mSwitchLEDUSBDriver == nullptr) {
        DebugErrTrace(TRACE_HERE, "mSwitchLEDUSBDriver is NULL");
        return;
    }
    mSwitchLEDUSBDriver->SetTalkbackSwitchDriverLatching(IsLatching());
}

void cTalkbackSettings::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kLatching) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    *mLatching = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    SetTalkBackSwitchLatchingState();
    InformOtherObjects(message);
}

void cTalkbackSettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kLatching) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(*mLatching, 0);
    SyscallSendMessage(mMessage);
}
