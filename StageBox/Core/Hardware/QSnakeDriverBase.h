#pragma once

#include "KVNet/Core/NetObject.h"

#include <memory>

class cQSnakeDeviceManager;
class cUSBManager;

// The net object of an expander link; scene recall skips the link's settings while its recall
// flag is set.
class cQSnakeNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;

    explicit cQSnakeNetObject(const char* name);
    ~cQSnakeNetObject() override;

    bool mRecallFilter = false;
};

// One expander link (the rack's own or an option card's): its net object, the device manager
// that tracks the devices on it, and the I/O drivers built on it. The drivers are built after the
// link, which is then told it is initialised; no device answers in the editor.
class cQSnakeDriverBase
{
public:
    cQSnakeDriverBase(cUSBManager& usbManager, const char* name);
    virtual ~cQSnakeDriverBase();

    cQSnakeDriverBase(const cQSnakeDriverBase&) = delete;
    cQSnakeDriverBase& operator=(const cQSnakeDriverBase&) = delete;

    void SetDeviceManager(cQSnakeDeviceManager* deviceManager) { mDeviceManager = deviceManager; }
    cQSnakeDeviceManager* GetDeviceManager() const { return mDeviceManager; }
    cQSnakeNetObject& GetNetObject() const { return *mNetObject; }
    cUSBManager& GetUSBManager() const { return mUSBManager; }

    void Initialised() { mInitialised = true; }
    bool IsInitialised() const { return mInitialised; }

private:
    cUSBManager& mUSBManager;
    std::unique_ptr<cQSnakeNetObject> mNetObject;
    cQSnakeDeviceManager* mDeviceManager = nullptr;
    bool mInitialised = false;
};
