#pragma once

class cExternalDeviceManager;

// Talks to the external devices of a manager; it must go before the manager does.
class cExternalDeviceController
{
public:
    explicit cExternalDeviceController(cExternalDeviceManager& manager);
    ~cExternalDeviceController();

    cExternalDeviceController(const cExternalDeviceController&) = delete;
    cExternalDeviceController& operator=(const cExternalDeviceController&) = delete;

    cExternalDeviceManager& GetManager() const { return mManager; }

private:
    cExternalDeviceManager& mManager;
};
