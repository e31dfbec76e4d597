#include "QRVQtGUIComponents/ProcessingGraphs/RTAMeter.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kBarColour(255, 7, 65);

} // namespace

void cRTAMeter::SetHOffset(double centreX, UWORD graphHeight)
{
    mRect.setRect(centreX - kWidth / 2, mRect.y(), kWidth, graphHeight - kBottomMargin - mRect.y());
}

bool cRTAMeter::SetValue(SWORD value)
{
    if (mValue.exchange(value) == value)
        return false;
    mDirty.store(true);
    return true;
}

void cRTAMeter::Paint(QPainter& painter, float unitsPerPixel, UWORD graphHeight)
{
    if (!mDirty.exchange(false))
        return;
    painter.fillRect(mRect.adjusted(-1, -1, 1, 1), QColor(0, 0, 0, 0));
    const double bottom = mRect.bottom();
    const double lowest = std::max(0, graphHeight - kBottomMargin);
    const double top = std::clamp(graphHeight - (mValue.load() - kBottomValue) * double(unitsPerPixel), 0.0, lowest);
    mRect.setTop(top);
    mRect.setBottom(bottom);
    painter.fillRect(mRect, kBarColour);
}
