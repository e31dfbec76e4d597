#include "QRVCommon/OptionCards/PortBPlusLinx.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/OptionCards/PortBPlusLinxNetObject.h"

#include <cstdio>

namespace {

constexpr const char* kLinxTxError = "Error Tx File ";

} // namespace

cPortBPlusLinx::cPortBPlusLinx(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress)
    : cMacCardDriverBase(manager, cardAddress)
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
    case 3:
        WriteMacEEPROMTransfer(MAC_EEPROM_READ, mMac, kLinxTxError);
        return true;
    case 9:
        WriteMacEEPROMTransfer(MAC_EEPROM_WRITE_ENABLE, mMac, kLinxTxError);
        return true;
    case 10:
        WriteMacEEPROMTransfer(MAC_EEPROM_WRITE, mMac, kLinxTxError);
        return true;
    case 11:
        WriteMacEEPROMTransfer(MAC_EEPROM_WRITE_DISABLE, mMac, kLinxTxError);
        return true;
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
    case 3:
        // A short reply leaves the address as it was.
        ReadMacEEPROMAddress(mMac, "PortBPlus Linx MAC address not set");
        mStep = 4;
        return;
    case 6:
        mStep = kRestingStep;
        return;
    case 9:
    case 10:
        WaitForMacEEPROM();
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

// The resting driver starts the store at once.
void cPortBPlusLinx::StoreMacAddress(const sCardMacAddress& address)
{
    MarkMacForStore(address);
    USBStart();
}
