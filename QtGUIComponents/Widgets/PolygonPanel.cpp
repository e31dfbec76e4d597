#include "QtGUIComponents/Widgets/PolygonPanel.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

void cPolygonPanel::SetPolygon(QPolygon polygon)
{
    mPolygon = std::move(polygon);
    setMask(QRegion(mPolygon, Qt::OddEvenFill));
    const QRect bounds = mPolygon.boundingRect();
    setFixedSize(bounds.width(), bounds.height());
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cPolygonPanel::RebuildPixmap()
{
    mPixmapDirty = false;
    if (width() <= 0 || height() <= 0) {
        mPixmap = QPixmap();
        return;
    }
    mPixmap = QPixmap(size());
    mPixmap.fill(QColor(0, 0, 0, 0));
    if (mPolygon.isEmpty())
        return;
    QPainter painter(&mPixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.moveTo(mPolygon.first());
    for (const QPoint& point : mPolygon)
        path.lineTo(point);
    QLinearGradient gradient(width() / 2, 0, width() / 2, height());
    gradient.setColorAt(0, QColor(90, 90, 90));
    gradient.setColorAt(1, QColor(37, 37, 37));
    painter.fillPath(path, gradient);
    // The outline stays open unless the polygon repeats its first point.
    painter.strokePath(path, QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void cPolygonPanel::paintEvent(QPaintEvent*)
{
    if (mPixmapDirty)
        RebuildPixmap();
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, width(), height(), mPixmap);
}

void cPolygonPanel::resizeEvent(QResizeEvent*)
{
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

#include "moc_PolygonPanel.cpp"
