#include "QtGUIComponents/QMLItems/MeterClipItem.h"

#include <gtest/gtest.h>

#include <QSGGeometryNode>

#include <cmath>
#include <memory>

namespace {
struct sClip
{
    sClip(float width, float height, float radius, float clipHeight)
    {
        item.setSize(QSizeF(width, height));
        item.setRadius(radius);
        item.setClipHeight(clipHeight);
    }
    // Rebuilds the geometry as a repaint does and hands it back.
    QSGGeometry* Paint()
    {
        node.reset(static_cast<QSGGeometryNode*>(item.updatePaintNode(node.release(), nullptr)));
        return node->geometry();
    }
    cMeterClipItem item;
    std::unique_ptr<QSGGeometryNode> node;
};

bool AllFinite(const QSGGeometry* geometry)
{
    const auto* v = geometry->vertexDataAsColoredPoint2D();
    for (int i = 0; i < geometry->vertexCount(); ++i)
        if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y))
            return false;
    return true;
}
} // namespace

TEST(MeterClipItemTest, VertexCountFollowsTheRadius)
{
    const struct
    {
        float radius;
        int segments;
        int vertices;
    } cases[] = {{4.0f, 3, 54}, {1.0f, 2, 42}, {0.5f, 1, 30}, {0.05f, 1, 30}, {-2.0f, 0, 4}, {0.0f, 0, 4}};
    for (const auto& c : cases) {
        sClip clip(20, 100, c.radius, 60);
        if (c.segments > 0) {
            EXPECT_EQ(cMeterClipItem::SegmentsPerQuarter(c.radius), c.segments) << c.radius;
        }
        QSGGeometry* geometry = clip.Paint();
        EXPECT_EQ(geometry->vertexCount(), c.vertices) << c.radius;
        EXPECT_TRUE(AllFinite(geometry)) << c.radius;
        EXPECT_GE(clip.item.radius(), 0.0f);
    }
}

TEST(MeterClipItemTest, CoverReachesTheClipHeightFromTopOrBottom)
{
    sClip clip(20, 100, 0, 30);
    clip.item.setColor(QColor(0, 0, 0, 178));
    auto* v = clip.Paint()->vertexDataAsColoredPoint2D();
    EXPECT_EQ(v[0].y, 0.0f);
    EXPECT_EQ(v[3].y, 30.0f);
    EXPECT_EQ(v[3].x, 20.0f);
    EXPECT_EQ(v[0].a, 178);

    clip.item.setInvertY(true);
    v = clip.Paint()->vertexDataAsColoredPoint2D();
    EXPECT_EQ(v[0].y, 70.0f);
    EXPECT_EQ(v[3].y, 100.0f);

    // Rounded: the body never passes the clip line, and the radius is held to half the width.
    clip.item.setInvertY(false);
    clip.item.setRadius(50);
    QSGGeometry* geometry = clip.Paint();
    const int n = cMeterClipItem::SegmentsPerQuarter(10.0f);
    ASSERT_EQ(geometry->vertexCount(), 12 * n + 18);
    v = geometry->vertexDataAsColoredPoint2D();
    for (int i = 0; i < 4 * n + 4; ++i) {
        EXPECT_LE(v[i].y, 30.0f);
        EXPECT_GE(v[i].x, 0.0f);
        EXPECT_LE(v[i].x, 20.0f);
    }
    // The top centre pair sits r in from both sides.
    EXPECT_FLOAT_EQ(v[0].x, 10.0f);
    EXPECT_FLOAT_EQ(v[0].y, 0.0f);
}

TEST(MeterClipItemTest, EmptyItemDrawsNothingUntilItHasASize)
{
    sClip clip(0, 100, 4, 50);
    EXPECT_EQ(clip.Paint()->vertexCount(), 0);
    EXPECT_TRUE(clip.item.IsGeometryDirty());
    clip.item.setWidth(10);
    EXPECT_EQ(clip.Paint()->vertexCount(), 54);
    EXPECT_FALSE(clip.item.IsGeometryDirty());

    // Flattened ends put neighbours on one point; the fringe stays finite.
    clip.item.setClipHeight(0);
    EXPECT_TRUE(AllFinite(clip.Paint()));
}
