#include "QtGUIComponents/QMLItems/internal/ColoredStripNode.h"

#include "KVNet/Core/DebugTrace.h"

#include <QPainter>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace {

// The strip for Qt Quick's software renderer: each triangle filled with its corners' mean colour
// (the points hold premultiplied colours, as the vertex colour material takes them). Drawn
// without antialiasing, so triangles that share an edge neither overlap nor leave a seam.
class cPaintedColoredStripNode final : public QSGRenderNode
{
public:
    explicit cPaintedColoredStripNode(QQuickWindow* window)
        : mWindow(window)
        , mGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0)
    {
    }

    QSGGeometry* Geometry() { return &mGeometry; }

    void GeometryChanged()
    {
        const QSGGeometry::ColoredPoint2D* points = mGeometry.vertexDataAsColoredPoint2D();
        QRectF bounds;
        if (mGeometry.vertexCount() > 0) {
            float left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
            for (int i = 1; i < mGeometry.vertexCount(); ++i) {
                left = std::min(left, points[i].x);
                right = std::max(right, points[i].x);
                top = std::min(top, points[i].y);
                bottom = std::max(bottom, points[i].y);
            }
            // Whole pixels around it, so the painter's clip never cuts a rounded edge.
            bounds = QRectF(QPointF(std::floor(left) - 1, std::floor(top) - 1),
                            QPointF(std::ceil(right) + 1, std::ceil(bottom) + 1));
        }
        mBounds = bounds;
        markDirty(QSGNode::DirtyMaterial);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return mBounds; }

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            mWindow->rendererInterface()->getResource(mWindow, QSGRendererInterface::PainterResource));
        if (painter == nullptr)
            return;
        const QRegion* clip = state->clipRegion();
        if (clip != nullptr && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::IntersectClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
       
        const QSGGeometry::ColoredPoint2D* p = mGeometry.vertexDataAsColoredPoint2D();
        for (int i = 2; i < mGeometry.vertexCount(); ++i) {
            const QSGGeometry::ColoredPoint2D& a = p[i - 2];
            const QSGGeometry::ColoredPoint2D& b = p[i - 1];
            const QSGGeometry::ColoredPoint2D& c = p[i];
            const float twiceArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            if (twiceArea == 0.0f)
                continue;
            const int alpha = (a.a + b.a + c.a) / 3;
            if (alpha == 0)
                continue;
            auto channel = [alpha](int sum) { return std::min(alpha, sum / 3); };
            const QRgb premultiplied = qRgba(channel(a.r + b.r + c.r), channel(a.g + b.g + c.g),
                                             channel(a.b + b.b + c.b), alpha);
            painter->setBrush(QColor::fromRgba(qUnpremultiply(premultiplied)));
            const QPointF corners[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
            painter->drawConvexPolygon(corners, 3);
        }
    }

private:
    QQuickWindow* mWindow;
    QSGGeometry mGeometry;
    QRectF mBounds;
};

bool DrawsWithSoftwareRenderer(const QQuickItem& item)
{
    const QQuickWindow* window = item.window();
    return window != nullptr && window->rendererInterface() != nullptr
        && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace

void sColoredStrip::GeometryChanged() const
{
    if (node == nullptr)
        return;
    if (node->type() == QSGNode::RenderNodeType)
        static_cast<cPaintedColoredStripNode*>(node)->GeometryChanged();
    else
        node->markDirty(QSGNode::DirtyGeometry);
}

sColoredStrip ColoredStripNode(const QQuickItem& item, QSGNode* oldNode, bool& created)
{
    created = false;
    if (oldNode == nullptr) {
        created = true;
        if (DrawsWithSoftwareRenderer(item)) {
            auto* node = new cPaintedColoredStripNode(item.window());
            return {node, node->Geometry()};
        }
        auto* node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 3, 0,
                                         QSGGeometry::UnsignedShortType);
        geometry->setLineWidth(1);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        node->setGeometry(geometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        return {node, geometry};
    }
    if (oldNode->type() == QSGNode::GeometryNodeType)
        return {oldNode, static_cast<QSGGeometryNode*>(oldNode)->geometry()};
    if (oldNode->type() == QSGNode::RenderNodeType)
        return {oldNode, static_cast<cPaintedColoredStripNode*>(oldNode)->Geometry()};
    DebugErrTrace(TRACE_HERE, "Could not get geometry node");
    return {};
}
