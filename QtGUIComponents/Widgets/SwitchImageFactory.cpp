#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QSet>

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

cSwitchImageFactory::~cSwitchImageFactory()
{
    // A set cached under two keys is deleted once: a second delete would free it twice.
    QSet<cSwitchImages*> owned = mForgotten;
    for (cSwitchImages* images : qAsConst(mCache))
        owned.insert(images);
    qDeleteAll(owned);
}

UBYTE cSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    cSwitchImageFactoryInterface* factory = gProjectSwitchImageFactory;
    if (factory == nullptr) {
        DebugErrTrace(TRACE_HERE, "No project switch image factory for style %s", style.toLocal8Bit().constData());
        return 2;
    }
    return factory->GetDefaultNumberOfSwitchStates(std::move(style));
}

cSwitchImages* cSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    const cStyleKey key(size, style);
    cSwitchImages* cached = mCache.value(key);
    if (cached != nullptr)
        return cached;
    cSwitchImageFactoryInterface* factory = gProjectSwitchImageFactory;
    if (factory == nullptr) {
        DebugErrTrace(TRACE_HERE, "No project switch image factory for style %s", style.toLocal8Bit().constData());
        return nullptr;
    }
    cSwitchImages* images = factory->GetSwitchImages(size, style);
    mCache.insert(key, images);
    return images;
}

cSwitchImages* cSwitchImageFactory::GetSwitchImagesByKey(QSize size, QString style) const
{
    return mCache.value(cStyleKey(size, std::move(style)));
}

void cSwitchImageFactory::SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images)
{
    const cStyleKey key(size, std::move(style));
    cSwitchImages* replaced = mCache.value(key);
    if (replaced != nullptr && replaced != images)
        mForgotten.insert(replaced);
    mForgotten.remove(images);
    mCache.insert(key, images);
}

void cSwitchImageFactory::ClearCache()
{
    // Taken out, not deleted: the switches that hold these sets keep painting with them.
    for (cSwitchImages* images : qAsConst(mCache))
        mForgotten.insert(images);
    mCache.clear();
}
