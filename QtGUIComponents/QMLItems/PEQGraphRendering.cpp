// The drawing half of the EQ graph: every piece appended to one triangle strip, joined by
// repeated vertices, clipped to the item and handed to one geometry node.
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/QMLItems/internal/ColoredStripNode.h"

#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>

namespace {
using tVertex = cPEQQmlBackEnd::tVertex;
using tVertexList = cPEQQmlBackEnd::tVertexList;

struct sPremultiplied
{
    UBYTE r, g, b, a;
};

sPremultiplied Premultiply(const QColor& color)
{
    const double alpha = color.alpha() / 255.0;
    return {UBYTE(alpha * color.red()), UBYTE(alpha * color.green()), UBYTE(alpha * color.blue()),
            UBYTE(color.alpha())};
}

tVertex MakeVertex(float x, float y, const sPremultiplied& c)
{
    tVertex v;
    v.set(x, y, c.r, c.g, c.b, c.a);
    return v;
}

QPointF Normalised(const QPointF& v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0.0 ? v / length : QPointF(0.0, 0.0);
}

QPointF Normal(const QPointF& direction, double side)
{
    return Normalised(QPointF(-direction.y(), direction.x())) * side;
}

// Joins a new piece to what the strip holds with two degenerate triangles.
void Join(tVertexList& list, float x, float y, const sPremultiplied& colour)
{
    if (list.empty())
        return;
    const tVertex last = list.back();
    list.push_back(last);
    list.push_back(MakeVertex(x, y, colour));
}

constexpr sPremultiplied kTransparent{0, 0, 0, 0};
// The drag handle's ring: 10° steps while below 2π, in single precision as drawn.
constexpr float kRingStep = 0.1745329277777778f;
constexpr float kRingEnd = 6.2831854f;
} // namespace

void cPEQQmlBackEnd::DrawLineHalf(const std::vector<QPointF>& points, const QColor& color, float width, bool side,
                                  tVertexList& list)
{
    const size_t n = points.size();
    if (n < 2)
        return;
    const sPremultiplied colour = Premultiply(color);
    Join(list, float(points[0].x()), float(points[0].y()), colour);
    const double s = side ? 1.0 : -1.0;
    const double halfWidth = double(width) * 0.5;
    QPointF previous = points[1] - points[0];
    QPointF direction = previous;
    for (size_t i = 0; i < n; ++i) {
        list.push_back(MakeVertex(float(points[i].x()), float(points[i].y()), colour));
        if (i == n - 1)
            break;
        direction = points[i + 1] - points[i];
        const QPointF m = Normalised(Normal(previous, s) + Normal(direction, s));
        const QPointF edge = points[i] + m * halfWidth;
        list.push_back(MakeVertex(float(edge.x()), float(edge.y()), kTransparent));
        previous = direction;
    }
    const QPointF edge = points[n - 1] + Normal(direction, s) * halfWidth;
    list.push_back(MakeVertex(float(edge.x()), float(edge.y()), kTransparent));
}

void cPEQQmlBackEnd::DrawLine(const std::vector<QPointF>& points, const QColor& color, float width, tVertexList& list)
{
    DrawLineHalf(points, color, width, true, list);
    DrawLineHalf(points, color, width, false, list);
}

void cPEQQmlBackEnd::DrawFill(double base, const std::vector<QPointF>& points, const QColor& color,
                              tVertexList& list)
{
    const sPremultiplied colour = Premultiply(color);
    const size_t n = points.size();
    if (n < 2)
        return;
    Join(list, float(points[0].x()), float(points[0].y()), colour);
    for (size_t i = 0; i < n; ++i) {
        const QPointF& p = points[i];
        list.push_back(MakeVertex(float(p.x()), float(p.y()), colour));
        list.push_back(MakeVertex(float(p.x()), float(base), colour));
        if (i + 1 == n)
            break;
        const QPointF& q = points[i + 1];
        if ((p.y() < base && base < q.y()) || (p.y() > base && base > q.y())) {
            // Twice, so the strip turns over at the base without a stray triangle.
            const double xc = (q.x() - p.x()) * (base - p.y()) / (q.y() - p.y()) + p.x();
            list.push_back(MakeVertex(float(xc), float(base), colour));
            list.push_back(MakeVertex(float(xc), float(base), colour));
        }
    }
}

void cPEQQmlBackEnd::DrawDragHandle(const cPEQQmlBandBase& band, tVertexList& list) const
{
    const QPointF centre = band.graphDragPoint();
    const double radius = dragPointRadius;
    std::vector<QPointF> ring;
    ring.reserve(38);
    for (float angle = 0.0f; angle < kRingEnd; angle = float(angle + kRingStep))
        ring.push_back(centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
    ring.push_back(ring.front());
    DrawLine(ring, band.BandLineColor(), thickLineWidth, list);
    if (!band.IsSelected())
        return;
    const sPremultiplied colour = Premultiply(band.BandFillColor());
    const float cx = float(centre.x());
    const float cy = float(centre.y());
    Join(list, cx, cy, colour);
    list.push_back(MakeVertex(cx, cy, colour));
    for (size_t j = 0; j < ring.size(); ++j) {
        const tVertex point = MakeVertex(float(ring[j].x()), float(ring[j].y()), colour);
        list.push_back(point);
        if (j % 2 == 1) {
            list.push_back(point);
            list.push_back(MakeVertex(cx, cy, colour));
        }
    }
}

void cPEQQmlBackEnd::DrawBand(const cPEQQmlBandBase& band, double base, bool fill, tVertexList& list) const
{
    const bool grey = band.IsBypassed() || mFullyBypassed;
    const float width = band.BandLineWidth() > 0.0 ? float(band.BandLineWidth()) : 2.0f;
    if (fill) {
        DrawLine(band.Curve(), grey ? grayLineColor : band.BandLineColor(), width, list);
        DrawFill(base, band.Curve(), grey ? grayFillColor : band.BandFillColor(), list);
    }
    if (showDragHandles)
        DrawDragHandle(band, list);
}

int cPEQQmlBackEnd::GetClipCode(const QSGGeometry::Point2D& p, const QSGGeometry::Point2D& d, const tVertex& a,
                                const tVertex& b, const tVertex& c)
{
    auto outside = [&](const tVertex& v) { return (v.x - p.x) * d.y - (v.y - p.y) * d.x > 0.0f; };
    return (outside(a) ? 1 : 0) | (outside(b) ? 2 : 0) | (outside(c) ? 4 : 0);
}

bool cPEQQmlBackEnd::GetLineLineSegmentIntersection(const QSGGeometry::Point2D& p, const QSGGeometry::Point2D& d,
                                                    const tVertex& a, const tVertex& b, tVertex& out)
{
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float den = d.y * ex - d.x * ey;
    if (den == 0.0f)
        return false;
    const float t = (d.y * (p.x - a.x) - d.x * (p.y - a.y)) / den;
    if (!(t >= 0.0f && t <= 1.0f))
        return false;
    auto mix = [t](UBYTE from, UBYTE to) { return UBYTE(double(float(to) * t) + double(from) * (1.0 - double(t))); };
    out.set(a.x + ex * t, a.y + ey * t, mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a));
    return true;
}

namespace {
// Where a segment crosses the clip line; when that cannot be computed, the segment's end nearer
// to the line, after the trace.
tVertex Intersection(const QSGGeometry::Point2D& p, const QSGGeometry::Point2D& d, const tVertex& a, const tVertex& b)
{
    tVertex out;
    if (cPEQQmlBackEnd::GetLineLineSegmentIntersection(p, d, a, b, out))
        return out;
    DebugErrTrace(TRACE_HERE, "Problem getting intersection");
    auto distance = [&](const tVertex& v) { return std::fabs((v.x - p.x) * d.y - (v.y - p.y) * d.x); };
    return distance(a) <= distance(b) ? a : b;
}
} // namespace

namespace {
// What each outside code of a triangle A, B, C appends: its two crossings (segments by corner,
// 0 = A, 1 = B, 2 = C), the vertices it appends (3 = the first crossing, 4 = the second), and
// those the strip's last triangle appends after them. -1 ends a list.
struct sClipCase
{
    int mCrossings[2][2];
    int mAppend[4];
    int mAppendLast[2];
};
constexpr int kNone = -1;
constexpr int kA = 0, kB = 1, kC = 2, kI1 = 3, kI2 = 4;
constexpr sClipCase kClipCases[8] = {
    {{{kNone, kNone}, {kNone, kNone}}, {kA, kNone}, {kB, kC}},
    {{{kA, kB}, {kA, kC}}, {kI1, kB, kI2, kNone}, {kB, kC}},
    {{{kA, kB}, {kB, kC}}, {kA, kI1, kC, kNone}, {kI2, kC}},
    {{{kA, kC}, {kB, kC}}, {kI1, kI1, kNone}, {kI2, kC}},
    {{{kA, kC}, {kB, kC}}, {kA, kB, kI1, kNone}, {kB, kI2}},
    {{{kA, kB}, {kB, kC}}, {kI1, kNone}, {kB, kI2}},
    {{{kA, kB}, {kA, kC}}, {kA, kI1, kI2, kI2}, {kNone, kNone}},
    {{{kNone, kNone}, {kNone, kNone}}, {kNone}, {kNone, kNone}},
};
} // namespace

void cPEQQmlBackEnd::ClipTriangleStrip(const tVertexList& strip, const QSGGeometry::Point2D& p,
                                       const QSGGeometry::Point2D& d, tVertexList& out)
{
    out.clear();
    const size_t n = strip.size();
    if (n <= 2) {
        out.insert(out.end(), strip.begin(), strip.end());
        return;
    }
    for (size_t k = 0; k + 2 < n; ++k) {
        tVertex v[5] = {strip[k], strip[k + 1], strip[k + 2], tVertex(), tVertex()};
        const sClipCase& clip = kClipCases[GetClipCode(p, d, v[kA], v[kB], v[kC])];
        // Both crossings are computed, and reported when they fail, also where one is not used.
        for (int i = 0; i < 2; ++i) {
            if (clip.mCrossings[i][0] != kNone)
                v[kI1 + i] = Intersection(p, d, v[clip.mCrossings[i][0]], v[clip.mCrossings[i][1]]);
        }
        for (int token : clip.mAppend) {
            if (token == kNone)
                break;
            out.push_back(v[token]);
        }
        if (k + 3 != n)
            continue;
        for (int token : clip.mAppendLast) {
            if (token == kNone)
                break;
            out.push_back(v[token]);
        }
    }
}

void cPEQQmlBackEnd::BuildVertices(tVertexList& vertices)
{
    mVertices.clear();
    const bool fill = fillCurves && !overviewMode;
    bool grey = mFullyBypassed;
    if (!grey) {
        grey = true;
        for (const cPEQQmlBandBase* band : mBandList)
            grey = grey && band->IsBypassed();
    }
    const double y0 = std::floor(double(GetGraphPosFromGain(0.0))) + 0.5;
    const double base = fillFromMin ? height() : y0;
    for (const cPEQQmlBandBase* band : mBandList)
        DrawBand(*band, base, fill, mVertices);
    if (drawCombinedCurve) {
        const QColor line = grey ? grayLineColor : combinedColor;
        DrawLineHalf(mCombinedCurve, line, thickLineWidth, true, mVertices);
        DrawLineHalf(mCombinedCurve, line, thickLineWidth, false, mVertices);
        if (!fill)
            DrawFill(base, mCombinedCurve, grey ? grayFillColor : combinedFillColor, mVertices);
    }
    if (!overviewMode) {
        const std::vector<QPointF> zeroLine{QPointF(0.0, y0), QPointF(double(mGraphWidth), y0)};
        DrawLine(zeroLine, QColor(255, 255, 255, 255), 1.0f, mVertices);
    }
    const float w = float(width());
    const float h = float(height());
    ClipTriangleStrip(mVertices, {0.0f, h}, {-1.0f, 0.0f}, mClipped);
    ClipTriangleStrip(mClipped, {0.0f, 0.0f}, {1.0f, 0.0f}, vertices);
    if (showDragHandles) {
        ClipTriangleStrip(vertices, {0.0f, 0.0f}, {0.0f, -1.0f}, mClipped);
        ClipTriangleStrip(mClipped, {w, 0.0f}, {0.0f, 1.0f}, vertices);
    }
}

QSGNode* cPEQQmlBackEnd::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (oldNode != nullptr && !allowSizeChanges)
        return oldNode;
    tVertexList& vertices = mDrawn;
    BuildVertices(vertices);
    // Nothing to draw yet (no curve before the first tick) makes no node: the scene graph's
    // batches can keep a node made empty from drawing the points it is given later.
    if (vertices.empty()) {
        delete oldNode;
        return nullptr;
    }
    bool created = false;
    const sColoredStrip strip = ColoredStripNode(*this, oldNode, created);
    if (strip.node == nullptr)
        return oldNode;
    strip.geometry->allocate(int(vertices.size()), 0);
    std::copy(vertices.begin(), vertices.end(), strip.geometry->vertexDataAsColoredPoint2D());
    strip.GeometryChanged();
    return strip.node;
}
