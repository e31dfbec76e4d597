#pragma once

#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"
#include "QtGUIComponents/Widgets/StyleKey.h"

#include <QHash>

#include <memory>
#include <mutex>
#include <vector>

class QTimer;

// The process-wide cache of every look, in front of the project's factory. Lookups may come
// from the GUI thread and from the QML image-loading thread; the table is guarded by one mutex,
// which is never held while drawing.
class cGraphicsFactory : public cGraphicsFactoryInterface
{
public:
    // Keeps the cache alive for a caller on another thread than the GUI's (the QML image
    // loader), which may still be drawing when the GUI thread tears the cache down.
    class cHold
    {
    public:
        ~cHold();
        cHold(const cHold&) = delete;
        cHold& operator=(const cHold&) = delete;
        cGraphicsFactory* Get() const { return mFactory; }

    private:
        friend class cGraphicsFactory;
        explicit cHold(cGraphicsFactory* factory)
            : mFactory(factory)
        {
        }
        cGraphicsFactory* mFactory;
    };

    // For the GUI thread, which is also the one that deletes the instance.
    static cGraphicsFactory* Instance();
    // For any other thread: the instance, kept until the hold ends.
    static cHold Hold();
    // Frees the instance once every hold on it has ended; the next Instance() starts a fresh one.
    static void DeleteInstance();

    // Looks drawn since the last sweep past this many bytes start the next one.
    static constexpr qint64 kSweepAfterBytes = 16 * 1024 * 1024;
    // How long nothing new is drawn before the sweeps a let-go look waits for.
    static constexpr int kIdleSweepDelayMs = 10000;

    void ClearCache();
    QPixmap GetPixmapByKey(QSize size, QString style);
    // Caches the look; every kSweepAfterBytes drawn, the looks nobody holds or asked for since the
    // last sweep are let go.
    void SetPixmapByKey(QSize size, QString style, QPixmap pixmap);
    int CachedCount();
    // Told by a widget that let its looks go (hidden with its form): once nothing new has been
    // drawn for the idle delay, two sweeps a delay apart free what nobody holds or asked for
    // since, so that a person resting on another screen does not keep a hidden form's pictures
    // until more is drawn; after the second, the memory freed since goes back to the system.
    // GUI thread; another thread's call, or one with no cache, does nothing.
    static void SweepWhenIdle();
    // For tests: the idle delay in milliseconds.
    void SetIdleSweepDelay(int milliseconds);

#define VANTOR_DECLARE_LOOK(name) QPixmap name(QSize size, QString style) override;
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_DECLARE_LOOK)
#undef VANTOR_DECLARE_LOOK

private:
    cGraphicsFactory();
    ~cGraphicsFactory();
    static bool OnGuiThread();
    void ArmIdleSweeps();
    void IdleSweep();
    // The instance, created if there is none; the caller holds the instance mutex.
    static cGraphicsFactory* InstanceLocked();
    QPixmap Fetch(QSize size, const QString& style,
                  QPixmap (cGraphicsFactoryInterface::*draw)(QSize, QString), const char* lookName);

    struct sEntry
    {
        QPixmap mPixmap;
        // Asked for since the last sweep.
        bool mUsed;
    };
    // The caller holds the table's mutex; what goes is freed once the caller has let it go.
    void Sweep(std::vector<QPixmap>& released);

    QHash<cStyleKey, sEntry> mCache;
    qint64 mDrawnSinceSweep = 0;
    // A standard mutex, so that ThreadSanitizer sees every lock and unlock of the table.
    std::mutex mCacheMutex;
    // Guarded by the instance mutex, not the table's.
    int mHolds = 0;
    // GUI thread only: the idle sweeps' timer, made at the first call, and the sweeps left.
    std::unique_ptr<QTimer> mIdleSweepTimer;
    int mIdleSweepDelayMs = kIdleSweepDelayMs;
    int mIdleSweepsLeft = 0;
};
