#include "QRVCommon/USBManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBDriverBase.h"

cUSBManager::cUSBManager(const char* devicePath, const char*)
    : mDevicePath(devicePath != nullptr ? std::string(devicePath).substr(0, kMaximumDeviceNameLength) : "Dummy")
{
}

void cUSBManager::UpdateFirmware(std::FILE*)
{
}

void cUSBManager::SetDevice(cUSBDevice* device)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mDevice = device;
    if (device == nullptr)
        mVersionText = kNoDeviceVersion;
}

bool cUSBManager::WriteFrame(const UBYTE* bytes, int count)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (mDevice == nullptr)
        return false;
    if (!mDevice->Write(bytes, count)) {
        DebugErrTrace(TRACE_HERE, "%s - Error Tx File - %s", mDevicePath.c_str(), mDevice->ErrorText());
        return false;
    }
    return true;
}

bool cUSBManager::ReadAnswer(UBYTE* bytes, int count)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (mDevice == nullptr)
        return false;
    const int read = mDevice->Read(bytes, count);
    if (read != count) {
        // A short answer is not trusted: whatever it carried is dropped.
        DebugErrTrace(TRACE_HERE, "%s - Short answer, %d of %d bytes", mDevicePath.c_str(), read, count);
        return false;
    }
    return true;
}

bool cUSBManager::Flush()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (mDevice == nullptr)
        return false;
    if (!mDevice->Flush()) {
        DebugErrTrace(TRACE_HERE, "Flush failed, %s, %s", mDevicePath.c_str(), mDevice->ErrorText());
        return false;
    }
    return true;
}

void cUSBManager::USBSetPortPin(UBYTE pin, bool on)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mPortPins[pin] = on;
    if (mDevice == nullptr)
        return;
    const UBYTE frame[] = {0x00, 0x05, 0x0B, pin, UBYTE(on ? 1 : 0)};
    if (WriteFrame(frame, int(sizeof(frame))))
        Flush();
}

bool cUSBManager::USBGetPortPin(UBYTE) const
{
    return IsDeviceOpen();
}

void cUSBManager::SetHardwareOffline(bool offline)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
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
        DebugErrTrace(TRACE_HERE, "%s - no driver to add", mDevicePath.c_str());
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    for (int place = 0; place < mNumberOfDrivers; ++place) {
        if (mDrivers[place].mDriver == driver) {
            DebugErrTrace(TRACE_HERE, "%s - driver added twice", mDevicePath.c_str());
            return;
        }
    }
    if (mNumberOfDrivers >= kMaximumDrivers) {
        DebugErrTrace(TRACE_HERE, "%s - No room for USB Driver!", mDevicePath.c_str());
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
    DebugErrTrace(TRACE_HERE, "%s - USB Driver not in list!", mDevicePath.c_str());
}

cUSBDriverBase* cUSBManager::GetDriver(int place) const
{
    return place >= 0 && place < mNumberOfDrivers ? mDrivers[place].mDriver : nullptr;
}

void cUSBManager::USBStart()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (mDevice == nullptr)
        return;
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
            if (slot.mKickPeriod == 0)
                continue;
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
