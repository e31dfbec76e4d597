#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QScrollBar>

// A scroll bar drawn with the list box's scroller and groove looks over a flat colour; pressing,
// dragging and paging stay QScrollBar's own.
class cCustomScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    cCustomScrollBar(QWidget* parent, bool horizontal, unsigned char scrollerLength, unsigned char scrollerThickness,
                     QColor backgroundColour);

    QSize sizeHint() const override;
    // Where the scroller is drawn for the current value; empty while the range is empty.
    QRect GetScrollerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FetchPixmaps(QSize scrollerSize);

    QPixmap mScrollerPixmap;
    QRect mGrooveRect;
    QPixmap mGroovePixmap;
    int mScrollerLength;
    int mScrollerThickness;
    QColor mBackgroundColour;
};
