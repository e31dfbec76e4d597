#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>

class cUSBDriverBase;

// The device file of a unit's USB bridge. The editor opens none; a real unit, a test or a fuzz
// target hands the manager one, and every frame and answer passes through it.
class cUSBDevice
{
public:
    virtual ~cUSBDevice() = default;
    // Writes one whole frame; false when the device refused it.
    virtual bool Write(const UBYTE* bytes, int count) = 0;
    // Reads up to count answer bytes; the number read, or -1 on a failure.
    virtual int Read(UBYTE* bytes, int count) = 0;
    virtual bool Flush() = 0;
    // The text of the last failure, for the traces.
    virtual const char* ErrorText() const { return ""; }
};

// The USB transport of one unit. It keeps up to 64 drivers sorted by their order key and, while
// a device is open, walks them in that order. Without a device no walk runs and no frame is
// written; the drivers' own idle paths stand in for the hardware.
class cUSBManager
{
public:
    static constexpr int kMaximumDrivers = 64;
    static constexpr size_t kMaximumDeviceNameLength = 255;
    static constexpr const char* kNoDeviceVersion = "No Device";

    // Named after its device file, at most 255 characters, or "Dummy" without one. The firmware
    // version text the unit passes is not kept: nothing reads it.
    explicit cUSBManager(const char* devicePath = nullptr, const char* versionText = nullptr);
    cUSBManager(const cUSBManager&) = delete;
    cUSBManager& operator=(const cUSBManager&) = delete;

    // The device every frame goes to from now on, null for none; not owned.
    void SetDevice(cUSBDevice* device);
    cUSBDevice* GetDevice() const { return mDevice; }
    bool IsDeviceOpen() const { return mDevice != nullptr; }

    // Writes one frame under the mutex; false, traced, when there is no device or the write
    // failed.
    bool WriteFrame(const UBYTE* bytes, int count);
    // Reads exactly count answer bytes; false, traced, when the device gave fewer.
    bool ReadAnswer(UBYTE* bytes, int count);
    bool Flush();

    // Writes the pin frame; without a device only the level is kept.
    void USBSetPortPin(UBYTE pin, bool on);
    // Whether a device is open; the pin itself is not read back.
    bool USBGetPortPin(UBYTE pin) const;
    // Scene preview puts the hardware offline; every driver is told.
    void SetHardwareOffline(bool offline);

    bool IsHardwareOffline() const { return mHardwareOffline; }
    // The last level set on the pin, none when it was never set.
    std::optional<bool> GetPortPin(UBYTE pin) const;

    // Set by a device that reports a failure at start; the unit root reads it after building
    // its identity.
    bool GetDeviceFailure() const { return mDeviceFailure; }
    void SetDeviceFailure(bool failure) { mDeviceFailure = failure; }
    const std::string& GetVersionText() const { return mVersionText; }
    void SetVersionText(const char* text) { mVersionText = text != nullptr ? text : ""; }
    const std::string& GetDevicePath() const { return mDevicePath; }

    // Beyond 64 drivers, or for a driver already registered, nothing is added (traced).
    void AddDriver(cUSBDriverBase* driver, UBYTE orderKey, UBYTE kickPeriod);
    void RemoveDriver(cUSBDriverBase* driver);
    // Walks the drivers while the device is open; without a device it does nothing.
    void USBStart();
    // Counts the kick period of every driver that has one down, flags the expired ones, then
    // starts a walk.
    void KickerTick();

    // Nothing in the program calls it: the device's firmware is not updated from here, so the
    // stream is left unread; it stays for callers of the transport's interface.
    void UpdateFirmware(std::FILE* stream);

    int GetNumberOfDrivers() const { return mNumberOfDrivers; }
    // The driver in that place of the order, null beyond the last.
    cUSBDriverBase* GetDriver(int place) const;
    std::recursive_mutex& GetMutex() { return mMutex; }

private:
    struct sDriverSlot
    {
        cUSBDriverBase* mDriver;
        UBYTE mOrderKey;
        UBYTE mKickPeriod;
        UBYTE mKickCounter;
    };

    std::string mDevicePath;
    std::string mVersionText = kNoDeviceVersion;
    cUSBDevice* mDevice = nullptr;
    bool mHardwareOffline = false;
    bool mDeviceFailure = false;
    std::map<UBYTE, bool> mPortPins;
    std::recursive_mutex mMutex;
    sDriverSlot mDrivers[kMaximumDrivers] = {};
    int mNumberOfDrivers = 0;
};
