#pragma once

class QQuickItem;
class QSGGeometry;
class QSGNode;

// The one node of an item that draws itself as a single triangle strip of coloured points, with
// the geometry to fill: made on the first repaint (created is then set), taken back on the later
// ones. Qt Quick's software renderer draws no custom geometry, so in a window it renders the node
// is one that paints the same triangles with the window's painter. A node of any other kind is
// traced as "Could not get geometry node" and gives a null node; the caller returns its old node.
struct sColoredStrip
{
    QSGNode* node = nullptr;
    QSGGeometry* geometry = nullptr;

    // Once the geometry holds the new points: the node is drawn again.
    void GeometryChanged() const;
};
sColoredStrip ColoredStripNode(const QQuickItem& item, QSGNode* oldNode, bool& created);
