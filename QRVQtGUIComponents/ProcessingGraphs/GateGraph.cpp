#include "QRVQtGUIComponents/ProcessingGraphs/GateGraph.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/GraphLook.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace GraphLook;

namespace {

const QColor kThresholdYellow(255, 242, 0);

// A value that is not a number is the range's lower end: a clamp would let it through.
float Clamped(float value, float low, float high)
{
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

} // namespace

cGateGraph::cGateGraph(QWidget* parent)
    : cDynamicsGraphBase(parent)
    , mDragPointColours{QColor(237, 28, 36), kThresholdYellow}
    , mCornerColour(167, 169, 172)
{
    qRegisterMetaType<cGateGraph::eGateDragPoint>("cGateGraph::eGateDragPoint");
    InitBasedOnSize();
    UpdatePens();
}

cGateGraph::~cGateGraph()
{
    DeleteDriver();
}

void cGateGraph::Init(const char* name)
{
    if (CreateDriver(name, [&] { return new cGateGraphDriver(name, this); }))
        Repaint();
}

cGateGraphDriver* cGateGraph::Driver() const
{
    return static_cast<cGateGraphDriver*>(GraphDriver());
}

void cGateGraph::ChangeValue(float depth, float threshold)
{
    mDepth.store(Clamped(depth, 0.0f, kMaximumDepth));
    mThreshold.store(Clamped(threshold, kMinimumThreshold, kMaximumThreshold));
    Repaint();
}

void cGateGraph::SetBypass(bool bypassed)
{
    mBypassed.store(bypassed);
    Repaint();
}

void cGateGraph::SetType(int type)
{
    mType.store(type);
    Repaint();
}

void cGateGraph::SetThreshold(float threshold)
{
    mThreshold.store(Clamped(threshold, kMinimumThreshold, kMaximumThreshold));
}

void cGateGraph::SetDepth(float depth)
{
    mDepth.store(Clamped(depth, 0.0f, kMaximumDepth));
}

float cGateGraph::MouseDeltaToThreshold(SWORD delta) const
{
    return mThreshold.load() - float(delta) / mXDBScale;
}

float cGateGraph::MouseDeltaToDepth(SWORD delta) const
{
    return mDepth.load() - float(delta) / mYDBScale;
}

void cGateGraph::SetOpaqueCornerColour(const QColor& colour)
{
    mCornerColour = colour;
    mCornerColour.setAlpha(255);
    mGraphicsUpdateRequired = true;
    Repaint();
}

void cGateGraph::ExternalSetCurrentDragpoint(eGateDragPoint point)
{
    mCurrentDragPoint = point;
    Repaint();
}

QPoint cGateGraph::DragPointPosition(eGateDragPoint point) const
{
    return point >= 0 && point < int(mDragPoints.size()) ? mDragPoints[size_t(point)] : QPoint();
}

void cGateGraph::InitBasedOnSize()
{
    mYDBScale = -float(height()) / kSpanDB;
    mXDBScale = -float(width()) / kSpanDB;
    mHeightToWidth = width() > 0 ? float(height()) / float(width()) : 1.0f;
}

void cGateGraph::UpdateGraphicsProperties()
{
    mBackgroundPath = QPainterPath();
    mBackgroundPath.addRect(0, 0, width(), height());
    mGraphicsUpdateRequired = false;
    CreateScalePixmap();
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    Repaint();
}

void cGateGraph::CreateScalePixmap()
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0) {
        mScalePixmap = QPixmap();
        return;
    }
    mScalePixmap = QPixmap(w, h);
    mScalePixmap.fill(mCornerColour);
    QPainter painter(&mScalePixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(mBackgroundPath, kNearBlack);
    if (!mDrawScale)
        return;
    const double s = Scaling();
    painter.setPen(GraphPen(kScaleLine, s));
    for (int value : kScaleValues) {
        const int ox = int((kTopDB - float(value)) * float(w) / kSpanDB);
        const int oy = int((kTopDB - float(value)) * float(h) / kSpanDB);
        painter.drawLine(QPointF((w - ox) + s / 2, 0), QPointF((w - ox) + s / 2, h));
        painter.drawLine(QPointF(0, oy + s / 2), QPointF(w, oy + s / 2));
    }
    if (!isEnabled())
        return;
    SetScaleFont(painter);
    for (int value : kScaleValues) {
        const int ox = int((kTopDB - float(value)) * float(w) / kSpanDB);
        const int oy = int((kTopDB - float(value)) * float(h) / kSpanDB);
        const QString text = QString::number(value);
        painter.drawText(QRect(1, int(oy - 7.5), 18, 15), Qt::AlignRight | Qt::AlignVCenter, text);
        painter.drawText(QRect(int(w - ox - 9.5), h - 15, 19, 15), Qt::AlignCenter, text);
    }
}

int cGateGraph::DepthStep() const
{
    return int(mDepth.load() * float(height()) / kSpanDB);
}

int cGateGraph::ThresholdColumn() const
{
    return width() - int((kTopDB - mThreshold.load()) * float(width()) / kSpanDB);
}

int cGateGraph::ThresholdRow() const
{
    return int((kTopDB - mThreshold.load()) * float(height()) / kSpanDB);
}

void cGateGraph::Paint(QPainter& painter)
{
    if (mGraphicsUpdateRequired)
        UpdateGraphicsProperties();
    cDrawingUtility::SetHighQuality(painter);
    if (!mScalePixmap.isNull())
        painter.drawPixmap(0, 0, mScalePixmap);
    if (!IsInitialised())
        return;
    painter.setClipPath(mBackgroundPath);
    DrawLines(painter);
    if (isEnabled())
        DrawControlPoints(painter);
}

void cGateGraph::DrawLines(QPainter& painter)
{
    const int type = mType.load();
    eLoweredSide lowered = LOWERED_NONE;
    if (type == GATE_TYPE_GATE)
        lowered = LOWERED_BELOW_THRESHOLD;
    else if (type == GATE_TYPE_DUCKER)
        lowered = LOWERED_ABOVE_THRESHOLD;
    else
        DebugErrTrace(TRACE_HERE, "Unhandled Type: %d", type);
    DrawSteppedLine(painter, mHeightToWidth, ThresholdColumn(), DepthStep(), lowered);
}

void cGateGraph::DrawControlPoints(QPainter& painter)
{
    const int tx = ThresholdColumn();
    const int ty = ThresholdRow();
    mDragPoints[DRAG_POINT_THRESHOLD] = QPoint(tx, ty);
    mDragPoints[DRAG_POINT_DEPTH] = QPoint(tx, std::min(ty + DepthStep(), height()));
    DrawThresholdMarker(painter, ty, 0.0, kThresholdYellow);
    for (int i = 0; i < 2; ++i)
        DrawDragPoint(painter, mDragPoints[size_t(i)], mDragPointColours[size_t(i)],
                      mCurrentDragPoint == i || mCurrentDragPoint == DRAG_POINT_THRESHOLD_AND_DEPTH);
}

cGateGraph::eGateDragPoint cGateGraph::FindNearestDragPoint(QPoint point) const
{
    const double s = Scaling();
    const int d01 = PointSpacing(mDragPoints[DRAG_POINT_DEPTH], mDragPoints[DRAG_POINT_THRESHOLD]);
    unsigned int best = unsigned(int(32 * s));
    eGateDragPoint result = DRAG_POINT_NONE;
    const auto delta = [&](QPoint centre) { return DragPointDistance(point, centre); };
    const QPoint depth = mDragPoints[DRAG_POINT_DEPTH];
    if (!depth.isNull() && delta(depth) < best) {
        if (16 * s > d01)
            return DRAG_POINT_THRESHOLD_AND_DEPTH;
        result = DRAG_POINT_DEPTH;
        best = delta(depth);
    }
    const QPoint threshold = mDragPoints[DRAG_POINT_THRESHOLD];
    if (!threshold.isNull() && delta(threshold) < best)
        result = 16 * s > d01 ? DRAG_POINT_THRESHOLD_AND_DEPTH : DRAG_POINT_THRESHOLD;
    return result;
}

void cGateGraph::BeginGesture(QPoint position)
{
    mDepthAtGestureStart = mDepth.load();
    const eGateDragPoint previous = mCurrentDragPoint;
    mCurrentDragPoint = FindNearestDragPoint(position);
    if (mCurrentDragPoint != DRAG_POINT_NONE) {
        const QPoint at = mCurrentDragPoint == DRAG_POINT_DEPTH ? mDragPoints[DRAG_POINT_DEPTH]
                                                                : mDragPoints[DRAG_POINT_THRESHOLD];
        mGestureOffset = at - position;
        mLastGesturePosition = at;
    }
    if (mCurrentDragPoint != previous)
        Q_EMIT DragPointSelected(mCurrentDragPoint);
    Repaint();
}

void cGateGraph::UpdateGesture(QPoint position)
{
    if (mXDBScale == 0.0f || mYDBScale == 0.0f)
        return;
    const QPoint q = position + mGestureOffset;
    switch (mCurrentDragPoint) {
    case DRAG_POINT_DEPTH:
        mDepth.store(Clamped(MouseDeltaToDepth(SWORD(q.y() - mLastGesturePosition.y())), 0.0f, kMaximumDepth));
        mDepthUntouched.store(false);
        break;
    case DRAG_POINT_THRESHOLD:
        mThreshold.store(Clamped(MouseDeltaToThreshold(SWORD(q.x() - mLastGesturePosition.x())), kMinimumThreshold,
                                 kMaximumThreshold));
        mThresholdUntouched.store(false);
        break;
    case DRAG_POINT_THRESHOLD_AND_DEPTH: {
        mThreshold.store(Clamped(MouseDeltaToThreshold(SWORD(q.x() - mLastGesturePosition.x())), kMinimumThreshold,
                                 kMaximumThreshold));
        mThresholdUntouched.store(false);
        const SWORD below = SWORD(std::trunc(q.y() - (height() - q.x() * mHeightToWidth)));
        mDepth.store(Clamped(mDepthAtGestureStart - float(below) / mYDBScale, 0.0f, kMaximumDepth));
        mDepthUntouched.store(false);
        break;
    }
    default:
        return;
    }
    mLastGesturePosition = q;
    WakeDriver();
    Repaint();
}

void cGateGraph::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mCurrentDragPoint == DRAG_POINT_THRESHOLD_AND_DEPTH)
        mCurrentDragPoint = FindNearestDragPoint(event->localPos().toPoint());
    Repaint();
}

void cGateGraph::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && IsInitialised() && mCurrentDragPoint != DRAG_POINT_NONE)
        UpdateGesture(event->localPos().toPoint());
}

void cGateGraph::resizeEvent(QResizeEvent*)
{
    InitBasedOnSize();
    mGraphicsUpdateRequired = true;
    FlushDriver();
}

#include "moc_GateGraph.cpp"
