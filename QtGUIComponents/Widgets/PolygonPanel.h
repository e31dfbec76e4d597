#pragma once

#include <QPixmap>
#include <QPolygon>
#include <QWidget>

// A panel cut to a polygon, drawn with a dark grey gradient and a black outline.
class cPolygonPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void SetPolygon(QPolygon polygon);
    const QPolygon& Polygon() const { return mPolygon; }
    const QPixmap& PanelPixmap() const { return mPixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RebuildPixmap();

    QPolygon mPolygon;
    bool mPixmapDirty = true;
    QPixmap mPixmap;
};
