#pragma once

#include <QColor>
#include <QQuickItem>
#include <QSGGeometry>

// The translucent cover over the unlit part of a QML bar meter: a rectangle with rounded corners
// as wide as the item, from the top down to the clip height (or, inverted, from the bottom up),
// with an antialiased edge that fades out over about 0.75 pixel. The geometry is rebuilt at
// the next repaint after any change, once however many changes came in between.
class cMeterClipItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(float radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool invertY READ invertY WRITE setInvertY NOTIFY invertYChanged)
    Q_PROPERTY(float clipHeight READ clipHeight WRITE setClipHeight NOTIFY clipHeightChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    using tVertex = QSGGeometry::ColoredPoint2D;

    explicit cMeterClipItem(QQuickItem* parent = nullptr);
    ~cMeterClipItem() override;

    float radius() const { return mRadius; }
    void setRadius(float radius);
    bool invertY() const { return mInvertY; }
    void setInvertY(bool invert);
    float clipHeight() const { return mClipHeight; }
    void setClipHeight(float height);
    QColor color() const { return mColor; }
    void setColor(const QColor& color);
    bool IsGeometryDirty() const { return mGeometryDirty; }

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void RecalculateGeometry(QSGGeometry* geometry);
    // The fringe point of p between its neighbours a and c: 0.75 pixel outwards, transparent.
    static tVertex GetAntialiasPoint(const tVertex& a, const tVertex& p, const tVertex& c);
    // Segments per quarter circle of that radius, so a chord strays at most 0.2 pixel.
    static int SegmentsPerQuarter(float radius);

Q_SIGNALS:
    void radiusChanged();
    void invertYChanged();
    void clipHeightChanged();
    void colorChanged();

public Q_SLOTS:
    void SetGeometryDirty();

private:
    float mRadius = 0.0f;
    bool mInvertY = false;
    float mClipHeight = 0.0f;
    QColor mColor = QColor("white");
    bool mGeometryDirty = true;
};
