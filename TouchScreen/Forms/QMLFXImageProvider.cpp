#include "TouchScreen/Forms/QMLFXImageProvider.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/QMLProcessingImageProvider.h"

cQMLFXImageProvider::cQMLFXImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage cQMLFXImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    Q_UNUSED(requestedSize)
    if (!id.startsWith(QLatin1String("FX_BUTTON_LOGO_OFF"))) {
        DebugErrTrace(TRACE_HERE, "Unhandled style in cQMLFXImageProvider");
        return QImage();
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
        return QImage();
    // A part that is no number reads as 0, the empty rack; the cache traces a type it lacks.
    const ULONG type = id.section(QStringLiteral("**"), 1, 1).toULong();
    bool cached = false;
    QImage image;
    // On Qt's image thread: the cache is read while the holder cannot replace it.
    holder->ReadImageCaches([&](const cUIManagerHolder& caches) {
        if (cFXImages* images = caches.GetFXImages()) {
            cached = true;
            image = images->GetFXUnitLogo(eFXUnitType(type));
        }
    });
    if (!cached) {
        DebugErrTrace(TRACE_HERE, "No FX picture cache for %s", id.toLatin1().constData());
        return QImage();
    }
    if (size != nullptr)
        *size = image.size();
    return image;
}

void InstallQMLImageProviders()
{
    static bool sInstalled = false;
    if (sInstalled)
        return;
    sInstalled = true;
    cQMLEngineManager* manager = cQMLEngineManager::Instance();
    manager->AddImageProvider(QStringLiteral("fximages"), [] { return new cQMLFXImageProvider; });
    manager->AddImageProvider(QStringLiteral("processingimages"), [] { return new cQMLProcessingImageProvider; });
}
