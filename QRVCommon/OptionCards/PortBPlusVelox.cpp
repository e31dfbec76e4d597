#include "QRVCommon/OptionCards/PortBPlusVelox.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/OptionCards/PortBVeloxMACAddressNetObject.h"

#include <cstdio>

namespace {

constexpr const char* kVeloxCardNVMError = "Error Tx File ";

} // namespace

cPortBPlusVelox::cPortBPlusVelox(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress,
                                 UBYTE portIndex, const char* statusName)
    : cMacCardDriverBase(manager, cardAddress)
    , cVeloxBase(statusName, 1)
    , mSlotControlAddress(slotControlAddress)
    , mPortIndex(portIndex)
{
    AddDriver(kCardDriverOrder, kPeriod);
    USBStart();
}

cPortBPlusVelox::~cPortBPlusVelox()
{
    mMacObject.reset();
    RemoveDriver();
}

void cPortBPlusVelox::WriteSlotControl(UBYTE value)
{
    const UBYTE payload[1] = {value};
    WriteBusFrame(mSlotControlAddress, kSlotControlRegister, payload, 1);
}

bool cPortBPlusVelox::USBSetup()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    switch (mStep) {
    case 0:
        WriteSlotControl(0x3F);
        return true;
    case 2:
    case 11:
        WriteSlotControl(0x7F);
        return true;
    case 3:
        WriteMacEEPROMTransfer(MAC_EEPROM_READ, mMac, "Error Tx File");
        return true;
    case 4:
    case 10:
        WriteSlotControl(0x3F);
        return true;
    case 5:
        WriteSlotControl(0xBF);
        return true;
    case 6:
        SetEthernetHeaders();
        return true;
    case 7:
        SetTX_PAD_0(UBYTE(mPortIndex + 1));
        return true;
    case kFirstPollStep:
        if (!IsKicked())
            return false;
        SetKick(false);
        GetRxRegistersTx();
        return true;
    case kSecondPollStep:
        ReadClkCtrlTx();
        GetMiscRegistersTx();
        return true;
    case 12:
        WriteMacEEPROMTransfer(MAC_EEPROM_WRITE_ENABLE, mMac, kVeloxCardNVMError);
        return true;
    case 13:
        WriteMacEEPROMTransfer(MAC_EEPROM_WRITE, mMac, kVeloxCardNVMError);
        return true;
    case 14:
        WriteMacEEPROMTransfer(MAC_EEPROM_WRITE_DISABLE, mMac, kVeloxCardNVMError);
        return true;
    case 15:
        SetTxFormat(eVeloxTxFormat(mRequestedTxFormat));
        return true;
    default:
        return false;
    }
}

void cPortBPlusVelox::USBReturn()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    switch (mStep) {
    case 0:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
        ++mStep;
        return;
    case 3:
        ReadMacEEPROMAddress(mMac, "Vela MAC address not set");
        mStep = 4;
        return;
    case kFirstPollStep:
        GetRxRegistersRx();
        mStep = kSecondPollStep;
        return;
    case kSecondPollStep:
        ReadClkCtrlRx();
        GetMiscRegistersRx();
        if (mMacStorePending) {
            mMacStorePending = false;
            mStep = 10;
        } else if (mTxFormatChangePending) {
            mTxFormatChangePending = false;
            mStep = 15;
        } else {
            mStep = kFirstPollStep;
        }
        return;
    case 12:
    case 13:
        WaitForMacEEPROM();
        ++mStep;
        return;
    case 14:
        mStep = 3;
        return;
    case 15:
        if (!mTxFormatChangePending)
            mCurrentTxFormat = mRequestedTxFormat;
        mStep = kSecondPollStep;
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled state, mSetupState = %d", int(mStep));
        return;
    }
}

void cPortBPlusVelox::CreateNetObjects(cNonVolatileStorageManager&, UBYTE portIndex)
{
    if (mMacObject)
        return;
    char name[80];
    std::snprintf(name, sizeof(name), cPortBVeloxMACAddressNetObject::kNameFormat, PortNumber(portIndex));
    mMacObject = std::make_unique<cPortBVeloxMACAddressNetObject>(name, *this);
}

cNetObject* cPortBPlusVelox::GetNetObject()
{
    return mMacObject.get();
}

bool cPortBPlusVelox::IsExternalSPITransactionAllowed()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return (mStep == kFirstPollStep || mStep == kSecondPollStep) && !mMacStorePending && mCurrentTxFormat == 2;
}

void cPortBPlusVelox::ReceivedTxFormatChanged(eVeloxTxFormat format)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mRequestedTxFormat = format;
    mTxFormatChangePending = true;
}

eVeloxTxFormat cPortBPlusVelox::GetCurrentTxFormat() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return eVeloxTxFormat(mCurrentTxFormat);
}

eVeloxTxFormat cPortBPlusVelox::GetRequestedTxFormat() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return eVeloxTxFormat(mRequestedTxFormat);
}

bool cPortBPlusVelox::IsTxFormatChangePending() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mTxFormatChangePending;
}

