#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"
#include "Surface/Core/Audio/SurfaceMicPreDriver.h"

cSurfaceDigitalSampleRateController::cSurfaceDigitalSampleRateController(cSurfaceMicPreDriver& micPreDriver)
    : cNetObject(kObjectName, 1, false, false)
    , mMicPreDriver(micPreDriver)
{
    CreateAssignments();
}

cSurfaceDigitalSampleRateController::~cSurfaceDigitalSampleRateController()
{
    Unregister();
}

void cSurfaceDigitalSampleRateController::CreateAssignments()
{
    QueueSurfaceSyncLink(cSurfaceAESSampleRateSelector::kObjectName, kObjectName);
}

void cSurfaceDigitalSampleRateController::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != PARAMETER_BASE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mMicPreDriver.EnableAESOutSRC(message.GetDataBufferUBYTE(0) != AES_SAMPLE_RATE_96K);
}

cSurfaceAESSampleRateSelector::cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage,
                                                             cSurfaceAESSampleRateSelectorDriver& driver)
    : cNetObject(kObjectName, 1, false, false)
    , mDriver(driver)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSetting = reinterpret_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, kObjectName)) {
        *mSetting = AES_SAMPLE_RATE_96K;
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    mDriver.SetAESSampleRateConfigByte(GetSetting());
}

cSurfaceAESSampleRateSelector::~cSurfaceAESSampleRateSelector()
{
    Unregister();
}

// A rate the board does not know would be kept, archived in shows and told to the converter
// switch, which would then disagree with the board's byte: it is refused.
bool cSurfaceAESSampleRateSelector::IsKnownRate(UBYTE setting) const
{
    if (setting <= AES_SAMPLE_RATE_96K)
        return true;
    DebugErrTrace(TRACE_HERE, "%s - unknown AES sample rate %d", GetName(), int(setting));
    return false;
}

void cSurfaceAESSampleRateSelector::Store(UBYTE setting)
{
    *mSetting = setting;
    mDriver.SetAESSampleRateConfigByte(setting);
}

void cSurfaceAESSampleRateSelector::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case PARAMETER_BASE:
        if (!CheckParameterPayloadLength(*this, message, 1) || !IsKnownRate(message.GetDataBufferUBYTE(0)))
            return;
        Store(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case M_ALL_SET_CURRENT_STORE: {
        if (message.GetLength() < 2) {
            DebugErrTrace(TRACE_HERE, "%s - status record of %d bytes, not 2", GetName(), int(message.GetLength()));
            return;
        }
        const UBYTE version = message.GetDataBufferUBYTE(0);
        if (version != 1 && version != kRecordVersion) {
            DebugErrTrace(TRACE_HERE, "cSurfaceAESSampleRateSelector - Mismatch version numbers");
            return;
        }
        const UBYTE setting = message.GetDataBufferUBYTE(1);
        if (setting == GetSetting() || !IsKnownRate(setting))
            return;
        Store(setting);
        PrepareOwnParameterMessage(PARAMETER_BASE, 1);
        mMessage.SetDataBufferUBYTE(setting, 0);
        InformOtherObjects(mMessage);
        return;
    }
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(kRecordVersion, 0);
        mMessage.SetDataBufferUBYTE(GetSetting(), 1);
        ReplyOK(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSurfaceAESSampleRateSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (sourceMethod != PARAMETER_BASE) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(GetSetting(), 0);
    SyscallSendMessage(mMessage);
}

cSurfaceAESSampleRateSelectorDriver::cSurfaceAESSampleRateSelectorDriver(cUSBManager& usbManager,
                                                                         cNonVolatileStorageManager& storage)
    : cUSBDriverBase(usbManager)
{
    AddDriver(kOrderKey, kKickPeriod);
    mSelector = std::make_unique<cSurfaceAESSampleRateSelector>(storage, *this);
}

cSurfaceAESSampleRateSelectorDriver::~cSurfaceAESSampleRateSelectorDriver()
{
    mSelector.reset();
    RemoveDriver();
}

void cSurfaceAESSampleRateSelectorDriver::SetAESSampleRateConfigByte(UBYTE rate)
{
    switch (rate) {
    case AES_SAMPLE_RATE_96K:
        mSelectByte = 0;
        break;
    case AES_SAMPLE_RATE_48K:
        mSelectByte = 1;
        break;
    case AES_SAMPLE_RATE_44K1:
        mSelectByte = 2;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eAESSampleRate");
        mSelectByte = 0;
        break;
    }
    mPending = true;
}

bool cSurfaceAESSampleRateSelectorDriver::USBSetup()
{
    if (!mPending)
        return false;
    mPending = false;
    return true;
}
