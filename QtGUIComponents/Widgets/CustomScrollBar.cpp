#include "QtGUIComponents/Widgets/CustomScrollBar.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

cCustomScrollBar::cCustomScrollBar(QWidget* parent, bool horizontal, unsigned char scrollerLength,
                                   unsigned char scrollerThickness, QColor backgroundColour)
    : QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, parent)
    , mGrooveRect(rect())
    , mScrollerLength(scrollerLength)
    , mScrollerThickness(scrollerThickness)
    , mBackgroundColour(backgroundColour)
{
    FetchPixmaps(horizontal ? QSize(mScrollerLength, mScrollerThickness) : QSize(mScrollerThickness, mScrollerLength));
}

void cCustomScrollBar::FetchPixmaps(QSize scrollerSize)
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const bool horizontal = orientation() == Qt::Horizontal;
    mScrollerPixmap = factory->GetListboxSlider(
        scrollerSize, horizontal ? QStringLiteral("CustomScrollBar Horizontal") : QStringLiteral("CustomScrollBar Vertical"));
    mGroovePixmap = factory->GetListboxSliderGroove(
        size(), horizontal ? QStringLiteral("DEFAULT Horizontal") : QStringLiteral("DEFAULT"));
}

void cCustomScrollBar::resizeEvent(QResizeEvent* event)
{
    QScrollBar::resizeEvent(event);
    mGrooveRect = rect();
    // Once laid out the scroller spans the whole thickness of the bar.
    FetchPixmaps(orientation() == Qt::Horizontal ? QSize(mScrollerLength, height()) : QSize(width(), mScrollerLength));
}

QSize cCustomScrollBar::sizeHint() const
{
    ensurePolished();
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int minimumLength = style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, this);
    const QSize size = orientation() == Qt::Horizontal
                           ? QSize(minimumLength + 2 * mScrollerThickness, mScrollerThickness)
                           : QSize(mScrollerThickness, minimumLength + 2 * mScrollerThickness);
    return style()->sizeFromContents(QStyle::CT_ScrollBar, &option, size, this).expandedTo(QApplication::globalStrut());
}

QRect cCustomScrollBar::GetScrollerRect() const
{
    const double range = double(maximum()) - double(minimum());
    if (range <= 0.0)
        return QRect();
    // Measured from the minimum, so a range that does not start at 0 keeps the scroller inside.
    const double travelled = double(value()) - double(minimum());
    const QSize scroller = mScrollerPixmap.size();
    if (orientation() == Qt::Vertical)
        return QRect(0, int(travelled * (height() - scroller.height()) / range), scroller.width(), scroller.height());
    return QRect(int(travelled * (width() - scroller.width()) / range), 0, scroller.width(), scroller.height());
}

void cCustomScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillRect(rect(), mBackgroundColour);
    painter.drawPixmap(mGrooveRect, mGroovePixmap);
    const QRect scroller = GetScrollerRect();
    if (!scroller.isEmpty())
        painter.drawPixmap(scroller, mScrollerPixmap);
}

#include "moc_CustomScrollBar.cpp"
