#include "QRVCommon/OptionCards/PortBPlusLinxNetObject.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/OptionCards/PortBPlusLinx.h"

namespace {

constexpr UWORD kMacAddressMethod = 0x1000;
constexpr UWORD kRedundancyMethod = 0x1001;

} // namespace

cPortBPlusLinxNetObject::cPortBPlusLinxNetObject(const char* name, cNonVolatileStorageManager& storage,
                                                 cPortBPlusLinx& driver)
    : cOptionCardStoreObject(name, kNumberOfParameters, false)
    , mDriver(driver)
{
    mStore = reinterpret_cast<sStore*>(storage.AllocateBBSRAM(sizeof(sStore)));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(&mStore->mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, name)) {
        mStore->mRedundancy = false;
        mStore->mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    mDriver.SetEnableRedundant(mStore->mRedundancy);
}

cPortBPlusLinxNetObject::~cPortBPlusLinxNetObject()
{
    Unregister();
}

void cPortBPlusLinxNetObject::ApplyRecord(const cKVNetMessage& record)
{
    mStore->mRedundancy = UBYTEToBool(record.GetDataBufferUBYTE(1));
    mDriver.SetEnableRedundant(mStore->mRedundancy);
    PrepareOwnParameterMessage(kRedundancyMethod, 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mStore->mRedundancy), 0);
    InformOtherObjects(mMessage);
}

void cPortBPlusLinxNetObject::WriteRecord()
{
    mMessage.SetLength(RecordLength());
    mMessage.SetDataBufferUBYTE(RecordVersion(), 0);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mStore->mRedundancy), 1);
}

bool cPortBPlusLinxNetObject::ParameterMessage(cKVNetMessage& message)
{
    if (message.mMethod == kMacAddressMethod) {
        if (!CheckParameterPayloadLength(*this, message, 6))
            return true;
        uint64_t value = 0;
        for (int n = 5; n >= 0; --n)
            value = value << 8 | message.GetDataBufferUBYTE(n);
        mDriver.StoreMacAddress(sCardMacAddress::FromValue(value));
        return true;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return true;
    mStore->mRedundancy = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mDriver.SetEnableRedundant(mStore->mRedundancy);
    MarkChanged();
    InformOtherObjects(message);
    return true;
}

void cPortBPlusLinxNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    if (sourceMethod == kMacAddressMethod) {
        const sCardMacAddress mac = mDriver.GetMacAddress();
        mMessage.SetLength(6);
        mMessage.SetDataBufferBytes(mac.mCardBytes.data(), 6, 0);
    } else {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mStore->mRedundancy), 0);
    }
    SyscallSendMessage(mMessage);
}
