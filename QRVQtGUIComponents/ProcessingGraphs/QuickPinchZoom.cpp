#include "QRVQtGUIComponents/ProcessingGraphs/QuickPinchZoom.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr int kAnimationMs = 200;
constexpr double kPointTolerance = 1e-12;
// A wheel notch (120) changes the zoom by 0.125.
constexpr double kWheelDeltaPerZoom = 960.0;

bool SamePoint(QPointF a, QPointF b)
{
    return std::fabs(a.x() - b.x()) <= kPointTolerance && std::fabs(a.y() - b.y()) <= kPointTolerance;
}

bool IsFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

double Manhattan(QPointF p)
{
    return std::fabs(p.x()) + std::fabs(p.y());
}

QPointF Centre(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return QPointF();
    QPointF sum;
    for (const QPointF& point : points)
        sum += point;
    return sum / double(points.size());
}

double Deviation(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return 0.0;
    const QPointF centre = Centre(points);
    double sum = 0.0;
    for (const QPointF& point : points)
        sum += std::hypot(point.x() - centre.x(), point.y() - centre.y());
    const double deviation = sum / double(points.size());
    if (std::isnan(deviation))
        DebugErrTrace(TRACE_HERE, "Deviation is nan");
    return deviation;
}

} // namespace

namespace {
std::atomic<int> sDefaultCellSize{cQuickPinchZoom::kDefaultCellSize};
} // namespace

void cQuickPinchZoom::SetDefaultCellSize(int size)
{
    sDefaultCellSize.store(size);
}

int cQuickPinchZoom::DefaultCellSize()
{
    return sDefaultCellSize.load();
}

cQuickPinchZoom::cQuickPinchZoom(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    // Without it the window hands the filter synthesised mouse events instead of the touches.
    setAcceptTouchEvents(true);
    setFiltersChildMouseEvents(true);
    mMousePoint.setId(-1);
}

void cQuickPinchZoom::setZoom(double zoom)
{
    // A zoom that is not a positive finite number would spread through every position.
    if (!std::isfinite(zoom)) {
        DebugErrTrace(TRACE_HERE, "Pinch zoom refuses the zoom %f", zoom);
        return;
    }
    if (zoom == mZoom)
        return;
    mZoom = zoom;
    Q_EMIT zoomChanged(mZoom);
}

void cQuickPinchZoom::setMinZoom(double zoom)
{
    if (zoom == mMinZoom || !std::isfinite(zoom))
        return;
    mMinZoom = zoom;
    Q_EMIT minZoomChanged(zoom);
}

void cQuickPinchZoom::setMaxZoom(double zoom)
{
    if (zoom == mMaxZoom || !std::isfinite(zoom))
        return;
    mMaxZoom = zoom;
    Q_EMIT maxZoomChanged(zoom);
}

void cQuickPinchZoom::setScaleFactor(double factor)
{
    if (factor == mScaleFactor)
        return;
    mScaleFactor = factor;
    Q_EMIT scaleFactorChanged(factor);
}

void cQuickPinchZoom::setMinZoomOvershoot(double zoom)
{
    if (zoom == mMinZoomOvershoot || !std::isfinite(zoom))
        return;
    mMinZoomOvershoot = zoom;
    Q_EMIT minZoomOvershootChanged(zoom);
}

void cQuickPinchZoom::setMaxZoomOvershoot(double zoom)
{
    if (zoom == mMaxZoomOvershoot || !std::isfinite(zoom))
        return;
    mMaxZoomOvershoot = zoom;
    Q_EMIT maxZoomOvershootChanged(zoom);
}

void cQuickPinchZoom::setOrigin(QPointF origin)
{
    if (!IsFinite(origin)) {
        DebugErrTrace(TRACE_HERE, "Pinch zoom refuses an origin that is not a number");
        return;
    }
    if (SamePoint(origin, mOrigin))
        return;
    MoveOrigin(origin);
}

void cQuickPinchZoom::MoveOrigin(QPointF origin)
{
    mOffset += (mOrigin - origin) * (1.0 - mZoom);
    mOrigin = origin;
    Q_EMIT originChanged(mOrigin);
    Q_EMIT offsetChanged(mOffset);
}

void cQuickPinchZoom::setOffset(QPointF offset)
{
    if (!IsFinite(offset)) {
        DebugErrTrace(TRACE_HERE, "Pinch zoom refuses an offset that is not a number");
        return;
    }
    if (SamePoint(offset, mOffset))
        return;
    mOffset = offset;
    Q_EMIT offsetChanged(mOffset);
}

void cQuickPinchZoom::setCellSize(int size)
{
    if (size == mCellSize)
        return;
    mCellSize = size;
    Q_EMIT cellSizeChanged(size);
}

void cQuickPinchZoom::setNavigationEnabled(bool enabled)
{
    if (enabled == mNavigationEnabled)
        return;
    mNavigationEnabled = enabled;
    Q_EMIT navigationEnabledChanged(enabled);
}

void cQuickPinchZoom::setOriginOffset(QPointF offset)
{
    if (!IsFinite(offset) || SamePoint(offset, mOriginOffset))
        return;
    mOriginOffset = offset;
    Q_EMIT originOffsetChanged(offset);
}

void cQuickPinchZoom::setContentObject(cZoomedContentObject* content)
{
    if (content == mContentObject)
        return;
    if (mContentObject != nullptr)
        disconnect(mContentObject, nullptr, this, nullptr);
    mContentObject = content;
    if (content != nullptr) {
        connect(content, &cZoomedContentObject::contentWidthChanged, this, &cQuickPinchZoom::ContentChangedSlot);
        connect(content, &cZoomedContentObject::contentHeightChanged, this, &cQuickPinchZoom::ContentChangedSlot);
    }
    Q_EMIT contentObjectChanged(content);
}

void cQuickPinchZoom::setGesturing(bool Gesturing)
{
    mGesturing = Gesturing;
    Q_EMIT movingChanged();
}

void cQuickPinchZoom::SetAnimating(bool animating)
{
    if (animating == mAnimating)
        return;
    mAnimating = animating;
    Q_EMIT movingChanged();
}

bool cQuickPinchZoom::HasContent() const
{
    return mContentObject != nullptr;
}

QAbstractAnimation* cQuickPinchZoom::Animation(const char* property, const QVariant& target, QEasingCurve::Type curve)
{
    auto* animation = new QPropertyAnimation(this, property);
    animation->setDuration(kAnimationMs);
    animation->setEasingCurve(curve);
    animation->setEndValue(target);
    return animation;
}

void cQuickPinchZoom::StartGroup(QAbstractAnimation* group)
{
    if (group == nullptr)
        return;
    group->setParent(this);
    SetAnimating(true);
    connect(group, &QAbstractAnimation::finished, this, &cQuickPinchZoom::AnimationFinished, Qt::QueuedConnection);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cQuickPinchZoom::CancelAnimations()
{
    QList<QPointer<QAbstractAnimation>> running;
    for (QObject* child : children())
        if (auto* animation = qobject_cast<QAbstractAnimation*>(child))
            running.append(animation);
    // Stopping deletes a group started to be deleted when stopped; the rest go later.
    for (const QPointer<QAbstractAnimation>& animation : running) {
        if (animation != nullptr)
            animation->stop();
        if (animation != nullptr)
            animation->deleteLater();
    }
    // A cancelled animation never reports its end: the view is no longer animating.
    SetAnimating(false);
}

void cQuickPinchZoom::AnimationFinished()
{
    for (QObject* child : children())
        if (auto* animation = qobject_cast<QAbstractAnimation*>(child))
            if (animation->state() != QAbstractAnimation::Stopped)
                return;
    SetAnimating(false);
    StartGroup(ClampOffsetAndZoom(mOffset, mZoom));
}

QPointF cQuickPinchZoom::ClampOffsetValue(QPointF offset, double zoom) const
{
    if (!HasContent())
        return offset;
    const auto clampAxis = [](double offsetValue, double origin, double zoomValue, double content, double item) {
        const double shift = origin * (1.0 - zoomValue);
        const double left = offsetValue + shift;
        double newLeft = left;
        if (left + content < item) {
            if (left < 0)
                newLeft = std::min(item - content, 0.0);
            else if (content < item)
                newLeft = 0;
        } else if (left > 0 && left + content > item) {
            newLeft = 0;
        }
        return newLeft - shift;
    };
    return QPointF(clampAxis(offset.x(), mOrigin.x(), zoom, mContentObject->contentWidth(zoom), width()),
                   clampAxis(offset.y(), mOrigin.y(), zoom, mContentObject->contentHeight(zoom), height()));
}

QPointF cQuickPinchZoom::Snapped(QPointF offset, double zoom) const
{
    const double cell = double(mCellSize) * zoom;
    // No grid to snap to: a zero cell would make every remainder not a number.
    if (!(cell > 0.0) || !std::isfinite(cell))
        return offset;
    const auto snapAxis = [cell, zoom](double value, double origin) {
        return std::round(value + std::remainder(std::fabs(value), cell) -
                          std::remainder(std::fabs(origin * (1.0 - zoom)), cell) + 0.5);
    };
    return QPointF(snapAxis(offset.x(), mOrigin.x()), snapAxis(offset.y(), mOrigin.y()));
}

QParallelAnimationGroup* cQuickPinchZoom::ClampOffsetAndZoom(QPointF Offset, double Zoom)
{
    // Clamping and snapping need the content's size; without it the view stays as it is.
    if (!HasContent())
        return nullptr;
    const double zoom = std::clamp(Zoom, mMinZoom, mMaxZoom);
    const QPointF target = Snapped(ClampOffsetValue(Offset, zoom), zoom);
    QParallelAnimationGroup* group = nullptr;
    const auto add = [&](QAbstractAnimation* animation) {
        if (group == nullptr)
            group = new QParallelAnimationGroup(this);
        group->addAnimation(animation);
    };
    if (zoom != Zoom)
        add(Animation("zoom", zoom, QEasingCurve::InOutQuad));
    if (!SamePoint(target, Offset)) {
        if (Manhattan(target - Offset) > kTouchSlop)
            add(Animation("offset", target, QEasingCurve::InOutQuad));
        else
            setOffset(target);
    }
    return group;
}

void cQuickPinchZoom::ContentChangedSlot()
{
    if (!mGesturing && !mAnimating)
        StartGroup(ClampOffsetAndZoom(mOffset, mZoom));
}

void cQuickPinchZoom::NormaliseOrigin()
{
    if (mOrigin.isNull())
        return;
    mOffset += mOrigin * (1.0 - mZoom);
    mOrigin = QPointF();
    Q_EMIT originChanged(mOrigin);
    Q_EMIT offsetChanged(mOffset);
}

QPointF cQuickPinchZoom::ContentPointAt(QPointF itemPoint) const
{
    return (itemPoint - mOffset) / mZoom;
}

void cQuickPinchZoom::zoomToAt(double NewZoom, QPointF Centre, QEasingCurve::Type CurveType)
{
    if (!std::isfinite(NewZoom) || !IsFinite(Centre) || mZoom == 0.0) {
        DebugErrTrace(TRACE_HERE, "Pinch zoom refuses to zoom to %f", NewZoom);
        return;
    }
    CancelAnimations();
    NormaliseOrigin();
    const QPointF origin = ContentPointAt(Centre) - mOriginOffset * 0.5;
    if (!SamePoint(origin, mOrigin))
        MoveOrigin(origin);
    const QPointF target = Snapped(ClampOffsetValue(QPointF(width(), height()) * 0.5 - origin, NewZoom), NewZoom);
    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(Animation("offset", target, CurveType));
    group->addAnimation(Animation("zoom", NewZoom, CurveType));
    StartGroup(group);
}

void cQuickPinchZoom::zoomToAt(double NewZoom, QPointF Centre)
{
    zoomToAt(NewZoom, Centre, QEasingCurve::OutQuad);
}

void cQuickPinchZoom::zoomTo(double NewZoom)
{
    zoomToAt(NewZoom, boundingRect().center(), QEasingCurve::OutQuad);
}

void cQuickPinchZoom::wheelEvent(QWheelEvent* event)
{
    if (event->source() != Qt::MouseEventNotSynthesized) {
        event->ignore();
        return;
    }
    zoomToAt(mZoom + double(event->angleDelta().y()) / kWheelDeltaPerZoom, event->position(), QEasingCurve::Linear);
    event->accept();
}

QPointF cQuickPinchZoom::Position(const QTouchEvent::TouchPoint& point) const
{
    return mapFromScene(point.scenePos()) + mapToScene(QPointF(0, 0));
}

void cQuickPinchZoom::touchEvent(QTouchEvent* event)
{
    if (!mNavigationEnabled) {
        event->ignore();
        return;
    }
    HandleTouch(event);
}

void cQuickPinchZoom::HandleTouch(QTouchEvent* event)
{
    const QList<QTouchEvent::TouchPoint>& points = event->touchPoints();
    const ulong time = event->timestamp();
    const auto begin = [&] {
        mEventTime = time;
        BeginGesture(points);
    };
    const auto update = [&] {
        mInterval = (time != 0 && mEventTime != 0) ? double(time - mEventTime) + mInterval * 0.25 : 0.0;
        mEventTime = time;
        UpdateGesture(points);
    };
    const auto end = [&] {
        EndGesture(points);
        mEventTime = 0;
    };
    if (event->device() != nullptr && event->device()->type() == QTouchDevice::TouchPad) {
        const Qt::TouchPointStates states = event->touchPointStates();
        if (states & Qt::TouchPointPressed) {
            mTouchPadGesture = true;
            begin();
        }
        if (states & Qt::TouchPointMoved)
            update();
        if (states & Qt::TouchPointReleased) {
            end();
            mTouchPadGesture = false;
        }
    } else {
        switch (event->type()) {
        case QEvent::TouchBegin: begin(); break;
        case QEvent::TouchUpdate:
        case QEvent::TouchCancel: update(); break;
        case QEvent::TouchEnd: end(); break;
        default: QQuickItem::touchEvent(event); return;
        }
    }
    event->setAccepted(WantsTouch(*event));
}

void cQuickPinchZoom::BeginGesture(const QList<QTouchEvent::TouchPoint>& points)
{
    mTouchPadMode = 0;
    CancelAnimations();
    NormaliseOrigin();
    mLastZoomFactor = 1.0;
    QList<QPointF> held;
    mPreviousPositions.clear();
    for (const QTouchEvent::TouchPoint& point : points) {
        if (point.state() == Qt::TouchPointReleased)
            continue;
        held.append(Position(point));
        mPreviousPositions.insert(point.id(), Position(point));
    }
    mStartCentre = Centre(held);
    if (mZoom != 0.0)
        setOrigin(ContentPointAt(mStartCentre));
}

void cQuickPinchZoom::UpdateGesture(const QList<QTouchEvent::TouchPoint>& points)
{
    QMap<int, QPointF> remaining;
    QList<QPointF> oldPoints;
    QList<QPointF> newPoints;
    for (const QTouchEvent::TouchPoint& point : points) {
        if (point.state() == Qt::TouchPointReleased || !mPreviousPositions.contains(point.id()))
            continue;
        remaining.insert(point.id(), mPreviousPositions.value(point.id()));
        oldPoints.append(mPreviousPositions.value(point.id()));
        newPoints.append(Position(point));
    }
    mPreviousPositions = remaining;
    const QPointF rawStep = Centre(newPoints) - Centre(oldPoints);
    QPointF step = mTouchPadGesture ? rawStep * 2.0 : rawStep;
    if ((Manhattan(step) > kTouchSlop || newPoints.size() >= 2) && !mGesturing)
        setGesturing(true);

    if (!mAxisFree) {
        const QPointF d = Centre(newPoints) - mStartCentre;
        if (std::fabs(d.x()) < std::min(std::fabs(d.y()) / 2.0, 60.0))
            step.setX(0);
        else if (std::fabs(d.y()) < std::min(std::fabs(d.x()) / 2.0, 60.0))
            step.setY(0);
        else
            mAxisFree = true;
    }

    if (HasContent()) {
        // Past the content's edge the drag slows as the gap grows.
        const auto band = [](double stepValue, double left, double right, double item) {
            if (right < item || (left > 0 && right > item))
                return stepValue / (std::min(std::fabs(left), std::fabs(item - right)) / 10.0 + 1.0);
            return stepValue;
        };
        const QPointF moved = mOffset + step;
        const double left = moved.x() + mOrigin.x() * (1.0 - mZoom);
        const double top = moved.y() + mOrigin.y() * (1.0 - mZoom);
        step.setX(band(step.x(), left, left + mContentObject->contentWidth(mZoom), width()));
        step.setY(band(step.y(), top, top + mContentObject->contentHeight(mZoom), height()));
    }

    double ratio = 1.0;
    double factor = 1.0;
    if (newPoints.size() >= 2) {
        const double before = Deviation(oldPoints);
        if (before < 0)
            DebugErrTrace(TRACE_HERE, "Problem with mathematics");
        const double after = Deviation(newPoints);
        ratio = (after + 1.0) / (before + 1.0);
        if (!std::isfinite(ratio))
            ratio = 1.0;
        factor = ratio;
        if (ratio * mZoom > mMaxZoom)
            factor = (ratio - 1.0) * 2.0 * (mMaxZoomOvershoot - mZoom) + 1.0;
        if (ratio * mZoom < mMinZoom)
            factor = (ratio - 1.0) * 2.0 * (mZoom - mMinZoomOvershoot) + 1.0;
        // The slowing only damps small steps: one wide spread would still jump past the
        // overshoot limit, and beyond it the damping turns the zoom round. The limits hold.
        if (mZoom > 0.0 && std::isfinite(factor))
            factor = std::clamp(mZoom * factor, mMinZoomOvershoot, mMaxZoomOvershoot) / mZoom;
    } else if (newPoints.size() == 1 && Deviation(oldPoints) != 0.0) {
        DebugErrTrace(TRACE_HERE, "Point appears to have deviated from itself!");
    }

    bool pan = true;
    bool zoom = true;
    if (mTouchPadGesture) {
        if (mTouchPadMode == 0) {
            if (newPoints.size() >= 2 && (ratio < 0.96 || ratio > 1.04))
                mTouchPadMode = 2;
            else if (Manhattan(rawStep) > 5.0)
                mTouchPadMode = 1;
        }
        pan = mTouchPadMode != 2;
        zoom = mTouchPadMode != 1;
    }
    if (pan)
        setOffset(mOffset + step);
    if (zoom && std::isfinite(factor)) {
        setZoom(mZoom * factor);
        mLastZoomFactor = factor;
    }
    mPreviousPositions.clear();
    for (const QTouchEvent::TouchPoint& point : points)
        if (point.state() != Qt::TouchPointReleased)
            mPreviousPositions.insert(point.id(), Position(point));
}

void cQuickPinchZoom::EndGesture(const QList<QTouchEvent::TouchPoint>& points)
{
    QList<QPointF> all;
    for (const QTouchEvent::TouchPoint& point : points)
        all.append(Position(point));
    const QPointF centre = Centre(all);
    if (mZoom < kTapZoom && (Manhattan(centre - mStartCentre) < kTouchSlop || mTouchPadGesture))
        zoomToAt(kTapZoom, centre, QEasingCurve::OutQuad);
    else
        Flick();
    mAxisFree = false;
    if (mGesturing)
        setGesturing(false);
    mTouchPadMode = 0;
}

void cQuickPinchZoom::Flick()
{
    double k = (mLastZoomFactor - 1.0) * 0.95;
    // A zero interval leaves the factor undivided.
    if (mInterval != 0.0)
        k /= mInterval;
    const double target = std::clamp(mZoom * (1.0 + k), mMinZoomOvershoot, mMaxZoomOvershoot);
    const QPointF snapped = Snapped(mOffset, target);
    mLastZoomFactor = 1.0;
    const bool zoomMoves = std::fabs(target - mZoom) > 0.05;
    const double error = Manhattan(snapped - mOffset);
    auto* sequence = new QSequentialAnimationGroup(this);
    if (zoomMoves || error > kTouchSlop) {
        auto* first = new QParallelAnimationGroup(sequence);
        if (zoomMoves)
            first->addAnimation(Animation("zoom", target, QEasingCurve::OutQuad));
        first->addAnimation(Animation("offset", snapped, QEasingCurve::OutQuad));
        sequence->addAnimation(first);
    }
    if (error <= kTouchSlop)
        setOffset(snapped);
    QParallelAnimationGroup* clamp =
        ClampOffsetAndZoom(error > kTouchSlop ? snapped : mOffset, zoomMoves ? target : mZoom);
    if (clamp != nullptr)
        sequence->addAnimation(clamp);
    if (sequence->animationCount() == 0) {
        delete sequence;
        return;
    }
    StartGroup(sequence);
}

bool cQuickPinchZoom::WantsTouch(const QTouchEvent& event) const
{
    const QList<QTouchEvent::TouchPoint>& points = event.touchPoints();
    if (points.size() >= 2)
        return true;
    return points.size() == 1 && points.first().state() != Qt::TouchPointReleased &&
           Manhattan(Position(points.first()) - mStartCentre) > kTouchSlop;
}

bool cQuickPinchZoom::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (!mNavigationEnabled)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->source() != Qt::MouseEventNotSynthesized)
            return false;
        const QPointF scenePosition = mouse->windowPos();
        QEvent::Type type = QEvent::TouchUpdate;
        Qt::TouchPointState state = Qt::TouchPointMoved;
        if (event->type() == QEvent::MouseButtonPress) {
            type = QEvent::TouchBegin;
            state = Qt::TouchPointPressed;
            mMousePoint.setStartScenePos(scenePosition);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            type = QEvent::TouchEnd;
            state = Qt::TouchPointReleased;
        }
        mMousePoint.setLastScenePos(mMousePoint.scenePos());
        mMousePoint.setScenePos(scenePosition);
        mMousePoint.setState(state);
        QTouchEvent touch(type, nullptr, mouse->modifiers(), state, {mMousePoint});
        touch.setTimestamp(mouse->timestamp());
        return childMouseEventFilter(item, &touch);
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        auto* touch = static_cast<QTouchEvent*>(event);
        HandleTouch(touch);
        if (!touch->isAccepted())
            return false;
        if (item != nullptr)
            QCoreApplication::postEvent(item, new QTouchEvent(QEvent::TouchCancel));
        return true;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* touch = static_cast<QTouchEvent*>(event);
        HandleTouch(touch);
        return mZoom < kTapZoom || touch->isAccepted();
    }
    default:
        return false;
    }
}

#include "moc_QuickPinchZoom.cpp"
