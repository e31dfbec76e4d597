#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"

#include "KVNet/Core/DebugTrace.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace {
cQMLEngineManager* sInstance = nullptr;
}

cQMLEngineManager::cQMLEngineManager() = default;
cQMLEngineManager::~cQMLEngineManager() = default;

cQMLEngineManager* cQMLEngineManager::Instance()
{
    if (sInstance == nullptr)
        sInstance = new cQMLEngineManager;
    return sInstance;
}

void cQMLEngineManager::DeleteInstance()
{
    delete sInstance;
    sInstance = nullptr;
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
}

void cQMLEngineManager::AddTypeRegistration(tTypeRegistration registration)
{
    if (registration)
        mTypeRegistrations.append(std::move(registration));
}

void cQMLEngineManager::Init()
{
    // QML types are registered process-wide, once each.
    for (; mTypesRegistered < mTypeRegistrations.size(); ++mTypesRegistered)
        mTypeRegistrations.at(mTypesRegistered)();
    if (mEngine)
        return;
    mEngine = std::make_unique<QQmlEngine>();
    for (const auto& provider : mImageProviders)
        mEngine->addImageProvider(provider.first, provider.second());
    mEngine->rootContext()->setContextProperty(QStringLiteral("_screenScalingFactor"), mScreenScalingFactor);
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
}
