#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "QtGUIComponents/QMLItems/PEQQmlBand.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QPolygonF>
#include <QSGGeometryNode>

#include <cmath>
#include <limits>

namespace {
using tVertex = cPEQQmlBackEnd::tVertex;
using tList = cPEQQmlBackEnd::tVertexList;

tVertex V(float x, float y)
{
    tVertex v;
    v.set(x, y, 255, 255, 255, 255);
    return v;
}

// The area of a strip's triangles, degenerate ones counting nothing.
double StripArea(const tList& strip)
{
    double area = 0.0;
    for (size_t k = 0; k + 2 < strip.size(); ++k) {
        const tVertex& a = strip[k];
        const tVertex& b = strip[k + 1];
        const tVertex& c = strip[k + 2];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    return area;
}

struct sDrawnGraph
{
    sDrawnGraph()
    {
        graph.setSize(QSizeF(649, 325));
        auto list = graph.bandList();
        list.append(&list, &band);
        graph.setQMLPEQObjectAndStart(nullptr);
        graph.setAllowSizeChanges(true);
        band.SetFrequency(FreqToUWORD(1000.0));
        band.SetGain(UWORD(GAIN(6 * 256)));
        graph.InternalActionTick();
    }
    tList Vertices()
    {
        tList list;
        graph.BuildVertices(list);
        return list;
    }
    cPEQQmlBackEnd graph;
    cPEQQmlBand band;
};
} // namespace

TEST(PEQRenderingTest, ClipperKeepsTheInsideOfEachCase)
{
    // Clip away x > 1: P = (1, 0), D = (0, 1).
    const QSGGeometry::Point2D p{1.0f, 0.0f};
    const QSGGeometry::Point2D d{0.0f, 1.0f};
    const tVertex in1 = V(0, 0), in2 = V(0, 2), in3 = V(0.5f, 1);
    const tVertex out1 = V(2, 0), out2 = V(2, 2), out3 = V(3, 1);
    struct sCase
    {
        int code;
        tVertex a, b, c;
    };
    const sCase cases[] = {{0, in1, in2, in3},  {1, out1, in2, in3}, {2, in1, out2, in3}, {3, out1, out2, in3},
                           {4, in1, in2, out3}, {5, out1, in2, out3}, {6, in1, out2, out3}, {7, out1, out2, out3}};
    for (const sCase& c : cases) {
        EXPECT_EQ(cPEQQmlBackEnd::GetClipCode(p, d, c.a, c.b, c.c), c.code);
        tList clipped;
        cPEQQmlBackEnd::ClipTriangleStrip({c.a, c.b, c.c}, p, d, clipped);
        for (const tVertex& v : clipped)
            EXPECT_LE(v.x, 1.0f + 1e-5f) << "case " << c.code;
        // The inside part of the triangle, by its area: the triangle cut by x = 1.
        QPolygonF triangle({QPointF(c.a.x, c.a.y), QPointF(c.b.x, c.b.y), QPointF(c.c.x, c.c.y)});
        const QPolygonF inside = triangle.intersected(QPolygonF(QRectF(-10, -10, 11, 30)));
        double expected = 0.0;
        for (int i = 0; i + 1 < inside.size(); ++i)
            expected += inside[i].x() * inside[i + 1].y() - inside[i + 1].x() * inside[i].y();
        EXPECT_NEAR(StripArea(clipped), std::fabs(expected) / 2.0, 1e-4) << "case " << c.code;
    }

    const tList two{in1, out1};
    tList same;
    cPEQQmlBackEnd::ClipTriangleStrip(two, p, d, same);
    EXPECT_EQ(same.size(), 2u);
}

TEST(PEQRenderingTest, UncomputableIntersectionAppendsTheNearerEnd)
{
    cRecordingEventLogger logger;
    const QSGGeometry::Point2D p{1.0f, 0.0f};
    const QSGGeometry::Point2D d{0.0f, 1.0f};
    tVertex out;
    EXPECT_FALSE(cPEQQmlBackEnd::GetLineLineSegmentIntersection(p, d, V(0, 0), V(0, 5), out));
    EXPECT_FALSE(cPEQQmlBackEnd::GetLineLineSegmentIntersection(p, d, V(2, 0), V(3, 0), out));

    // A vertex at infinity is outside, but no crossing with it can be computed.
    const float infinity = std::numeric_limits<float>::infinity();
    tList clipped;
    cPEQQmlBackEnd::ClipTriangleStrip({V(infinity, 0), V(0, 0), V(0, 2)}, p, d, clipped);
    ASSERT_EQ(clipped.size(), 5u);
    for (const tVertex& v : clipped) {
        EXPECT_EQ(v.x, 0.0f);
        EXPECT_TRUE(v.y == 0.0f || v.y == 2.0f);
    }
    EXPECT_EQ(logger.CountErrors("Problem getting intersection"), 2);
}

TEST(PEQRenderingTest, FillCrossingItsBaseRepeatsTheCrossing)
{
    tList list;
    cPEQQmlBackEnd::DrawFill(10.0, {QPointF(0, 0), QPointF(10, 20)}, QColor(255, 0, 0, 128), list);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_FLOAT_EQ(list[2].x, 5.0f);
    EXPECT_FLOAT_EQ(list[3].x, 5.0f);
    EXPECT_FLOAT_EQ(list[2].y, 10.0f);
    // Premultiplied: 128/255 × 255.
    EXPECT_EQ(list[0].r, 128);
    EXPECT_EQ(list[0].a, 128);

    tList none;
    cPEQQmlBackEnd::DrawLine({QPointF(1, 1)}, Qt::white, 2.0f, none);
    EXPECT_TRUE(none.empty());
}

TEST(PEQRenderingTest, SelectedHandleIsRingAndDisc)
{
    sDrawnGraph setup;
    tList ring;
    setup.graph.DrawDragHandle(setup.band, ring);
    // 38 ring points; each half of the line holds every point and its edge, the second half
    // joined to the first by two repeated vertices.
    EXPECT_EQ(ring.size(), 2u * 38 * 2 + 2);

    setup.band.setBandSelected(true);
    tList disc;
    setup.graph.DrawDragHandle(setup.band, disc);
    // The join, the centre, 38 ring points and two more for each odd one.
    EXPECT_EQ(disc.size(), ring.size() + 2 + 1 + 38 + 2 * 19);
}

TEST(PEQRenderingTest, OverviewAndBypassChangeWhatIsDrawn)
{
    sDrawnGraph setup;
    setup.graph.setProperty("grayLineColor", QColor(1, 2, 3));
    setup.graph.setProperty("combinedColor", QColor(200, 100, 50));
    setup.graph.setShowDragHandles(false);
    const tList normal = setup.Vertices();

    setup.graph.setProperty("overviewMode", true);
    const tList overview = setup.Vertices();
    // No band curve, no fill of the band, no zero line; the combined curve and its fill remain.
    EXPECT_LT(overview.size(), normal.size());
    bool combined = false;
    for (const tVertex& v : overview)
        combined = combined || (v.r == 200 && v.g == 100 && v.b == 50);
    EXPECT_TRUE(combined);

    setup.graph.setProperty("overviewMode", false);
    setup.graph.SetBypass(0, true);
    bool grey = false;
    for (const tVertex& v : setup.Vertices())
        grey = grey || (v.r == 1 && v.g == 2 && v.b == 3);
    EXPECT_TRUE(grey);
}

TEST(PEQRenderingTest, WithoutHandlesNothingIsClippedAtTheSides)
{
    sDrawnGraph setup;
    setup.graph.setShowDragHandles(false);
    setup.graph.setSize(QSizeF(300, 325));
    // The graph keeps its columns, so its curves reach past the narrowed item on the right.
    setup.graph.setAllowSizeChanges(false);
    float maxX = 0.0f;
    for (const tVertex& v : setup.Vertices())
        maxX = std::max(maxX, v.x);
    EXPECT_GT(maxX, 300.0f);

    setup.graph.setShowDragHandles(true);
    maxX = 0.0f;
    for (const tVertex& v : setup.Vertices())
        maxX = std::max(maxX, v.x);
    EXPECT_LE(maxX, 300.0f);
}

TEST(PEQRenderingTest, PaintNodeHoldsTheWholeStrip)
{
    sDrawnGraph setup;
    QSGNode* node = setup.graph.updatePaintNode(nullptr, nullptr);
    ASSERT_EQ(node->type(), QSGNode::GeometryNodeType);
    QSGGeometry* geometry = static_cast<QSGGeometryNode*>(node)->geometry();
    EXPECT_EQ(geometry->drawingMode(), QSGGeometry::DrawTriangleStrip);
    EXPECT_EQ(size_t(geometry->vertexCount()), setup.Vertices().size());
    const tVertex* vertices = geometry->vertexDataAsColoredPoint2D();
    for (int i = 0; i < geometry->vertexCount(); ++i)
        ASSERT_TRUE(std::isfinite(vertices[i].x) && std::isfinite(vertices[i].y)) << i;
    delete node;
}

// A graph with nothing to draw yet gives the scene graph no node, and takes back the one it had:
// a node first filled empty could be kept from showing the curve it is given later.
TEST(PEQRenderingTest, NothingToDrawMakesNoNode)
{
    cPEQQmlBackEnd graph;
    graph.setSize(QSizeF(120, 60));
    graph.setAllowSizeChanges(true);
    graph.setProperty("overviewMode", true);
    graph.setDrawCombinedCurve(false);
    EXPECT_EQ(graph.updatePaintNode(nullptr, nullptr), nullptr);
    EXPECT_EQ(graph.updatePaintNode(new QSGGeometryNode, nullptr), nullptr);
}
