#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphWidget.h"

#include "QRVQtGUIComponents/FillStyle.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

#include <algorithm>

cGateGraphWidget::cGateGraphWidget(QWidget* parent)
    : QWidget(parent)
    , mGraph(new cGateGraph(this))
    , mBorderWidth(std::max(1.0, cScreenScaling::GetScalingFactor()))
    , mBorderColour(167, 169, 172)
{
    mGraph->SetOpaqueCornerColour(mBorderColour);
    connect(mGraph, &cGateGraph::DragPointSelected, this, &cGateGraphWidget::GateGraphDragPointSelected);
}

void cGateGraphWidget::SetBorderColour(const QColor& colour)
{
    mBorderColour = colour;
    mGraph->SetOpaqueCornerColour(colour);
    mBorderUpdateRequired = true;
    cDrawingUtility::Update(this);
}

void cGateGraphWidget::GateGraphDragPointSelected(cGateGraph::eGateDragPoint point)
{
    Q_EMIT DragPointSelected(point);
}

void cGateGraphWidget::ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint point)
{
    mGraph->ExternalSetCurrentDragpoint(point);
}

void cGateGraphWidget::resizeEvent(QResizeEvent*)
{
    const int border = int(mBorderWidth);
    mGraph->setGeometry(border, border, int(width() - 2 * mBorderWidth), int(height() - 2 * mBorderWidth));
    mBorderUpdateRequired = true;
}

void cGateGraphWidget::CreateBorderPixmap()
{
    mBorderUpdateRequired = false;
    if (width() <= 0 || height() <= 0) {
        mBorderPixmap = QPixmap();
        return;
    }
    mBorderPixmap = QPixmap(size());
    mBorderPixmap.fill(Qt::transparent);
    QPainter painter(&mBorderPixmap);
    const sFillStyle fill(true, QColor(167, 169, 172), QColor(230, 230, 230), QColor(167, 169, 172), true, 0.0, 0.5,
                          1.0);
    painter.fillRect(rect(), fill.CreateBrush(QSizeF(size())));
}

void cGateGraphWidget::paintEvent(QPaintEvent*)
{
    if (mBorderUpdateRequired)
        CreateBorderPixmap();
    QPainter painter(this);
    if (!mBorderPixmap.isNull())
        painter.drawPixmap(0, 0, mBorderPixmap);
}

#include "moc_GateGraphWidget.cpp"
