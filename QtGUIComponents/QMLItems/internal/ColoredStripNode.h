#pragma once

class QSGGeometryNode;
class QSGNode;

// The one node of an item that draws itself as a single triangle strip of coloured points: made
// on the first repaint (created is then set), taken back on the later ones. A node of any other
// kind is traced as "Could not get geometry node" and gives null; the caller returns it as it is.
QSGGeometryNode* ColoredStripNode(QSGNode* oldNode, bool& created);
