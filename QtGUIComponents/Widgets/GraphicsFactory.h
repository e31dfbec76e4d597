#pragma once

#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"
#include "QtGUIComponents/Widgets/StyleKey.h"

#include <QHash>

#include <mutex>

// The process-wide cache of every look, in front of the project's factory. Lookups may come
// from the GUI thread and from the QML image-loading thread; the table is guarded by one mutex,
// which is never held while drawing.
class cGraphicsFactory : public cGraphicsFactoryInterface
{
public:
    static cGraphicsFactory* Instance();
    static void DeleteInstance();

    void ClearCache();
    QPixmap GetPixmapByKey(QSize size, QString style);
    void SetPixmapByKey(QSize size, QString style, QPixmap pixmap);

#define VANTOR_DECLARE_LOOK(name) QPixmap name(QSize size, QString style) override;
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_DECLARE_LOOK)
#undef VANTOR_DECLARE_LOOK

private:
    cGraphicsFactory() = default;
    QPixmap Fetch(QSize size, const QString& style,
                  QPixmap (cGraphicsFactoryInterface::*draw)(QSize, QString), const char* lookName);

    QHash<cStyleKey, QPixmap> mCache;
    // A standard mutex, so that ThreadSanitizer sees every lock and unlock of the table.
    std::mutex mCacheMutex;
};
