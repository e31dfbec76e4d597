#pragma once

class cNonVolatileStorageManager;

// The rack-wide choice of metering sources. The editor keeps no choice of its own yet.
class cMeteringSourcesGlobal
{
public:
    explicit cMeteringSourcesGlobal(cNonVolatileStorageManager& storage);
    ~cMeteringSourcesGlobal();

    cMeteringSourcesGlobal(const cMeteringSourcesGlobal&) = delete;
    cMeteringSourcesGlobal& operator=(const cMeteringSourcesGlobal&) = delete;

    cNonVolatileStorageManager& GetStorage() const { return mStorage; }

private:
    cNonVolatileStorageManager& mStorage;
};
