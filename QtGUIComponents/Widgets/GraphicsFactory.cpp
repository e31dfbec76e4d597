#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include "KVNet/Core/DebugTrace.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

cGraphicsFactoryInterface* gProjectGraphicsFactory = nullptr;

namespace {
std::atomic<cGraphicsFactory*> sInstance{nullptr};
// Guards creating and deleting the instance and the count of holds on it.
std::mutex sInstanceMutex;

// Never destroyed: a hold may end on one of Qt's image loader threads, which the program's exit
// does not wait for.
std::condition_variable& HoldEnded()
{
    static auto* const ended = new std::condition_variable;
    return *ended;
}
} // namespace

cGraphicsFactory::cGraphicsFactory() = default;

cGraphicsFactory::~cGraphicsFactory() = default;

cGraphicsFactory* cGraphicsFactory::InstanceLocked()
{
    cGraphicsFactory* instance = sInstance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
        instance = new cGraphicsFactory;
        sInstance.store(instance, std::memory_order_release);
    }
    return instance;
}

cGraphicsFactory* cGraphicsFactory::Instance()
{
    cGraphicsFactory* instance = sInstance.load(std::memory_order_acquire);
    if (instance != nullptr)
        return instance;
    std::lock_guard<std::mutex> locker(sInstanceMutex);
    return InstanceLocked();
}

cGraphicsFactory::cHold cGraphicsFactory::Hold()
{
    std::lock_guard<std::mutex> locker(sInstanceMutex);
    cGraphicsFactory* instance = InstanceLocked();
    ++instance->mHolds;
    return cHold(instance);
}

cGraphicsFactory::cHold::~cHold()
{
    {
        std::lock_guard<std::mutex> locker(sInstanceMutex);
        --mFactory->mHolds;
    }
    HoldEnded().notify_all();
}

void cGraphicsFactory::DeleteInstance()
{
    cGraphicsFactory* instance = nullptr;
    {
        std::unique_lock<std::mutex> locker(sInstanceMutex);
        instance = sInstance.exchange(nullptr);
        // A loader thread may be inside a draw of this instance: it is freed only once it is out.
        if (instance != nullptr)
            HoldEnded().wait(locker, [instance] { return instance->mHolds == 0; });
    }
    delete instance;
}

void cGraphicsFactory::ClearCache()
{
    QHash<cStyleKey, QPixmap> released;
    {
        std::lock_guard<std::mutex> locker(mCacheMutex);
        released.swap(mCache);
    }
}

QPixmap cGraphicsFactory::GetPixmapByKey(QSize size, QString style)
{
    std::lock_guard<std::mutex> locker(mCacheMutex);
    return mCache.value(cStyleKey(size, std::move(style)));
}

void cGraphicsFactory::SetPixmapByKey(QSize size, QString style, QPixmap pixmap)
{
    std::lock_guard<std::mutex> locker(mCacheMutex);
    mCache.insert(cStyleKey(size, std::move(style)), pixmap);
}

int cGraphicsFactory::CachedCount()
{
    std::lock_guard<std::mutex> locker(mCacheMutex);
    return mCache.size();
}

QPixmap cGraphicsFactory::Fetch(QSize size, const QString& style,
                                QPixmap (cGraphicsFactoryInterface::*draw)(QSize, QString), const char* lookName)
{
    if (size.width() == 0 || size.height() == 0)
        return QPixmap();
    QPixmap pixmap = GetPixmapByKey(size, style);
    if (!pixmap.isNull())
        return pixmap;
    cGraphicsFactoryInterface* factory = gProjectGraphicsFactory;
    if (factory == nullptr) {
        DebugErrTrace(TRACE_HERE, "No project graphics factory for %s of style %s", lookName,
                      style.toLocal8Bit().constData());
        return QPixmap();
    }
    pixmap = (factory->*draw)(size, style);
    SetPixmapByKey(size, style, pixmap);
    return pixmap;
}

#define VANTOR_DEFINE_LOOK(name)                                                \
    QPixmap cGraphicsFactory::name(QSize size, QString style)                   \
    {                                                                           \
        return Fetch(size, style, &cGraphicsFactoryInterface::name, #name);     \
    }
VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_DEFINE_LOOK)
#undef VANTOR_DEFINE_LOOK
