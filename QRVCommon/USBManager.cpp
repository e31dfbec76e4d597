#include "QRVCommon/USBManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBDriverBase.h"

void cUSBManager::USBSetPortPin(UBYTE pin, bool on)
{
    mPortPins[pin] = on;
}

void cUSBManager::SetHardwareOffline(bool offline)
{
    mHardwareOffline = offline;
    for (int place = 0; place < mNumberOfDrivers; ++place)
        mDrivers[place].mDriver->SetOffline(offline);
}

std::optional<bool> cUSBManager::GetPortPin(UBYTE pin) const
{
    const auto found = mPortPins.find(pin);
    if (found == mPortPins.end())
        return std::nullopt;
    return found->second;
}

void cUSBManager::AddDriver(cUSBDriverBase* driver, UBYTE orderKey, UBYTE kickPeriod)
{
    if (driver == nullptr) {
        DebugErrTrace(TRACE_HERE, "USB Manager - no driver to add");
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    for (int place = 0; place < mNumberOfDrivers; ++place) {
        if (mDrivers[place].mDriver == driver) {
            DebugErrTrace(TRACE_HERE, "USB Manager - driver added twice");
            return;
        }
    }
    if (mNumberOfDrivers >= kMaximumDrivers) {
        DebugErrTrace(TRACE_HERE, "%s - No room for USB Driver!", "USB Manager");
        return;
    }
    // After every driver with the same key, so drivers of one key keep their order of adding.
    int place = mNumberOfDrivers;
    while (place > 0 && mDrivers[place - 1].mOrderKey > orderKey) {
        mDrivers[place] = mDrivers[place - 1];
        --place;
    }
    mDrivers[place] = {driver, orderKey, kickPeriod, kickPeriod};
    ++mNumberOfDrivers;
}

void cUSBManager::RemoveDriver(cUSBDriverBase* driver)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    for (int place = 0; place < mNumberOfDrivers; ++place) {
        if (mDrivers[place].mDriver != driver)
            continue;
        for (int next = place + 1; next < mNumberOfDrivers; ++next)
            mDrivers[next - 1] = mDrivers[next];
        --mNumberOfDrivers;
        mDrivers[mNumberOfDrivers] = {};
        return;
    }
}

cUSBDriverBase* cUSBManager::GetDriver(int place) const
{
    return place >= 0 && place < mNumberOfDrivers ? mDrivers[place].mDriver : nullptr;
}

void cUSBManager::USBStart()
{
    if (!mDeviceOpen)
        return;
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    bool transferred = true;
    while (transferred) {
        transferred = false;
        for (int place = 0; place < mNumberOfDrivers; ++place) {
            cUSBDriverBase* driver = mDrivers[place].mDriver;
            if (mHardwareOffline && driver->IsOffline())
                continue;
            if (driver->USBSetup()) {
                driver->USBReturn();
                transferred = true;
                break;
            }
        }
    }
}

void cUSBManager::KickerTick()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        for (int place = 0; place < mNumberOfDrivers; ++place) {
            sDriverSlot& slot = mDrivers[place];
            if (slot.mKickCounter > 0)
                --slot.mKickCounter;
            if (slot.mKickCounter == 0) {
                slot.mDriver->SetKick(true);
                slot.mKickCounter = slot.mKickPeriod;
            }
        }
    }
    USBStart();
}
