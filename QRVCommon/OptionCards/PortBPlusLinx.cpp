#include "QRVCommon/OptionCards/PortBPlusLinx.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/OptionCards/PortBPlusLinxNetObject.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr const char* kLinxTxError = "Error Tx File ";
// The EEPROM needs this long after a write enable and after a write.
constexpr std::chrono::milliseconds kLinxEEPROMWriteTime(10);

} // namespace

cPortBPlusLinx::cPortBPlusLinx(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress)
    : cOptionCardDriverBase(manager, cardAddress)
    , mSlotControlAddress(slotControlAddress)
{
    AddDriver(kCardDriverOrder, 0);
    USBStart();
}

cPortBPlusLinx::~cPortBPlusLinx()
{
    mNetObject.reset();
    RemoveDriver();
}

void cPortBPlusLinx::StartCard()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        if (mStep != 1)
            return;
        mStep = 2;
    }
    USBStart();
}

bool cPortBPlusLinx::USBSetup()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    switch (mStep) {
    case 0:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        return true;
    case 3: {
        const UBYTE payload[9] = {0x03};
        WriteBusFrame(GetUSBAddress(), kReadBackTransfer, payload, int(sizeof(payload)), kLinxTxError);
        return true;
    }
    case 9: {
        const UBYTE payload[1] = {0x06};
        WriteBusFrame(GetUSBAddress(), kWriteOnlyTransfer, payload, 1, kLinxTxError);
        return true;
    }
    case 10: {
        UBYTE payload[9] = {0x02, 0x00, 0x00};
        for (size_t n = 0; n < 6; ++n)
            payload[3 + n] = mMac.mCardBytes[n];
        WriteBusFrame(GetUSBAddress(), kWriteOnlyTransfer, payload, int(sizeof(payload)), kLinxTxError);
        return true;
    }
    case 11: {
        const UBYTE payload[1] = {0x04};
        WriteBusFrame(GetUSBAddress(), kWriteOnlyTransfer, payload, 1, kLinxTxError);
        return true;
    }
    case kRestingStep:
        if (mMacStorePending) {
            mMacStorePending = false;
            mStep = 7;
            return true;
        }
        mRedundancyChanged = false;
        return false;
    default:
        return false;
    }
}

void cPortBPlusLinx::USBReturn()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    switch (mStep) {
    case 0:
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
        ++mStep;
        return;
    case 3: {
        UBYTE reply[9] = {};
        // A short reply leaves the address as it was.
        if (ReadReply(reply, int(sizeof(reply)))) {
            for (size_t n = 0; n < 6; ++n)
                mMac.mCardBytes[n] = reply[3 + n];
            if (mMac.mCardBytes[3] == 0xFF && mMac.mCardBytes[4] == 0xFF && mMac.mCardBytes[5] == 0xFF)
                DebugErrTrace(TRACE_HERE, "PortBPlus Linx MAC address not set");
        }
        mStep = 4;
        return;
    }
    case 6:
        mStep = kRestingStep;
        return;
    case 9:
    case 10:
        std::this_thread::sleep_for(kLinxEEPROMWriteTime);
        ++mStep;
        return;
    case 11:
        mStep = 3;
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled state, mSetupState = %d", int(mStep));
        return;
    }
}

void cPortBPlusLinx::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex)
{
    if (mNetObject)
        return;
    char name[64];
    std::snprintf(name, sizeof(name), cPortBPlusLinxNetObject::kNameFormat, PortNumber(portIndex));
    mNetObject = std::make_unique<cPortBPlusLinxNetObject>(name, storage, *this);
}

cNetObject* cPortBPlusLinx::GetNetObject()
{
    return mNetObject.get();
}

void cPortBPlusLinx::SetRecallFilter(bool safe)
{
    if (mNetObject)
        mNetObject->SetRecallFilter(safe);
}

bool cPortBPlusLinx::IsExternalSPITransactionAllowed()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mStep == kRestingStep && !mMacStorePending;
}

void cPortBPlusLinx::SetEnableRedundant(bool enable)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mRedundant = enable;
    mRedundancyChanged = true;
}

bool cPortBPlusLinx::GetEnableRedundant() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mRedundant;
}

bool cPortBPlusLinx::IsRedundancyChanged() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mRedundancyChanged;
}

void cPortBPlusLinx::StoreMacAddress(const sCardMacAddress& address)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        mMac = address;
        mMacStorePending = true;
    }
    USBStart();
}

sCardMacAddress cPortBPlusLinx::GetMacAddress() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mMac;
}

bool cPortBPlusLinx::IsMacStorePending() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mMacStorePending;
}

UBYTE cPortBPlusLinx::GetSetupStep() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mStep;
}
