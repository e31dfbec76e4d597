#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/GateGraph.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A gate graph framed by a gradient border; passes the graph's drag point selection on.
class cGateGraphWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cGateGraphWidget(QWidget* parent = nullptr);

    cGateGraph* Graph() const { return mGraph; }
    void SetBorderColour(const QColor& colour);

Q_SIGNALS:
    void DragPointSelected(cGateGraph::eGateDragPoint point);

public Q_SLOTS:
    void GateGraphDragPointSelected(cGateGraph::eGateDragPoint point);
    void ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateBorderPixmap();

    cGateGraph* mGraph;
    double mBorderWidth;
    QColor mBorderColour;
    QPixmap mBorderPixmap;
    bool mBorderUpdateRequired = true;
};
