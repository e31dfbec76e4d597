#pragma once

#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"
#include "QtGUIComponents/Widgets/StyleKey.h"

#include <QHash>

#include <mutex>

// The process-wide cache of every look, in front of the project's factory. Lookups may come
// from the GUI thread and from the QML image-loading thread; the table is guarded by one mutex,
// which is never held while drawing. Every look drawn stays until ClearCache (a new screen size)
// or the instance goes.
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

    void ClearCache();
    QPixmap GetPixmapByKey(QSize size, QString style);
    // Caches the look, replacing an earlier one; nothing leaves the cache but by ClearCache.
    void SetPixmapByKey(QSize size, QString style, QPixmap pixmap);
    int CachedCount();

#define VANTOR_DECLARE_LOOK(name) QPixmap name(QSize size, QString style) override;
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_DECLARE_LOOK)
#undef VANTOR_DECLARE_LOOK

private:
    cGraphicsFactory();
    ~cGraphicsFactory();
    // The instance, created if there is none; the caller holds the instance mutex.
    static cGraphicsFactory* InstanceLocked();
    QPixmap Fetch(QSize size, const QString& style,
                  QPixmap (cGraphicsFactoryInterface::*draw)(QSize, QString), const char* lookName);

    QHash<cStyleKey, QPixmap> mCache;
    // A standard mutex, so that ThreadSanitizer sees every lock and unlock of the table.
    std::mutex mCacheMutex;
    // Guarded by the instance mutex, not the table's.
    int mHolds = 0;
};
