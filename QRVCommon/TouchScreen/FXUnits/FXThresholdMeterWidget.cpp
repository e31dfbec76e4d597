#include "QRVCommon/TouchScreen/FXUnits/FXThresholdMeterWidget.h"

#include <QPainter>

cFXThresholdMeterWidget::cFXThresholdMeterWidget(SWORD minimum, SWORD maximum, QWidget* parent)
    : cFXLevelBarMeterBase(minimum, maximum, QSize(15, 73), parent)
{
    FinishSetUp();
}

cFXThresholdMeterWidget::~cFXThresholdMeterWidget() = default;

int cFXThresholdMeterWidget::MarkerRow(SWORD thresholdLevel) const
{
    return int(float(int(mMaximumLevel) - int(thresholdLevel)) * mScale);
}

void cFXThresholdMeterWidget::ScaleChanged()
{
    const int w = width();
    mMarkerY = MarkerRow(mThresholdLevel);
    mMarkerLeftX = w >= 4 ? w / 2 - 2 : 0;
    mMarkerRightX = qMin(w, w / 2 + 2);
}

QRect cFXThresholdMeterWidget::BarStripColumns() const
{
    // Inside the three-pixel frame; empty below 7 pixels of width.
    return QRect(QPoint(3, 0), QPoint(width() - 4, 0));
}

void cFXThresholdMeterWidget::SetThreshold(SWORD code)
{
    const SWORD level = SWORD(code - kLevelToCode);
    if (level == mThresholdLevel)
        return;
    mThresholdLevel = level;
    const int oldY = mMarkerY;
    mMarkerY = MarkerRow(level);
    CallUpdateRect(QRect(QPoint(0, qMin(oldY, mMarkerY) - 4), QPoint(width() - 1, qMax(oldY, mMarkerY) + 4)));
}

void cFXThresholdMeterWidget::AddBorder(QPixmap& pixmap)
{
    QPainter painter(&pixmap);
    const int right = pixmap.width() - 1;
    const int bottom = pixmap.height() - 1;
    const QColor rings[3] = {QColor(153, 153, 153), Qt::white, Qt::black};
    for (int k = 0; k < 3; ++k) {
        painter.setPen(rings[k]);
        painter.drawLine(k, k, right - k, k);
        painter.drawLine(k, k + 1, k, bottom - k - 1);
        painter.drawLine(right - k, k + 1, right - k, bottom - k - 1);
        painter.drawLine(k, bottom - k, right - k, bottom - k);
    }
}

void cFXThresholdMeterWidget::PaintOverlay(QPainter& painter)
{
    const int y = mMarkerY;
    const int L = mMarkerLeftX;
    const int R = mMarkerRightX;
    painter.setPen(Qt::black);
    for (int k = 0; k <= 3; ++k) {
        for (int row : {y - k, y + k}) {
            painter.drawLine(L - 1 - k, row, L - k, row);
            painter.drawLine(R + k, row, R + 1 + k, row);
            if (k == 0)
                break;
        }
    }
    for (int row : {y - 4, y + 4}) {
        painter.drawLine(0, row, L - 4, row);
        painter.drawLine(R + 4, row, L + R, row);
    }
    painter.setPen(Qt::white);
    for (int k = 0; k <= 3; ++k) {
        for (int row : {y - k, y + k}) {
            painter.drawLine(0, row, L - 2 - k, row);
            painter.drawLine(R + 2 + k, row, L + R, row);
            if (k == 0)
                break;
        }
    }
}

#include "moc_FXThresholdMeterWidget.cpp"
