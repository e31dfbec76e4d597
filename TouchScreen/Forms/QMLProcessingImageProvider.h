#pragma once

#include <QQuickImageProvider>

// "processingimages": the preamp models' mini logos and the compressor models' 45-pixel graph
// logos, off and on, for the QML strips, from the caches the UI manager holder keeps. An id
// matches the first key it begins with. Loads on Qt's image thread: the holder keeps both caches
// while they are read, and they guard their plain images.
class cQMLProcessingImageProvider : public QQuickImageProvider
{
public:
    cQMLProcessingImageProvider();

    // The requested size is ignored. An unknown id, or no cache yet, gives a null image, traced,
    // and leaves size alone.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
