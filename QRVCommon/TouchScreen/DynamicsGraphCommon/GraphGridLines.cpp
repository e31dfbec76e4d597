#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphGridLines.h"

#include <QPainter>
#include <QPen>

void sGraphGridLines::Paint(QPainter& painter, const QPen& pen, const std::function<double(UWORD)>& column,
                            const std::function<double(int)>& row, double left, double right, double bottom,
                            bool wholePixels) const
{
    painter.setPen(pen);
    for (int i = 0; i < mNumFrequencies; ++i) {
        const double x = column(mFrequencies[i]);
        if (wholePixels)
            painter.drawLine(int(x), 0, int(x), int(bottom));
        else
            painter.drawLine(QPointF(x, 0.0), QPointF(x, bottom));
    }
    for (int i = 0; i < mNumGains; ++i) {
        const double y = row(mGains[i]);
        if (wholePixels)
            painter.drawLine(int(left), int(y), int(right), int(y));
        else
            painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
}
