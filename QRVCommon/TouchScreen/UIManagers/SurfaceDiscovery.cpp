#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

#include <atomic>

QMutex cSurfaceDiscovery::mSingletonMutex;

namespace {
std::atomic<cSurfaceDiscovery*> sSurfaceDiscovery{nullptr};
}

cSurfaceDiscovery* cSurfaceDiscovery::Instance()
{
    if (cSurfaceDiscovery* instance = sSurfaceDiscovery.load())
        return instance;
    QMutexLocker locker(&mSingletonMutex);
    if (sSurfaceDiscovery.load() == nullptr)
        sSurfaceDiscovery.store(new cSurfaceDiscovery);
    return sSurfaceDiscovery.load();
}

void cSurfaceDiscovery::DeleteInstance()
{
    cSurfaceDiscovery* instance = nullptr;
    {
        QMutexLocker locker(&mSingletonMutex);
        instance = sSurfaceDiscovery.exchange(nullptr);
    }
    delete instance;
}

cSurfaceDiscovery::~cSurfaceDiscovery()
{
    if (mDiscoveryObject == nullptr)
        return;
    cMessagesPollLocker locker;
    delete mDiscoveryObject;
    mDiscoveryObject = nullptr;
}

void cSurfaceDiscovery::Connect(const char* hostName, cApplicationSurfaceInterface* application)
{
    cMessagesPollLocker locker;
    delete mDiscoveryObject;
    mDiscoveryObject = new cSurfaceDiscoveryObject(kObjectName, hostName, application,
                                                   cSurfaceDiscoveryObject::DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES);
}

#include "moc_SurfaceDiscovery.cpp"
