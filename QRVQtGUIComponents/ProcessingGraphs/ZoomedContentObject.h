#pragma once

#include <QObject>

// What a pinch-zoom item zooms ("ZoomedContentObject" of "KVItems" 1.0): the size of its content
// at a zoom factor. The matrices derive their own; this base has no content.
class cZoomedContentObject : public QObject
{
    Q_OBJECT

public:
    explicit cZoomedContentObject(QObject* parent = nullptr);

    virtual double contentWidth(double zoom) const;
    virtual double contentHeight(double zoom) const;

Q_SIGNALS:
    void contentWidthChanged();
    void contentHeightChanged();
};
