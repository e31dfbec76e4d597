#pragma once

#include <QQuickImageProvider>

// "fximages": the effects units' logos for the QML screens, from the FX screens' picture cache. An
// id "FX_BUTTON_LOGO_OFF UnitType: **<type>**" gives the logo of that unit type; what follows the
// key is read only for the type. Loads on Qt's image thread: the holder keeps the cache while it is
// read, and the cache guards its plain images.
class cQMLFXImageProvider : public QQuickImageProvider
{
public:
    cQMLFXImageProvider();

    // The requested size is ignored: the logo comes at the size it was drawn. An unknown id gives
    // a null image, traced, and leaves size alone.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// Installs "fximages" and "processingimages" on the shared QML engine, the one there is and every
// one made later. Once per process; a second call is ignored.
void InstallQMLImageProviders();
