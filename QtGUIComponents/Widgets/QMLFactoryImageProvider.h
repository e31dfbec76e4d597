#pragma once

#include <QQuickImageProvider>

// Serves "image://graphicsfactory/<id>" to QML from the graphics factory cache. Qt calls it on
// its image-loading thread; it keeps no state of its own.
class cQMLFactoryImageProvider : public QQuickImageProvider
{
public:
    cQMLFactoryImageProvider();

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};
