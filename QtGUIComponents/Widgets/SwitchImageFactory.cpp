#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <atomic>
#include <mutex>

cSwitchImageFactoryInterface* gProjectSwitchImageFactory = nullptr;

namespace {
std::atomic<cSwitchImageFactory*> sInstance{nullptr};
std::mutex sInstanceMutex;
} // namespace

cSwitchImageFactory* cSwitchImageFactory::Instance()
{
    cSwitchImageFactory* instance = sInstance.load(std::memory_order_acquire);
    if (instance != nullptr)
        return instance;
    std::lock_guard<std::mutex> locker(sInstanceMutex);
    instance = sInstance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
        instance = new cSwitchImageFactory;
        sInstance.store(instance, std::memory_order_release);
    }
    return instance;
}

void cSwitchImageFactory::DeleteInstance()
{
    cSwitchImageFactory* instance = nullptr;
    {
        std::lock_guard<std::mutex> locker(sInstanceMutex);
        instance = sInstance.exchange(nullptr);
    }
    delete instance;
}

cSwitchImageFactory::~cSwitchImageFactory() = default;

UBYTE cSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    cSwitchImageFactoryInterface* factory = gProjectSwitchImageFactory;
    if (factory == nullptr) {
        DebugErrTrace(TRACE_HERE, "No project switch image factory for style %s", style.toLocal8Bit().constData());
        return 2;
    }
    return factory->GetDefaultNumberOfSwitchStates(std::move(style));
}

std::shared_ptr<cSwitchImages> cSwitchImageFactory::AcquireSwitchImages(QSize size, QString style)
{
    const cStyleKey key(size, style);
    auto cached = mCache.constFind(key);
    if (cached != mCache.constEnd() && cached.value() != nullptr)
        return cached.value();
    cSwitchImageFactoryInterface* factory = gProjectSwitchImageFactory;
    if (factory == nullptr) {
        DebugErrTrace(TRACE_HERE, "No project switch image factory for style %s", style.toLocal8Bit().constData());
        return nullptr;
    }
    std::shared_ptr<cSwitchImages> images(factory->GetSwitchImages(size, style));
    mCache.insert(key, images);
    return images;
}

cSwitchImages* cSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    return AcquireSwitchImages(size, std::move(style)).get();
}

cSwitchImages* cSwitchImageFactory::GetSwitchImagesByKey(QSize size, QString style) const
{
    return mCache.value(cStyleKey(size, std::move(style))).get();
}

void cSwitchImageFactory::SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images)
{
    // A set already cached under another key keeps its one owner group.
    for (const std::shared_ptr<cSwitchImages>& cached : qAsConst(mCache)) {
        if (images != nullptr && cached.get() == images) {
            mCache.insert(cStyleKey(size, std::move(style)), cached);
            return;
        }
    }
    mCache.insert(cStyleKey(size, std::move(style)), std::shared_ptr<cSwitchImages>(images));
}

void cSwitchImageFactory::ClearCache()
{
    mCache.clear();
}
