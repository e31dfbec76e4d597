#include "QtGUIComponents/QMLItems/internal/ColoredStripNode.h"

#include "KVNet/Core/DebugTrace.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

QSGGeometryNode* ColoredStripNode(QSGNode* oldNode, bool& created)
{
    created = false;
    if (oldNode == nullptr) {
        auto* node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 3, 0,
                                         QSGGeometry::UnsignedShortType);
        geometry->setLineWidth(1);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        node->setGeometry(geometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        created = true;
        return node;
    }
    if (oldNode->type() == QSGNode::GeometryNodeType)
        return static_cast<QSGGeometryNode*>(oldNode);
    DebugErrTrace(TRACE_HERE, "Could not get geometry node");
    return nullptr;
}
