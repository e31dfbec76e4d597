#pragma once

class cNonVolatileStorageManager;

// Keeps the rack's external wireless devices. None is discovered in the editor.
class cExternalDeviceManager
{
public:
    explicit cExternalDeviceManager(cNonVolatileStorageManager& storage);
    ~cExternalDeviceManager();

    cExternalDeviceManager(const cExternalDeviceManager&) = delete;
    cExternalDeviceManager& operator=(const cExternalDeviceManager&) = delete;

    cNonVolatileStorageManager& GetStorage() const { return mStorage; }

private:
    cNonVolatileStorageManager& mStorage;
};
