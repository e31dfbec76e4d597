#include "QRVCommon/OptionCards/MADIOptionCardDriver.h"

#include "QRVCommon/OptionCards/MADIOptionCardStatus.h"

#include <cstdio>

cMADIOptionCardDriver::cMADIOptionCardDriver(cUSBManager& manager, UBYTE usbAddress)
    : cOptionCardDriverBase(manager, usbAddress)
{
    AddDriver(kCardDriverOrder, 0);
}

cMADIOptionCardDriver::~cMADIOptionCardDriver()
{
    mStatusObject.reset();
    RemoveDriver();
}

void cMADIOptionCardDriver::UpdateConfigByte()
{
    mConfigByte = UBYTE((mSyncSource & 0x03) | (mRedundant ? 0x04 : 0) | (mAuxBNCMode & 0x03) << 3);
    mTransferPending = true;
}

void cMADIOptionCardDriver::SetSyncSource(eMADISyncSource source)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mSyncSource = source;
    UpdateConfigByte();
}

void cMADIOptionCardDriver::SetEnableRedundant(bool enable)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mRedundant = enable;
    UpdateConfigByte();
}

void cMADIOptionCardDriver::SetAuxBNCMode(eMADIAuxBNCMode mode)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mAuxBNCMode = mode;
    UpdateConfigByte();
}

void cMADIOptionCardDriver::SetInputRoutingByte(UBYTE routing)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mInputRouting = routing;
    mTransferPending = true;
}

void cMADIOptionCardDriver::SetMADIRxConfig(const sMADIRxConfig& config, UBYTE link)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mRxConfig[link == 0 ? 0 : 1] = config;
    mTransferPending = true;
}

sMADIStatus cMADIOptionCardDriver::GetMADIStatus(UBYTE link)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (link == 0) {
        mTransferPending = true;
        return mStatus[0];
    }
    return mStatus[1];
}

UBYTE cMADIOptionCardDriver::GetConfigByte() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mConfigByte;
}

UBYTE cMADIOptionCardDriver::GetInputRoutingByte() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mInputRouting;
}

bool cMADIOptionCardDriver::IsTransferPending() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mTransferPending;
}

UBYTE cMADIOptionCardDriver::GetEncodedRxConfig(UBYTE link) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mEncodedRxConfig[link == 0 ? 0 : 1];
}

// The card transfer itself is the hardware's; the driver keeps what it would carry.
bool cMADIOptionCardDriver::USBSetup()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mTransferPending)
        return false;
    mTransferPending = false;
    for (int link = 0; link < 2; ++link)
        mEncodedRxConfig[link] = MADICommon::MADIRxConfigToUBYTE(mRxConfig[link]);
    return true;
}

void cMADIOptionCardDriver::USBReturn()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    for (auto& status : mStatus)
        status = MADICommon::ULONGToMADIStatus(0);
}

void cMADIOptionCardDriver::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex)
{
    if (mStatusObject)
        return;
    char name[64];
    std::snprintf(name, sizeof(name), kStatusNameFormat, PortNumber(portIndex));
    mStatusObject = std::make_unique<cMADIOptionCardStatus>(name, storage, *this);
}

cNetObject* cMADIOptionCardDriver::GetNetObject()
{
    return mStatusObject.get();
}

void cMADIOptionCardDriver::SetRecallFilter(bool safe)
{
    if (mStatusObject)
        mStatusObject->SetRecallFilter(safe);
}
