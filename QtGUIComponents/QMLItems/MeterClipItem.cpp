#include "QtGUIComponents/QMLItems/MeterClipItem.h"

#include "QtGUIComponents/QMLItems/internal/ColoredStripNode.h"

#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>

namespace {
constexpr float kClipPi = 3.1415927f;
constexpr float kFringeWidth = 0.75f;
constexpr float kArcTolerance = 0.2f;

void Normalise(float& x, float& y)
{
    const float length = std::sqrt(x * x + y * y);
    if (length > 0.0f) {
        x /= length;
        y /= length;
    } else {
        // Coinciding neighbours give no direction: no fringe there.
        x = 0.0f;
        y = 0.0f;
    }
}
} // namespace

cMeterClipItem::cMeterClipItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    connect(this, &QQuickItem::widthChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &QQuickItem::heightChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::radiusChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::invertYChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::clipHeightChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::colorChanged, this, &cMeterClipItem::SetGeometryDirty);
}

cMeterClipItem::~cMeterClipItem() = default;

void cMeterClipItem::setRadius(float radius)
{
    // Not a number counts as no rounding, like a negative radius.
    const float value = radius > 0.0f ? radius : 0.0f;
    if (value == mRadius)
        return;
    mRadius = value;
    Q_EMIT radiusChanged();
}

void cMeterClipItem::setInvertY(bool invert)
{
    if (invert == mInvertY)
        return;
    mInvertY = invert;
    Q_EMIT invertYChanged();
}

void cMeterClipItem::setClipHeight(float height)
{
    if (height == mClipHeight)
        return;
    mClipHeight = height;
    Q_EMIT clipHeightChanged();
}

void cMeterClipItem::setColor(const QColor& color)
{
    if (color == mColor)
        return;
    mColor = color;
    Q_EMIT colorChanged();
    update();
}

void cMeterClipItem::SetGeometryDirty()
{
    mGeometryDirty = true;
    update();
}

QSGNode* cMeterClipItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    bool created = false;
    const sColoredStrip strip = ColoredStripNode(*this, oldNode, created);
    if (strip.node == nullptr)
        return oldNode;
    if (created)
        mGeometryDirty = true;
    if (mGeometryDirty) {
        RecalculateGeometry(strip.geometry);
        strip.GeometryChanged();
    }
    return strip.node;
}

int cMeterClipItem::SegmentsPerQuarter(float radius)
{
    // Below 0.1 pixel the arc cosine's argument leaves its domain: one segment is plenty there.
    const double cosine = std::max(-1.0, std::min(1.0, double(1.0f - kArcTolerance / radius)));
    const float quarter = kClipPi / (4.0f * float(std::acos(cosine)));
    return std::max(1, int(std::ceil(quarter)));
}

cMeterClipItem::tVertex cMeterClipItem::GetAntialiasPoint(const tVertex& a, const tVertex& p, const tVertex& c)
{
    float ux = p.x - a.x;
    float uy = p.y - a.y;
    float vx = p.x - c.x;
    float vy = p.y - c.y;
    Normalise(ux, uy);
    Normalise(vx, vy);
    float mx = ux + vx;
    float my = uy + vy;
    Normalise(mx, my);
    tVertex fringe;
    fringe.set(p.x + kFringeWidth * mx, p.y + kFringeWidth * my, p.r, p.g, p.b, 0);
    return fringe;
}

void cMeterClipItem::RecalculateGeometry(QSGGeometry* geometry)
{
    const float w = float(width());
    const float h = float(height());
    if (!(w > 0.0f) || !(h > 0.0f)) {
        geometry->allocate(0, 0);
        return;
    }
    const uchar red = uchar(mColor.red());
    const uchar green = uchar(mColor.green());
    const uchar blue = uchar(mColor.blue());
    const uchar alpha = uchar(mColor.alpha());
    if (mRadius == 0.0f) {
        geometry->allocate(4, 0);
        tVertex* v = geometry->vertexDataAsColoredPoint2D();
        const float top = mInvertY ? h - mClipHeight : 0.0f;
        const float bottom = mInvertY ? h : mClipHeight;
        v[0].set(0.0f, top, red, green, blue, alpha);
        v[1].set(w, top, red, green, blue, alpha);
        v[2].set(0.0f, bottom, red, green, blue, alpha);
        v[3].set(w, bottom, red, green, blue, alpha);
        mGeometryDirty = false;
        return;
    }

    const float r = std::min(std::min(mRadius, w / 2.0f), h / 2.0f);
    const int n = SegmentsPerQuarter(r);
    geometry->allocate(12 * n + 18, 0);
    tVertex* v = geometry->vertexDataAsColoredPoint2D();

    const float step = kClipPi / float(2 * n);
    auto limit = [&](float y) { return mInvertY ? std::max(y, h - mClipHeight) : std::min(y, mClipHeight); };
    for (int i = 0; i <= n; ++i) {
        const float angle = float(i) * step;
        const float c = r - r * std::cos(angle);
        const float s = r - r * std::sin(angle);
        const float top = limit(c);
        const float bottom = limit(h - c);
        v[2 * i].set(s, top, red, green, blue, alpha);
        v[2 * i + 1].set(w - s, top, red, green, blue, alpha);
        v[4 * n + 2 - 2 * i].set(s, bottom, red, green, blue, alpha);
        v[4 * n + 3 - 2 * i].set(w - s, bottom, red, green, blue, alpha);
    }

    int out = 4 * n + 4;
    v[out++] = v[4 * n + 3];
    v[out++] = v[4 * n + 3];
    v[out++] = v[1];
    v[out++] = v[1];

    // Down the right side.
    for (int p = 1; p <= 4 * n + 3; p += 2) {
        const int previous = p == 1 ? 0 : p - 2;
        const int next = p == 4 * n + 3 ? 4 * n + 2 : p + 2;
        v[out++] = v[p];
        v[out++] = GetAntialiasPoint(v[previous], v[p], v[next]);
    }
    // Up the left side.
    for (int p = 4 * n + 2; p >= 0; p -= 2) {
        const int previous = p == 4 * n + 2 ? 4 * n + 3 : p + 2;
        const int next = p == 0 ? 1 : p - 2;
        v[out++] = v[p];
        v[out++] = GetAntialiasPoint(v[previous], v[p], v[next]);
    }
    v[out++] = v[4 * n + 8];
    v[out++] = v[4 * n + 9];
    mGeometryDirty = false;
}

#include "moc_MeterClipItem.cpp"
