#include "QRVCommon/OptionCards/VelaOptionCardStatus.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cVelaOptionCardStatus::cVelaOptionCardStatus(const char* name, cNonVolatileStorageManager& storage,
                                             cVelaOptionCardDriver& driver)
    : cOptionCardStoreObject(name, kNumberOfParameters, true)
    , mDriver(driver)
{
    mStore = reinterpret_cast<sStore*>(storage.AllocateBBSRAM(sizeof(sStore)));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(&mStore->mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, name)) {
        mStore->mDefaultRXPort = false;
        mStore->mRedundancy = true;
        mStore->mInputRoutingMode = VELA_ROUTING_ALL_FROM_LINK_1;
        mStore->mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    mDriver.SetDefaultRXPort(mStore->mDefaultRXPort);
    mDriver.SetEnableRedundant(mStore->mRedundancy);
    const ULONG stored = mStore->mInputRoutingMode;
    if (stored > VELA_ROUTING_SPLIT_BETWEEN_LINKS)
        DebugErrTrace(TRACE_HERE, "Invalid Input Routing Mode: %d", int(stored));
    else
        mDriver.SetInputRouting(stored == VELA_ROUTING_SPLIT_BETWEEN_LINKS ? cVelaOptionCardDriver::kSplitRouting : 0);
}

cVelaOptionCardStatus::~cVelaOptionCardStatus()
{
    Unregister();
}

bool cVelaOptionCardStatus::StoreInputRoutingMode(ULONG mode)
{
    if (mode > VELA_ROUTING_SPLIT_BETWEEN_LINKS) {
        DebugErrTrace(TRACE_HERE, "Invalid Input Routing Mode: %d", int(mode));
        return false;
    }
    mStore->mInputRoutingMode = mode;
    mDriver.SetInputRouting(mode == VELA_ROUTING_SPLIT_BETWEEN_LINKS ? cVelaOptionCardDriver::kSplitRouting : 0);
    return true;
}

void cVelaOptionCardStatus::InformByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cVelaOptionCardStatus::DistributeNewMAC(const sVelaMAC& mac)
{
    PrepareOwnParameterMessage(kMACMethod, 6);
    mMessage.SetDataBufferBytes(mac.mBytes.data(), 6, 0);
    InformOtherObjects(mMessage);
}

void cVelaOptionCardStatus::InformCardStatus()
{
    const sVelaStatus status = mDriver.GetVelaStatus();
    PrepareOwnParameterMessage(kCardStatusMethod, kCardStatusLength);
    mMessage.SetDataBufferUBYTE(1, 0);
    mMessage.SetDataBufferUBYTE(status.mS0, 1);
    mMessage.SetDataBufferUBYTE(status.mS1, 2);
    mMessage.SetDataBufferUBYTE(status.mS2, 3);
    mMessage.SetDataBufferUBYTE(status.mS3, 4);
    mMessage.SetDataBufferULONG(status.mV1, 5);
    mMessage.SetDataBufferUWORD(status.mV2, 9);
    mMessage.SetDataBufferULONG(status.mV3, 11);
    InformOtherObjects(mMessage);
}

void cVelaOptionCardStatus::ActionTick()
{
    if (mTickCounter == kStatusPeriodTicks) {
        mTickCounter = 0;
        InformCardStatus();
    }
    ++mTickCounter;
}

// Every field is told to the links, changed or not, so the forms follow a recall; a routing
// mode the card cannot take is told as the mode kept.
void cVelaOptionCardStatus::ApplyRecord(const cKVNetMessage& record)
{
    mStore->mDefaultRXPort = UBYTEToBool(record.GetDataBufferUBYTE(1));
    mDriver.SetDefaultRXPort(mStore->mDefaultRXPort);
    InformByte(kDefaultRXPortMethod, BoolToUBYTE(mStore->mDefaultRXPort));
    mStore->mRedundancy = UBYTEToBool(record.GetDataBufferUBYTE(2));
    mDriver.SetEnableRedundant(mStore->mRedundancy);
    InformByte(kRedundancyMethod, BoolToUBYTE(mStore->mRedundancy));
    StoreInputRoutingMode(record.GetDataBufferUBYTE(3));
    InformByte(kInputRoutingMethod, UBYTE(mStore->mInputRoutingMode));
}

void cVelaOptionCardStatus::WriteRecord()
{
    mMessage.SetLength(RecordLength());
    mMessage.SetDataBufferUBYTE(RecordVersion(), 0);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mStore->mDefaultRXPort), 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mStore->mRedundancy), 2);
    mMessage.SetDataBufferUBYTE(mStore->mInputRoutingMode != 0 ? 1 : 0, 3);
}

bool cVelaOptionCardStatus::ParameterMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kDefaultRXPortMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return true;
        mStore->mDefaultRXPort = UBYTEToBool(message.GetDataBufferUBYTE(0));
        MarkChanged();
        mDriver.SetDefaultRXPort(mStore->mDefaultRXPort);
        InformOtherObjects(message);
        return true;
    case kCardStatusMethod:
        InformOtherObjects(message);
        return true;
    case kMACMethod: {
        if (!CheckParameterPayloadLength(*this, message, 6))
            return true;
        sVelaMAC mac;
        message.GetDataBufferBytes(mac.mBytes.data(), 6, 0);
        mDriver.SetMAC(mac);
        InformOtherObjects(message);
        return true;
    }
    case kRedundancyMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return true;
        mStore->mRedundancy = UBYTEToBool(message.GetDataBufferUBYTE(0));
        MarkChanged();
        mDriver.SetEnableRedundant(mStore->mRedundancy);
        InformOtherObjects(message);
        return true;
    case kInputRoutingMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return true;
        if (StoreInputRoutingMode(message.GetDataBufferUBYTE(0))) {
            MarkChanged();
            InformOtherObjects(message);
            return true;
        }
        // The links are told the mode kept, not the one refused, the sender included: passed on
        // as received, the refused mode would show on every form as if the card ran it.
        message.SetDataBufferUBYTE(UBYTE(mStore->mInputRoutingMode), 0);
        message.mConnectionId = INVALID_CONNECTION_ID;
        InformOtherObjects(message);
        return true;
    default:
        return false;
    }
}

void cVelaOptionCardStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    switch (sourceMethod) {
    case kDefaultRXPortMethod:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mStore->mDefaultRXPort), 0);
        break;
    case kMACMethod:
        mMessage.SetLength(6);
        mMessage.SetDataBufferBytes(mDriver.GetMAC().mBytes.data(), 6, 0);
        break;
    case kRedundancyMethod:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mStore->mRedundancy), 0);
        break;
    case kInputRoutingMethod:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(mStore->mInputRoutingMode), 0);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "No matching method at this level.");
        return;
    }
    SyscallSendMessage(mMessage);
}
