#include "QRVCommon/Surface/Discovery/Discovery.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace {

QMutex gDiscoveryMutex;
std::atomic<cDiscovery*> gDiscovery{nullptr};

} // namespace

cDiscovery* cDiscovery::Instance()
{
    cDiscovery* discovery = gDiscovery.load();
    if (discovery != nullptr)
        return discovery;
    QMutexLocker locker(&gDiscoveryMutex);
    if (gDiscovery.load() == nullptr)
        gDiscovery.store(new cDiscovery);
    return gDiscovery.load();
}

void cDiscovery::DeleteInstance()
{
    cDiscovery* discovery = nullptr;
    {
        QMutexLocker locker(&gDiscoveryMutex);
        discovery = gDiscovery.exchange(nullptr);
    }
    delete discovery;
}

cDiscovery::~cDiscovery()
{
    cMessagesPollLocker locker;
    delete mDiscoveryObject;
    mDiscoveryObject = nullptr;
}

void cDiscovery::Connect(const char* hostName, cApplicationStageboxInterface* application, bool wantChannelSelector)
{
    cMessagesPollLocker locker;
    delete mDiscoveryObject;
    mDiscoveryObject = nullptr;
    mDiscoveryObject = new cStageBoxDiscoveryObject(
        hostName, application, wantChannelSelector,
        cStageBoxDiscoveryObjectBase::DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES);
}

#include "moc_Discovery.cpp"
