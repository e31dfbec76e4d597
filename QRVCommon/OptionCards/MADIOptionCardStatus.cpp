#include "QRVCommon/OptionCards/MADIOptionCardStatus.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/OptionCards/MADIOptionCardDriver.h"

cMADIOptionCardStatus::cMADIOptionCardStatus(const char* name, cNonVolatileStorageManager& storage,
                                             cMADIOptionCardDriver& driver)
    : cOptionCardStoreObject(name, kNumberOfParameters, false)
    , mDriver(driver)
{
    mStore = reinterpret_cast<sStore*>(storage.AllocateBBSRAM(sizeof(sStore)));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(&mStore->mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, name)) {
        mStore->mSyncSource = 0;
        mStore->mRedundancy = true;
        mStore->mAuxBNCMode = cMADIOptionCardDriver::kDefaultAuxBNCMode;
        mStore->mInputRouting = 0;
        mStore->mRxConfig[0] = sMADIRxConfig();
        mStore->mRxConfig[1] = sMADIRxConfig();
        mStore->mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    mStore->mAuxBNCMode = StoredAuxBNCMode(mStore->mAuxBNCMode);
    mDriver.SetSyncSource(mStore->mSyncSource);
    mDriver.SetEnableRedundant(mStore->mRedundancy);
    mDriver.SetAuxBNCMode(mStore->mAuxBNCMode);
    mDriver.SetInputRoutingByte(mStore->mInputRouting);
    mDriver.SetMADIRxConfig(mStore->mRxConfig[0], 0);
    mDriver.SetMADIRxConfig(mStore->mRxConfig[1], 1);
}

cMADIOptionCardStatus::~cMADIOptionCardStatus()
{
    Unregister();
}

void cMADIOptionCardStatus::ReadRxConfigs(const cKVNetMessage& message, int offset)
{
    for (int link = 0; link < 2; ++link) {
        sMADIRxConfig& config = mStore->mRxConfig[link];
        for (int flag = 0; flag < 4; ++flag)
            config.mFlags[flag] = UBYTEToBool(message.GetDataBufferUBYTE(offset + 5 * link + flag));
        config.mValue = message.GetDataBufferUBYTE(offset + 5 * link + 4);
        mDriver.SetMADIRxConfig(config, UBYTE(link));
    }
}

void cMADIOptionCardStatus::WriteRxConfigs(cKVNetMessage& message, int offset) const
{
    for (int link = 0; link < 2; ++link) {
        const sMADIRxConfig& config = mStore->mRxConfig[link];
        for (int flag = 0; flag < 4; ++flag)
            message.SetDataBufferUBYTE(BoolToUBYTE(config.mFlags[flag]), offset + 5 * link + flag);
        message.SetDataBufferUBYTE(config.mValue, offset + 5 * link + 4);
    }
}

void cMADIOptionCardStatus::InformByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

// Every field is told to the links, changed or not.
void cMADIOptionCardStatus::ApplyRecord(const cKVNetMessage& record)
{
    const UBYTE version = record.GetDataBufferUBYTE(0);
    mStore->mSyncSource = record.GetDataBufferUBYTE(1);
    mDriver.SetSyncSource(mStore->mSyncSource);
    InformByte(kSyncSourceMethod, UBYTE(mStore->mSyncSource));
    mStore->mRedundancy = UBYTEToBool(record.GetDataBufferUBYTE(2));
    mDriver.SetEnableRedundant(mStore->mRedundancy);
    InformByte(kRedundancyMethod, BoolToUBYTE(mStore->mRedundancy));
    mStore->mAuxBNCMode = StoredAuxBNCMode(record.GetDataBufferUBYTE(3));
    mDriver.SetAuxBNCMode(mStore->mAuxBNCMode);
    InformByte(kAuxBNCModeMethod, UBYTE(mStore->mAuxBNCMode));
    InformByte(kRecallMarkMethod, 0);
    // The first records kept a byte before the routing.
    mStore->mInputRouting = record.GetDataBufferUBYTE(version == 1 ? 5 : 4);
    mDriver.SetInputRoutingByte(mStore->mInputRouting);
    InformByte(kInputRoutingMethod, mStore->mInputRouting);
    if (version == 1)
        return;
    ReadRxConfigs(record, 5);
    PrepareOwnParameterMessage(kRxConfigMethod, kRxConfigLength);
    WriteRxConfigs(mMessage, 0);
    InformOtherObjects(mMessage);
}

void cMADIOptionCardStatus::WriteRecord()
{
    mMessage.SetLength(RecordLength());
    mMessage.SetDataBufferUBYTE(RecordVersion(), 0);
    mMessage.SetDataBufferUBYTE(UBYTE(mStore->mSyncSource), 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mStore->mRedundancy), 2);
    mMessage.SetDataBufferUBYTE(UBYTE(mStore->mAuxBNCMode), 3);
    mMessage.SetDataBufferUBYTE(mStore->mInputRouting, 4);
    WriteRxConfigs(mMessage, 5);
}

bool cMADIOptionCardStatus::ParameterMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kLinkStatusMethod:
        InformOtherObjects(message);
        return true;
    case kSyncSourceMethod:
    case kRedundancyMethod:
    case kAuxBNCModeMethod:
    case kInputRoutingMethod: {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return true;
        const UBYTE value = message.GetDataBufferUBYTE(0);
        if (message.mMethod == kSyncSourceMethod) {
            mStore->mSyncSource = value;
            mDriver.SetSyncSource(value);
        } else if (message.mMethod == kRedundancyMethod) {
            mStore->mRedundancy = UBYTEToBool(value);
            mDriver.SetEnableRedundant(mStore->mRedundancy);
        } else if (message.mMethod == kAuxBNCModeMethod) {
            mStore->mAuxBNCMode = StoredAuxBNCMode(value);
            mDriver.SetAuxBNCMode(mStore->mAuxBNCMode);
            message.SetDataBufferUBYTE(UBYTE(mStore->mAuxBNCMode), 0);
        } else {
            mStore->mInputRouting = value;
            mDriver.SetInputRoutingByte(value);
        }
        MarkChanged();
        InformOtherObjects(message);
        return true;
    }
    case kRxConfigMethod:
        if (!CheckParameterPayloadLength(*this, message, kRxConfigLength))
            return true;
        ReadRxConfigs(message, 0);
        MarkChanged();
        InformOtherObjects(message);
        return true;
    default:
        return false;
    }
}

void cMADIOptionCardStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    UBYTE value = 0;
    switch (sourceMethod) {
    case kSyncSourceMethod:
        value = UBYTE(mStore->mSyncSource);
        break;
    case kRedundancyMethod:
        value = BoolToUBYTE(mStore->mRedundancy);
        break;
    case kAuxBNCModeMethod:
        value = UBYTE(mStore->mAuxBNCMode);
        break;
    case kInputRoutingMethod:
        value = mStore->mInputRouting;
        break;
    case kRxConfigMethod:
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(kRxConfigLength);
        WriteRxConfigs(mMessage, 0);
        SyscallSendMessage(mMessage);
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mMessage);
}
