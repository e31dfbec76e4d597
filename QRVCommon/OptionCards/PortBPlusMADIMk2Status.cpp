#include "QRVCommon/OptionCards/PortBPlusMADIMk2Status.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/OptionCards/PortBPlusMADIMk2Driver.h"

// Not scanned: the card's reports and the form's sets arrive as messages, a tick has nothing to do.
cPortBPlusMADIMk2Status::cPortBPlusMADIMk2Status(const char* name, cNonVolatileStorageManager& storage,
                                                 cPortBPlusMADIMk2Driver& driver)
    : cOptionCardStoreObject(name, kNumberOfParameters, false)
    , mDriver(driver)
{
    mStore = reinterpret_cast<sStore*>(storage.AllocateBBSRAM(sizeof(sStore)));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(&mStore->mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, name)) {
        mStore->mSyncSourceLink = 0;
        for (UBYTE& redundant : mStore->mRedundancy)
            redundant = 1;
        for (sMADIRxConfig& config : mStore->mRxConfig)
            config = sMADIRxConfig();
        const UBYTE inputs[4] = {0, 0, 2, 2};
        const UBYTE outputs[8] = {0, 0, 2, 2, 0, 0, 2, 2};
        for (int block = 0; block < 4; ++block)
            mStore->mInputRouting[block] = inputs[block];
        for (int link = 0; link < 8; ++link)
            mStore->mOutputRouting[link] = outputs[link];
        mStore->mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    mDriver.SetSyncSourceLinkNumber(mStore->mSyncSourceLink);
    for (UBYTE pair = 0; pair < 4; ++pair)
        mDriver.SetEnableRedundant(pair, mStore->mRedundancy[pair] != 0);
    for (UBYTE link = 0; link < 8; ++link)
        mDriver.SetMADIRxConfig(link, mStore->mRxConfig[link]);
    mDriver.SetInputRouting(mStore->mInputRouting, true);
    mDriver.SetOutputRouting(mStore->mOutputRouting, true);
    KeepDriversConfiguration();
}

cPortBPlusMADIMk2Status::~cPortBPlusMADIMk2Status()
{
    Unregister();
}

void cPortBPlusMADIMk2Status::KeepDriversConfiguration()
{
    mStore->mSyncSourceLink = mDriver.GetSyncSourceLinkNumber();
    for (UBYTE pair = 0; pair < 4; ++pair)
        mStore->mRedundancy[pair] = BoolToUBYTE(mDriver.GetEnableRedundant(pair));
    for (UBYTE link = 0; link < 8; ++link)
        mStore->mRxConfig[link] = mDriver.GetMADIRxConfig(link);
    const auto inputs = mDriver.GetInputRouting();
    for (int block = 0; block < 4; ++block)
        mStore->mInputRouting[block] = inputs[size_t(block)];
    const auto outputs = mDriver.GetOutputRouting();
    for (int link = 0; link < 8; ++link)
        mStore->mOutputRouting[link] = outputs[size_t(link)];
}

void cPortBPlusMADIMk2Status::ApplyConfiguration(const cKVNetMessage& message, int offset)
{
    for (UBYTE pair = 0; pair < 4; ++pair)
        mDriver.SetEnableRedundant(pair, UBYTEToBool(message.GetDataBufferUBYTE(offset + pair)));
    UBYTE inputs[4];
    for (int block = 0; block < 4; ++block)
        inputs[block] = message.GetDataBufferUBYTE(offset + 4 + block);
    UBYTE outputs[8];
    for (int link = 0; link < 8; ++link)
        outputs[link] = message.GetDataBufferUBYTE(offset + 8 + link);
    for (UBYTE link = 0; link < 8; ++link) {
        sMADIRxConfig config;
        for (int flag = 0; flag < 4; ++flag)
            config.mFlags[flag] = UBYTEToBool(message.GetDataBufferUBYTE(offset + 16 + 5 * link + flag));
        config.mValue = message.GetDataBufferUBYTE(offset + 16 + 5 * link + 4);
        mDriver.SetMADIRxConfig(link, config);
    }
    mDriver.SetInputRouting(inputs, true);
    mDriver.SetOutputRouting(outputs, true);
    KeepDriversConfiguration();
}

void cPortBPlusMADIMk2Status::PackConfiguration(cKVNetMessage& message, int offset) const
{
    for (int pair = 0; pair < 4; ++pair)
        message.SetDataBufferUBYTE(mStore->mRedundancy[pair] != 0 ? 1 : 0, offset + pair);
    for (int block = 0; block < 4; ++block)
        message.SetDataBufferUBYTE(mStore->mInputRouting[block], offset + 4 + block);
    for (int link = 0; link < 8; ++link)
        message.SetDataBufferUBYTE(mStore->mOutputRouting[link], offset + 8 + link);
    for (int link = 0; link < 8; ++link) {
        const sMADIRxConfig& config = mStore->mRxConfig[link];
        for (int flag = 0; flag < 4; ++flag)
            message.SetDataBufferUBYTE(BoolToUBYTE(config.mFlags[flag]), offset + 16 + 5 * link + flag);
        message.SetDataBufferUBYTE(config.mValue, offset + 16 + 5 * link + 4);
    }
    if (message.GetLength() - offset != kConfigurationLength)
        DebugErrTrace(TRACE_HERE, "Problem with message length");
}

void cPortBPlusMADIMk2Status::InformConfiguration()
{
    PrepareOwnParameterMessage(kConfigurationMethod, kConfigurationLength);
    PackConfiguration(mMessage, 0);
    InformOtherObjects(mMessage);
}

void cPortBPlusMADIMk2Status::ApplyRecord(const cKVNetMessage& record)
{
    // A longer record is read for its first 58 bytes; a shorter one never gets here, since its
    // fields would be read beyond its end.
    if (record.GetLength() != RecordLength())
        DebugErrTrace(TRACE_HERE, "Problem with message length");
    mDriver.SetSyncSourceLinkNumber(record.GetDataBufferUBYTE(1));
    mStore->mSyncSourceLink = mDriver.GetSyncSourceLinkNumber();
    PrepareOwnParameterMessage(kSyncSourceMethod, 1);
    mMessage.SetDataBufferUBYTE(mStore->mSyncSourceLink, 0);
    InformOtherObjects(mMessage);
    ApplyConfiguration(record, 2);
    InformConfiguration();
}

void cPortBPlusMADIMk2Status::WriteRecord()
{
    mMessage.SetLength(RecordLength());
    mMessage.SetDataBufferUBYTE(RecordVersion(), 0);
    mMessage.SetDataBufferUBYTE(mStore->mSyncSourceLink, 1);
    PackConfiguration(mMessage, 2);
}

// What goes on to the links is the configuration in force, which may differ from what was
// asked when the card could not take it.
bool cPortBPlusMADIMk2Status::ParameterMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kLinkStatusMethod:
        InformOtherObjects(message);
        return true;
    case kSyncSourceMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return true;
        mDriver.SetSyncSourceLinkNumber(message.GetDataBufferUBYTE(0));
        mStore->mSyncSourceLink = mDriver.GetSyncSourceLinkNumber();
        MarkChanged();
        message.SetDataBufferUBYTE(mStore->mSyncSourceLink, 0);
        InformOtherObjects(message);
        return true;
    case kConfigurationMethod:
        if (!CheckParameterPayloadLength(*this, message, kConfigurationLength))
            return true;
        ApplyConfiguration(message, 0);
        MarkChanged();
        PackConfiguration(message, 0);
        InformOtherObjects(message);
        return true;
    default:
        return false;
    }
}

void cPortBPlusMADIMk2Status::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (sourceMethod != kSyncSourceMethod && sourceMethod != kConfigurationMethod) {
        DebugErrTrace(TRACE_HERE, "No matching method at this level.");
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    if (sourceMethod == kSyncSourceMethod) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mStore->mSyncSourceLink, 0);
    } else {
        mMessage.SetLength(kConfigurationLength);
        PackConfiguration(mMessage, 0);
    }
    SyscallSendMessage(mMessage);
}
