#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphCurves.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

void PaintColumnCurve(QPainter& painter, const QPen& pen, const double* y, int columns)
{
    painter.setPen(pen);
    for (int i = 0; i + 1 < columns; ++i)
        painter.drawLine(QPointF(i, y[i]), QPointF(i + 1, y[i + 1]));
}

void FillAndOutlinePath(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& line)
{
    painter.fillPath(path, fill);
    QPen pen(line, 0);
    pen.setCosmetic(true);
    painter.strokePath(path, pen);
}
