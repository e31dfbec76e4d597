#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <mutex>
#include <vector>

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
    QHash<cStyleKey, sEntry> released;
    {
        std::lock_guard<std::mutex> locker(mCacheMutex);
        released.swap(mCache);
        mDrawnSinceSweep = 0;
    }
}

QPixmap cGraphicsFactory::GetPixmapByKey(QSize size, QString style)
{
    std::lock_guard<std::mutex> locker(mCacheMutex);
    const auto found = mCache.find(cStyleKey(size, std::move(style)));
    if (found == mCache.end())
        return QPixmap();
    found->mUsed = true;
    return found->mPixmap;
}

void cGraphicsFactory::SetPixmapByKey(QSize size, QString style, QPixmap pixmap)
{
    {
        std::vector<QPixmap> released;
        std::lock_guard<std::mutex> locker(mCacheMutex);
        mDrawnSinceSweep += qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
        mCache.insert(cStyleKey(size, std::move(style)), sEntry{pixmap, true});
        if (mDrawnSinceSweep >= kSweepAfterBytes)
            Sweep(released);
    }
    // Drawing is no rest: the idle sweeps wait for its end.
    if (OnGuiThread() && mIdleSweepsLeft > 0)
        mIdleSweepTimer->start();
}

bool cGraphicsFactory::OnGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

void cGraphicsFactory::SweepWhenIdle()
{
    // Only the GUI thread deletes the instance, so it cannot go while this one uses it; and a
    // widget hidden as the program ends, after the cache went, makes no new one.
    cGraphicsFactory* instance = sInstance.load(std::memory_order_acquire);
    if (instance != nullptr && OnGuiThread())
        instance->ArmIdleSweeps();
}

void cGraphicsFactory::ArmIdleSweeps()
{
    if (mIdleSweepTimer == nullptr) {
        mIdleSweepTimer = std::make_unique<QTimer>();
        mIdleSweepTimer->setSingleShot(true);
        QObject::connect(mIdleSweepTimer.get(), &QTimer::timeout, [this] { IdleSweep(); });
    }
    // The first sweep marks what was asked for since the last one; the second lets go of what
    // nobody asked for since the first.
    mIdleSweepsLeft = 2;
    mIdleSweepTimer->start(mIdleSweepDelayMs);
}

void cGraphicsFactory::SetIdleSweepDelay(int milliseconds)
{
    mIdleSweepDelayMs = milliseconds;
}

void cGraphicsFactory::IdleSweep()
{
    {
        std::vector<QPixmap> released;
        std::lock_guard<std::mutex> locker(mCacheMutex);
        Sweep(released);
    }
    if (--mIdleSweepsLeft > 0) {
        mIdleSweepTimer->start();
        return;
    }
#if defined(__GLIBC__)
    // The editor at rest after a form let its pictures go: the allocator hands the pages freed
    // since (pictures, and the items of forms that let theirs go) back to the system, which it
    // does not do for pages in the middle of its heap by itself. Once per let-go, at rest.
    malloc_trim(0);
#endif
}

void cGraphicsFactory::Sweep(std::vector<QPixmap>& released)
{
    // A look that no widget holds any more and nobody asked for since the last sweep goes: the
    // sizes a layout passed through on its way to its own, and the looks of forms since deleted,
    // would otherwise be kept for the program's life. A look still held costs nothing here (the
    // pixels are shared), and one drawn and let go at each paint is asked for again in time.
    mDrawnSinceSweep = 0;
    for (auto entry = mCache.begin(); entry != mCache.end();) {
        if (!entry->mUsed && entry->mPixmap.isDetached()) {
            released.push_back(entry->mPixmap);
            entry = mCache.erase(entry);
            continue;
        }
        entry->mUsed = false;
        ++entry;
    }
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
