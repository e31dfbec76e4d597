#include "QtGUIComponents/Widgets/BasicMeterWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/PageStyledOpaqueMeters.h"

#include <QPainter>

#include <algorithm>

std::atomic<bool> cBasicMeterWidget::mAllowUpdates{true};

cBasicMeterWidget::cBasicMeterWidget(QWidget* parent) : QWidget(parent)
{
    resize(3, 123);
    mBarWidth = width();
    mBarHeight = height();
    connect(this, &cBasicMeterWidget::UpdateThisRect, this, &cBasicMeterWidget::UpdateRect);
}

int cBasicMeterWidget::GetMaxPixels()
{
    const eAlignment alignment = mAlignment;
    if (alignment == HORIZONTAL)
        return mBarWidth;
    if (alignment != VERTICAL)
        DebugErrTrace(TRACE_HERE, "Unhandled Alignment: %d", static_cast<int>(alignment));
    return mBarHeight;
}

void cBasicMeterWidget::SetPixmaps(const QPixmap& active, const QPixmap& inactive)
{
    mActivePixmap = active;
    mInactivePixmap = inactive;
}

bool cBasicMeterWidget::RequestsAllowed() const
{
    return mAllowUpdates && mShown;
}

QRect cBasicMeterWidget::Band(int lo, int hi)
{
    const int w = mBarWidth;
    const int h = mBarHeight;
    const eAlignment alignment = mAlignment;
    if (alignment == VERTICAL)
        return QRect(QPoint(0, h - hi), QPoint(w - 1, h - lo));
    if (alignment == HORIZONTAL)
        return QRect(QPoint(lo, 0), QPoint(hi, h - 1));
    DebugErrTrace(TRACE_HERE, "Unhandled Alignment: %d", static_cast<int>(alignment));
    return QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
}

void cBasicMeterWidget::SetLevelInPixels(int pixels)
{
    const int old = mLevelInPixels.exchange(pixels);
    if (old == pixels)
        return;
    CallUpdateRect(Band(std::min(old, pixels), std::max(old, pixels)));
}

void cBasicMeterWidget::SetLevelAndPeakInPixels(int level, int peak)
{
    const int oldLevel = mLevelInPixels.exchange(level);
    const int oldPeak = mPeakInPixels.exchange(peak);
    if (oldLevel == level && oldPeak == peak)
        return;
    const int lo = std::min({oldLevel, level, peak, oldPeak});
    const int hi = std::max({oldLevel, level, peak, oldPeak});
    CallUpdateRect(Band(lo, hi));
}

void cBasicMeterWidget::CallUpdateRect(QRect dirtyRect)
{
    if (!dirtyRect.isEmpty())
        cDrawingUtility::NoteRequest();
    if (!RequestsAllowed() || dirtyRect.isEmpty())
        return;
    Q_EMIT UpdateThisRect(dirtyRect);
}

void cBasicMeterWidget::UpdateRect(QRect DirtyRect)
{
    if (updatesEnabled())
        update(DirtyRect);
}

void cBasicMeterWidget::MakeOpaque()
{
    cPageStyledOpaqueMeters::StyleOpaque(*this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cBasicMeterWidget::resizeEvent(QResizeEvent* event)
{
    mBarWidth = width();
    mBarHeight = height();
    QWidget::resizeEvent(event);
}

void cBasicMeterWidget::showEvent(QShowEvent* event)
{
    mShown = true;
    QWidget::showEvent(event);
}

void cBasicMeterWidget::hideEvent(QHideEvent* event)
{
    mShown = false;
    QWidget::hideEvent(event);
}

void cBasicMeterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (mDisconnected)
    {
        painter.drawPixmap(0, 0, mInactivePixmap);
        return;
    }
    const int l = std::clamp(static_cast<int>(mLevelInPixels), 0, std::max(w, h));
    const int p = mPeakInPixels;
    const bool rises = mRisesFromBase;
    auto blit = [&painter](const QPixmap& pixmap, QRect rect) { painter.drawPixmap(rect, pixmap, rect); };
    eAlignment alignment = mAlignment;
    bool peakLine = p != l;
    if (alignment != VERTICAL && alignment != HORIZONTAL)
    {
        DebugErrTrace(TRACE_HERE, "Unhandled Alignment: %d", static_cast<int>(alignment));
        alignment = VERTICAL;
        peakLine = false;
    }
    if (alignment == VERTICAL)
    {
        if (rises || mAlignment != VERTICAL) // a bad alignment draws as vertical rising
        {
            if (h - l != 0)
                blit(mInactivePixmap, QRect(0, 0, w, h - l));
            if (l != 0)
                blit(mActivePixmap, QRect(0, h - l, w, l));
            if (peakLine)
                blit(mActivePixmap, QRect(0, h - p, w, 1));
        }
        else
        {
            if (l != 0)
                blit(mInactivePixmap, QRect(0, h - l, w, l));
            if (h - l != 0)
                blit(mActivePixmap, QRect(0, 0, w, h - l));
            if (peakLine)
                blit(mActivePixmap, QRect(0, p, w, 1));
        }
        return;
    }
    if (rises)
    {
        if (w - l != 0)
            blit(mInactivePixmap, QRect(l, 0, w - l, h));
        if (l != 0)
            blit(mActivePixmap, QRect(0, 0, l, h));
        if (peakLine)
            blit(mActivePixmap, QRect(p, 0, 1, h));
    }
    else
    {
        if (l != 0)
            blit(mInactivePixmap, QRect(0, 0, l, h));
        if (w - l != 0)
            blit(mActivePixmap, QRect(l, 0, w - l, h));
        if (peakLine)
            blit(mActivePixmap, QRect(w - p, 0, 1, h));
    }
}

#include "moc_BasicMeterWidget.cpp"
