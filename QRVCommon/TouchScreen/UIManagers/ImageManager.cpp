#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"

#include <QMutex>
#include <QMutexLocker>

std::atomic<cImageManager*> cImageManager::sInstance{nullptr};

namespace {
QMutex sInstanceMutex;
} // namespace

// The members are built in order: the fader images, then the textures, then the images below.
cImageManager::cImageManager()
{
    mRTALogo = QImage(QStringLiteral(":/Logos/RTALogo_32x235.png"));
    mGEQConstQLogo = QImage(QStringLiteral(":/Logos/GEQConstQLogo.png"));
    mGEQNonConstQLogo = QImage(QStringLiteral(":/Logos/GEQNonConstQLogo.png"));
    mGEQDigiQLogo = QImage(QStringLiteral(":/Logos/GEQDigiQLogo.png"));
    mGEQHybridLogo = QImage(QStringLiteral(":/Logos/GEQHybridLogo.png"));
    mRTALEDOff = QImage(QStringLiteral(":/RTALED_Off_5x5.png"));
    mRTALEDOn = QImage(QStringLiteral(":/RTALED_On_5x5.png"));
    mGateDuckerLogo = QImage(QStringLiteral(":/Logos/GateDuckerLogo.png"));
}

cImageManager* cImageManager::Instance()
{
    cImageManager* manager = sInstance.load(std::memory_order_acquire);
    if (manager != nullptr)
        return manager;
    QMutexLocker lock(&sInstanceMutex);
    manager = sInstance.load(std::memory_order_relaxed);
    if (manager == nullptr) {
        manager = new cImageManager;
        sInstance.store(manager, std::memory_order_release);
    }
    return manager;
}

void cImageManager::DeleteInstance()
{
    cImageManager* manager = nullptr;
    {
        QMutexLocker lock(&sInstanceMutex);
        manager = sInstance.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete manager;
}
