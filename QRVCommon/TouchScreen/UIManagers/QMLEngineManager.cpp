#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"

#include "QRVCommon/TouchScreen/UIManagers/QMLIncubationController.h"

#include "KVNet/Core/DebugTrace.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>

#include <atomic>
#include <mutex>

namespace {
std::atomic<cQMLEngineManager*> sInstance{nullptr};
// Guards only the making and deleting of the manager; the engine is the GUI thread's.
std::mutex sInstanceMutex;
} // namespace

cQMLEngineManager::cQMLEngineManager() = default;

cQMLEngineManager::~cQMLEngineManager()
{
    Cleanup();
}

cQMLEngineManager* cQMLEngineManager::Instance()
{
    cQMLEngineManager* manager = sInstance.load(std::memory_order_acquire);
    if (manager != nullptr)
        return manager;
    std::unique_lock<std::mutex> lock(sInstanceMutex);
    manager = sInstance.load(std::memory_order_relaxed);
    if (manager != nullptr) {
        lock.unlock();
        DebugErrTrace(TRACE_HERE, "cQMLEngineManager creation contested. access may NULL");
        return manager;
    }
    manager = new cQMLEngineManager;
    sInstance.store(manager, std::memory_order_release);
    lock.unlock();
    // Outside the lock: what the engine's making reaches may ask for the manager again.
    manager->Init();
    return manager;
}

void cQMLEngineManager::DeleteInstance()
{
    cQMLEngineManager* manager = nullptr;
    {
        std::lock_guard<std::mutex> lock(sInstanceMutex);
        manager = sInstance.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete manager;
}

void cQMLEngineManager::AddImageProvider(const QString& name, tImageProviderMaker maker)
{
    if (!maker) {
        DebugErrTrace(TRACE_HERE, "No maker for image provider %s", name.toLocal8Bit().constData());
        return;
    }
    for (const auto& provider : mImageProviders) {
        if (provider.first == name) {
            DebugErrTrace(TRACE_HERE, "Image provider %s installed twice", name.toLocal8Bit().constData());
            return;
        }
    }
    mImageProviders.append(qMakePair(name, std::move(maker)));
    // A provider added once the engine exists would otherwise reach only the next engine: every
    // image of its scheme would fail to load until then.
    if (mEngine)
        mEngine->addImageProvider(name, mImageProviders.last().second());
}

void cQMLEngineManager::AddTypeRegistration(tTypeRegistration registration)
{
    if (registration)
        mTypeRegistrations.append(std::move(registration));
}

void cQMLEngineManager::SetScalingLookups(tScalingLookup screen, tScalingLookup font)
{
    mScreenScalingLookup = std::move(screen);
    mFontScalingLookup = std::move(font);
}

void cQMLEngineManager::Init()
{
    // QML types are registered process-wide, once each.
    for (; mTypesRegistered < mTypeRegistrations.size(); ++mTypesRegistered)
        mTypeRegistrations.at(mTypesRegistered)();
    if (mEngine)
        return;
    mEngine = std::make_unique<QQmlEngine>();
    mEngine->setOutputWarningsToStandardError(false);
    mIncubationController = std::make_unique<cQMLIncubationController>();
    mEngine->setIncubationController(mIncubationController.get());
    for (const auto& provider : mImageProviders)
        mEngine->addImageProvider(provider.first, provider.second());
    QQmlContext* root = mEngine->rootContext();
    root->setContextProperty(QStringLiteral("_editor"), true);
    ReloadScreenScaling();
    root->setContextProperty(QStringLiteral("_blockingLayerColour"), QColor(25, 25, 25, 170));
    root->setContextProperty(QStringLiteral("_tftActiveColour"), QColor(247, 173, 52, 255));
    root->setContextProperty(QStringLiteral("_virtualSoundCheckColour"), QColor(255, 90, 0, 255));
}

void cQMLEngineManager::ReloadScreenScaling()
{
    if (mScreenScalingLookup)
        mScreenScalingFactor = mScreenScalingLookup();
    if (mFontScalingLookup)
        mFontScalingFactor = mFontScalingLookup();
    if (!mEngine)
        return;
    mEngine->rootContext()->setContextProperty(QStringLiteral("_screenScalingFactor"), mScreenScalingFactor);
    mEngine->rootContext()->setContextProperty(QStringLiteral("_fontScalingFactor"), mFontScalingFactor);
}

void cQMLEngineManager::SetScreenScalingFactor(double factor)
{
    mScreenScalingFactor = factor;
    if (mEngine)
        mEngine->rootContext()->setContextProperty(QStringLiteral("_screenScalingFactor"), mScreenScalingFactor);
}

void cQMLEngineManager::Cleanup()
{
    mEngine.reset();
    mIncubationController.reset();
}
