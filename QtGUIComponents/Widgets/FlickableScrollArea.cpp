#include "QtGUIComponents/Widgets/FlickableScrollArea.h"

#include "QtGUIComponents/Widgets/CustomScrollBar.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kGlideTickMilliseconds = 20;
// Glide speeds are limited to this many pixels per second; the glide loses as many per second.
constexpr float kSpeedLimit = 1000.0f;
constexpr float kStopSpeed = 10.0f;

void ScrollBy(QScrollBar* bar, double pixels)
{
    bar->setValue(int(bar->value() - pixels));
}

bool AtAnEnd(const QScrollBar* bar)
{
    return bar->value() <= bar->minimum() || bar->value() >= bar->maximum();
}

float Decelerate(float velocity, float step, const QScrollBar* bar)
{
    if (std::fabs(velocity) < step || AtAnEnd(bar))
        return 0.0f;
    return velocity > 0 ? velocity - step : velocity + step;
}
} // namespace

cFlickableScrollArea::cFlickableScrollArea(QWidget* parent)
    : QScrollArea(parent)
    , mInputOverlay(new QWidget(this))
    , mScrollTimer(new QTimer(this))
    , mClock(MonotonicMillisecondClock())
{
    mLastTime = mClock();
    mInputOverlay->installEventFilter(this);
    mInputOverlay->setAttribute(Qt::WA_NoSystemBackground);
    const double s = cScreenScaling::GetScalingFactor();
    const unsigned char length = static_cast<unsigned char>(std::min(255, int(28 * s)));
    const unsigned char thickness = static_cast<unsigned char>(std::min(255, int(8 * s)));
    setVerticalScrollBar(new cCustomScrollBar(this, false, length, thickness, QColor(0, 0, 0)));
    setHorizontalScrollBar(new cCustomScrollBar(this, true, length, thickness, QColor(0, 0, 0)));
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(" * { background-color: rgba(0, 0, 0, 0); border-color: rgba(0, 0, 0, 0) } ");
    mScrollTimer->setInterval(kGlideTickMilliseconds);
    connect(mScrollTimer, &QTimer::timeout, this, &cFlickableScrollArea::ScrollTimer);
}

void cFlickableScrollArea::SetClock(tMillisecondClock clock)
{
    if (!clock)
        return;
    mClock = std::move(clock);
    mLastTime = mClock();
}

void cFlickableScrollArea::setWidget(QWidget* content)
{
    if (QWidget* old = widget())
        old->removeEventFilter(this);
    QScrollArea::setWidget(content);
    if (content != nullptr) {
        content->installEventFilter(this);
        mInputOverlay->resize(content->size());
    }
    mInputOverlay->raise();
}

void cFlickableScrollArea::SetSurpressScrolling(bool SurpressScrolling)
{
    mSurpressScrolling = SurpressScrolling;
}

void cFlickableScrollArea::StopScroll()
{
    mStopped = true;
    SetScrolling(false);
}

void cFlickableScrollArea::SetScrolling(bool scrolling)
{
    mScrolling = scrolling;
    if (scrolling) {
        // Speeds are measured from here, not from an earlier gesture.
        mLastTime = mClock();
        mLastCursor = mCursor;
        mScrollTimer->start();
        if (mPressedChild) {
            CancelPress(mPressedChild);
            mPressedChild = nullptr;
        }
    } else {
        mScrollTimer->stop();
        mVelocityX = 0.0f;
        mVelocityY = 0.0f;
    }
    Q_EMIT ScrollingSignal(scrolling);
}

void cFlickableScrollArea::CancelPress(QWidget* child)
{
    const QPointF away(-1000, -1000);
    QApplication::postEvent(child, new QMouseEvent(QEvent::MouseMove, away, child->mapToGlobal(QPoint(-1000, -1000)),
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(child, new QMouseEvent(QEvent::MouseButtonRelease, away,
                                                   child->mapToGlobal(QPoint(-1000, -1000)), Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
}

void cFlickableScrollArea::ScrollTimer()
{
    const qint64 now = mClock();
    qint64 dt = now - mLastTime;
    mLastTime = now;
    if (dt <= 0)
        dt = kGlideTickMilliseconds;
    if (mMouseDown) {
        const QPoint travel = mCursor - mLastCursor;
        mVelocityY = std::clamp(float(travel.y()) * 1000.0f / float(dt), -kSpeedLimit, kSpeedLimit);
        mVelocityX = std::clamp(float(travel.x()) * 1000.0f / float(dt), -kSpeedLimit, kSpeedLimit);
        mLastCursor = mCursor;
        return;
    }
    ScrollBy(horizontalScrollBar(), double(mVelocityX) * double(dt) / 1000.0);
    ScrollBy(verticalScrollBar(), double(mVelocityY) * double(dt) / 1000.0);
    const float step = float(dt);
    mVelocityY = Decelerate(mVelocityY, step, verticalScrollBar());
    mVelocityX = Decelerate(mVelocityX, step, horizontalScrollBar());
    if (std::fabs(mVelocityY) < kStopSpeed && std::fabs(mVelocityX) < kStopSpeed)
        SetScrolling(false);
}

bool cFlickableScrollArea::CheckClickPassThroughPermission(QMouseEvent*, QWidget*)
{
    return true;
}

void cFlickableScrollArea::wheelEvent(QWheelEvent* event)
{
    QScrollArea::wheelEvent(event);
}

bool cFlickableScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && watched != mInputOverlay) {
        if (event->type() == QEvent::Resize)
            mInputOverlay->resize(static_cast<QResizeEvent*>(event)->size());
        return false;
    }
    if (watched != mInputOverlay)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return OverlayMouseEvent(static_cast<QMouseEvent*>(event));
    default:
        return QScrollArea::eventFilter(watched, event);
    }
}

bool cFlickableScrollArea::OverlayMouseEvent(QMouseEvent* event)
{
    const QEvent::Type type = event->type();
    const QPointF screenPosition = event->screenPos();
    mCursor = screenPosition.toPoint();
    switch (type) {
    case QEvent::MouseButtonPress:
        mStopped = false;
        mLastPosition = screenPosition;
        mMouseDown = true;
        SetScrolling(false);
        break;
    case QEvent::MouseButtonRelease:
        mMouseDown = false;
        break;
    case QEvent::MouseMove:
        if (!mSurpressScrolling) {
            double dx = screenPosition.x() - mLastPosition.x();
            double dy = screenPosition.y() - mLastPosition.y();
            if (!mScrolling && !mStopped) {
                const bool vertical = mVerticalFlick && std::fabs(dy) > mVerticalThreshold &&
                                      verticalScrollBar()->maximum() != 0;
                const bool horizontal = mHorizontalFlick && std::fabs(dx) > mHorizontalThreshold &&
                                        horizontalScrollBar()->maximum() != 0;
                if (vertical || horizontal) {
                    SetScrolling(true);
                    dx = 0;
                    dy = 0;
                }
            }
            if (mScrolling && !mStopped) {
                ScrollBy(verticalScrollBar(), dy);
                ScrollBy(horizontalScrollBar(), dx);
                mLastPosition = screenPosition;
            }
        }
        break;
    default:
        break;
    }

    // While scrolling the gesture is the area's alone: consumed rather than left to go up, for
    // the release that ends a scroll would reach the window, whose redirecting manager hands
    // presses and releases nobody took to a control near the finger.
    if (mScrolling)
        return true;

    if (type == QEvent::MouseButtonPress) {
        const QPoint point = event->localPos().toPoint() + mInputOverlay->pos();
        mInputOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        QWidget* child = childAt(point);
        mInputOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        mPressedChild = child != mInputOverlay ? child : nullptr;
    }
    if (mPressedChild && CheckClickPassThroughPermission(event, mPressedChild)) {
        const QPointF local = mPressedChild->mapFromGlobal(screenPosition.toPoint()) +
                              (screenPosition - screenPosition.toPoint());
        QApplication::postEvent(mPressedChild, new QMouseEvent(type, local, screenPosition, event->button(),
                                                               event->buttons(), event->modifiers()));
    }
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)
        mPressedChild = nullptr;
    return true;
}

#include "moc_FlickableScrollArea.cpp"
