#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FillStyle.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorCurve.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/GraphLook.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace GraphLook;

namespace {

const QColor kBorderGrey(167, 169, 172);
const QColor kBorderLight(230, 230, 230);
const QColor kThresholdMarker(140, 197, 64);
const QColor kDuckerThreshold(255, 242, 0);

template <typename T>
bool StoreIfChanged(std::atomic<T>& member, T value)
{
    return member.exchange(value) != value;
}

} // namespace

cCompressorGraphWidget::cCompressorGraphWidget(QWidget* parent)
    : cDynamicsGraphBase(parent)
    , mDragPointColours{QColor(237, 28, 36), kThresholdMarker, QColor(0, 255, 255), QColor(237, 28, 36)}
    , mBorderWidth(std::max(1.0, Scaling()))
{
    // Forms connect to the selection across threads and queues need the type.
    qRegisterMetaType<cCompressorGraphWidget::eCompDragPoint>("cCompressorGraphWidget::eCompDragPoint");
    mSide = std::min(width(), height());
    InitBasedOnSize();
    UpdatePens();
}

cCompressorGraphWidget::~cCompressorGraphWidget()
{
    DeleteDriver();
}

void cCompressorGraphWidget::Init(const char* name)
{
    if (CreateDriver(name, [&] { return new cCompressorGraphDriver(name, this); }))
        MarkChanged(true);
}

cCompressorGraphDriver* cCompressorGraphWidget::Driver() const
{
    return static_cast<cCompressorGraphDriver*>(GraphDriver());
}

void cCompressorGraphWidget::MarkChanged(bool recalculate)
{
    if (recalculate)
        mLineCalculationRequired.store(true);
    mGraphDirty.store(true);
    cDrawingUtility::Update(this);
}

void cCompressorGraphWidget::SetBypass(bool bypassed)
{
    if (StoreIfChanged(mBypassed, bypassed))
        MarkChanged(false);
}

void cCompressorGraphWidget::SetGain(float gain)
{
    if (StoreIfChanged(mMakeUpGain, gain))
        MarkChanged(true);
}

void cCompressorGraphWidget::SetThreshold(float threshold)
{
    if (StoreIfChanged(mThreshold, threshold))
        MarkChanged(true);
}

void cCompressorGraphWidget::SetRatio(UWORD ratio)
{
    if (StoreIfChanged(mRatio, ratio))
        MarkChanged(true);
}

void cCompressorGraphWidget::SetCompressType(int compressType)
{
    if (StoreIfChanged(mCompressType, compressType))
        MarkChanged(true);
}

void cCompressorGraphWidget::SetDepth(float depth)
{
    // A value that is not a number would pass any clamp unchanged; it is no depth.
    if (std::isnan(depth))
        depth = 0.0f;
    if (StoreIfChanged(mDepth, std::clamp(depth, 0.0f, kMaximumDepth)))
        MarkChanged(true);
}

void cCompressorGraphWidget::SetSoftKnee(bool softKnee)
{
    if (StoreIfChanged(mSoftKnee, softKnee))
        MarkChanged(true);
}

void cCompressorGraphWidget::SetBriskAmpRatio(int button)
{
    if (StoreIfChanged(mBriskAmpRatio, button))
        MarkChanged(true);
}

void cCompressorGraphWidget::SetBriskAmpABState(bool abState)
{
    if (StoreIfChanged(mBriskAmpABState, abState))
        MarkChanged(true);
}

void cCompressorGraphWidget::SetBriskAmpInGain(float gain)
{
    if (StoreIfChanged(mBriskAmpInGain, gain))
        MarkChanged(true);
}

void cCompressorGraphWidget::SetBriskAmpOutGain(float gain)
{
    if (StoreIfChanged(mBriskAmpOutGain, gain))
        MarkChanged(true);
}

void cCompressorGraphWidget::RequestLineCalculation()
{
    MarkChanged(true);
}

void cCompressorGraphWidget::SetPoint(UWORD index, float dB)
{
    if (int(index) > mLastIndex)
        return;
    mCurve[index] = dB * mDBScale;
    MarkChanged(false);
}

void cCompressorGraphWidget::ForceSquare(QSize size)
{
    mSide = std::min(size.width(), size.height());
    InitBasedOnSize();
    mGraphicsUpdateRequired = true;
    MarkChanged(true);
}

void cCompressorGraphWidget::ExternalSetCurrentDragpoint(eCompDragPoint point)
{
    mCurrentDragPoint = point;
    MarkChanged(false);
}

QPoint cCompressorGraphWidget::DragPointPosition(eCompDragPoint point) const
{
    return point >= 0 && point < int(mDragPoints.size()) ? mDragPoints[size_t(point)] : QPoint();
}

void cCompressorGraphWidget::InitBasedOnSize()
{
    mSide = std::max(0, mSide);
    mLastIndex = mSide - 1;
    mDBScale = -float(mSide) / kSpanDB;
    mHeightToWidth = width() > 0 ? float(height()) / float(width()) : 1.0f;
    mTwoDBOffsetX = SBYTE(std::trunc(-2.0f * float(mSide) / kSpanDB));
    mTwoDBOffsetY = mTwoDBOffsetX;
    mCurve.assign(size_t(mSide), 0.0f);
    mLineCalculationRequired.store(true);
}

void cCompressorGraphWidget::UpdateGraphicsProperties()
{
    mGraphicsUpdateRequired = false;
    CreateScalePixmap();
    const int border = int(mBorderWidth);
    mBackgroundPath = QPainterPath();
    mBackgroundPath.addRect(0, 0, mSide, mSide);
    mClipPath = QPainterPath();
    mClipPath.addRect(border, border, mSide - 2 * border, mSide - 2 * border);
    mBackgroundBrush = sFillStyle(true, kBorderGrey, kBorderLight, kBorderGrey, true, 0.0, 0.5, 1.0)
                           .CreateBrush(QSizeF(mSide, mSide));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    MarkChanged(false);
}

void cCompressorGraphWidget::CreateScalePixmap()
{
    if (mSide <= 0) {
        mScalePixmap = QPixmap();
        return;
    }
    mScalePixmap = QPixmap(mSide, mSide);
    mScalePixmap.fill(kNearBlack);
    if (!mDrawScale)
        return;
    const double s = Scaling();
    const int leftStrip = isEnabled() ? 19 : 0;
    const int bottomStrip = isEnabled() ? 15 : 0;
    QPainter painter(&mScalePixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(GraphPen(kScaleLine, s));
    for (int value : kScaleValues) {
        const int offset = int((kTopDB - float(value)) * float(mSide) / kSpanDB);
        const double x = double(mLastIndex - offset) + 0.5;
        const double y = double(offset) + 0.5;
        painter.drawLine(QPointF(x, mBorderWidth), QPointF(x, double(mLastIndex - bottomStrip)));
        painter.drawLine(QPointF(leftStrip + 2, y), QPointF(mSide - mBorderWidth, y));
    }
    if (!isEnabled())
        return;
    SetScaleFont(painter);
    for (int value : kScaleValues) {
        const int offset = int((kTopDB - float(value)) * float(mSide) / kSpanDB);
        const QString text = QString::number(value);
        painter.drawText(QRect(0, offset - bottomStrip / 2, leftStrip - 1, bottomStrip),
                         Qt::AlignRight | Qt::AlignVCenter, text);
        const int x = mLastIndex - offset;
        painter.drawText(QRect(x - leftStrip / 2, mLastIndex - bottomStrip, leftStrip, bottomStrip), Qt::AlignCenter,
                         text);
    }
}

void cCompressorGraphWidget::UpdateLineCalculation()
{
    sCompressorCurveSettings settings;
    settings.mCompressType = mCompressType.load();
    settings.mRatioIndex = mRatio.load();
    settings.mThreshold = mThreshold.load();
    settings.mSoftKnee = mSoftKnee.load();
    settings.mBriskAmpRatio = mBriskAmpRatio.load();
    settings.mBriskAmpABState = mBriskAmpABState.load();
    settings.mBriskAmpInGain = mBriskAmpInGain.load();
    // Cleared before reading so that a value stored meanwhile asks for another pass.
    mLineCalculationRequired.store(false);
    const cCompressorCurve curve(settings);
    for (int j = 0; j < mSide; ++j) {
        const float input = (1.0f - float(j) / float(mSide)) * -kSpanDB;
        mCurve[size_t(j)] = curve.At(input).mOutput * mDBScale;
    }
    ++mCurveCalculations;
}

float cCompressorGraphWidget::MakeUpLineGain() const
{
    return mCompressType.load() == COMPRESS_BRISK_LIMITER ? mBriskAmpOutGain.load() : mMakeUpGain.load();
}

int cCompressorGraphWidget::ThresholdOffset() const
{
    return int((kTopDB - mThreshold.load()) * float(mSide) / kSpanDB);
}

void cCompressorGraphWidget::Paint(QPainter& painter)
{
    if (mGraphicsUpdateRequired)
        UpdateGraphicsProperties();
    if (IsInitialised() && mLineCalculationRequired.load()) {
        UpdateLineCalculation();
        mGraphDirty.store(true);
    }
    if (mGraphDirty.exchange(false) || mGraphPixmap.size() != size())
        RedrawGraph();
    painter.drawPixmap(0, 0, mGraphPixmap);
}

void cCompressorGraphWidget::RedrawGraph()
{
    if (mGraphPixmap.size() != size())
        mGraphPixmap = QPixmap(size().expandedTo(QSize(1, 1)));
    mGraphPixmap.fill(Qt::transparent);
    QPainter painter(&mGraphPixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(mBackgroundPath, mBackgroundBrush);
    painter.setClipPath(mClipPath);
    if (!mScalePixmap.isNull())
        painter.drawPixmap(0, 0, mScalePixmap);
    if (!IsInitialised())
        return;
    DrawLines(painter);
    if (isEnabled())
        DrawControlPoints(painter);
}

void cCompressorGraphWidget::DrawLines(QPainter& painter)
{
    const int type = mCompressType.load();
    if (type < 0 || type > kLastCompressType) {
        DebugErrTrace(TRACE_HERE, "Unhandled mCompressType: %d", type);
        return;
    }
    if (type == COMPRESS_DUCKER)
        DrawDuckerStyleLines(painter);
    else
        DrawCompressorStyleLines(painter);
}

void cCompressorGraphWidget::DrawCompressorStyleLines(QPainter& painter)
{
    if (mSide < 2)
        return;
    const double s = Scaling();
    const double border = mBorderWidth;
    const int xo = mTwoDBOffsetX;
    const int yo = mTwoDBOffsetY;
    const int minX = isEnabled() ? int(int(s + border) + 8 * s) : int(s + border);
    const int maxX = isEnabled() ? int(int(mLastIndex - s) - 8 * s) : int(mLastIndex - s);
    const int minY = int(border);
    const int maxY = mLastIndex;
    const bool bypassed = mBypassed.load();

    QPainterPath region;
    region.moveTo(maxX - 1, height());
    region.lineTo(0, height());
    for (int j = 1; j < mSide; ++j) {
        const double x = j + xo - 1;
        const double y = double(mCurve[size_t(j)]) - yo;
        if (x >= minX && x <= maxX && y >= minY && y <= maxY)
            region.lineTo(x, y);
    }
    QColor fill = bypassed ? mBypassedPen.color() : mActivePen.color();
    fill.setAlpha(100);
    painter.fillPath(region, fill);
    painter.strokePath(region, mBypassedPen);

    const SWORD makeUp = SWORD(std::trunc(MakeUpLineGain() * mDBScale));
    QPainterPath makeUpLine;
    bool started = false;
    for (int j = 1; j < mSide; ++j) {
        const double x = j + xo - 1;
        const double y = double(mCurve[size_t(j)]) - yo + makeUp;
        if (x < minX || x > maxX || y < minY || y > maxY)
            continue;
        if (started) {
            makeUpLine.lineTo(x, y);
        } else {
            makeUpLine.moveTo(x, y);
            started = true;
        }
    }
    painter.strokePath(makeUpLine, bypassed ? mBypassedPen : mActivePen);
}

void cCompressorGraphWidget::DrawDuckerStyleLines(QPainter& painter)
{
    DrawSteppedLine(painter, mHeightToWidth, width() - ThresholdOffset(), int(mDepth.load() * float(mSide) / kSpanDB),
                    LOWERED_ABOVE_THRESHOLD);
}

void cCompressorGraphWidget::DrawControlPoints(QPainter& painter)
{
    const int type = mCompressType.load();
    if (type < 0 || type > kLastCompressType) {
        DebugErrTrace(TRACE_HERE, "Unhandled mCompressType: %d", type);
        return;
    }
    if (type == COMPRESS_DUCKER)
        DrawDuckerStyleControlPoints(painter);
    else
        DrawCompressorStyleControlPoints(painter);
}

void cCompressorGraphWidget::DrawCompressorStyleControlPoints(QPainter& painter)
{
    if (mSide < 1)
        return;
    const double s = Scaling();
    const double border = mBorderWidth;
    const int offset = ThresholdOffset();
    QPoint& threshold = mDragPoints[DRAG_POINT_THRESHOLD];
    threshold = QPoint(mLastIndex - offset, offset);
    const int column = std::clamp(int(mLastIndex - 10 * s - mTwoDBOffsetX), 0, mLastIndex);
    mDragPoints[DRAG_POINT_RATIO] =
        QPoint(int(mLastIndex - 10 * s), int(mCurve[size_t(column)] - mTwoDBOffsetY));
    const int makeUp = int(MakeUpLineGain() * float(mSide) / kSpanDB);
    mDragPoints[DRAG_POINT_MAKE_UP_GAIN] = QPoint(int(9 * s + border), int(mLastIndex - (8 * s + makeUp + border)));

    DrawThresholdMarker(painter, threshold.y(), border, kThresholdMarker);
    for (eCompDragPoint point : {DRAG_POINT_THRESHOLD, DRAG_POINT_RATIO, DRAG_POINT_MAKE_UP_GAIN})
        DrawDragPoint(painter, mDragPoints[size_t(point)], mDragPointColours[size_t(point)],
                      mCurrentDragPoint == point);
}

void cCompressorGraphWidget::DrawDuckerStyleControlPoints(QPainter& painter)
{
    const int offset = ThresholdOffset();
    const int tx = width() - offset;
    const int ty = offset;
    mDragPoints[DRAG_POINT_THRESHOLD] = QPoint(tx, ty);
    mDragPoints[DRAG_POINT_DEPTH] =
        QPoint(tx, std::min(ty + int(mDepth.load() * float(mSide) / kSpanDB), height()));
    DrawThresholdMarker(painter, ty, 0.0, kDuckerThreshold);
    const bool both = mCurrentDragPoint == DRAG_POINT_THRESHOLD_AND_DEPTH;
    DrawDragPoint(painter, mDragPoints[DRAG_POINT_DEPTH], mDragPointColours[DRAG_POINT_DEPTH],
                  both || mCurrentDragPoint == DRAG_POINT_DEPTH);
    DrawDragPoint(painter, mDragPoints[DRAG_POINT_THRESHOLD], kDuckerThreshold,
                  both || mCurrentDragPoint == DRAG_POINT_THRESHOLD);
}

cCompressorGraphWidget::eCompDragPoint cCompressorGraphWidget::FindNearestDragPoint(QPoint point) const
{
    const double s = Scaling();
    const int d01 = PointSpacing(mDragPoints[DRAG_POINT_DEPTH], mDragPoints[DRAG_POINT_THRESHOLD]);
    unsigned int best = unsigned(int(32 * s));
    eCompDragPoint result = DRAG_POINT_NONE;
    const int type = mCompressType.load();
    const bool known = type >= 0 && type <= kLastCompressType;
    if (!known)
        DebugErrTrace(TRACE_HERE, "Unhandled mCompressType: %d", type);
    const bool ducker = type == COMPRESS_DUCKER;
    for (int i = 0; i <= 3; ++i) {
        if (known && ducker && i > 1)
            continue;
        if (known && !ducker && i < 1)
            continue;
        const QPoint centre = mDragPoints[size_t(i)];
        if (centre.isNull())
            continue;
        const unsigned int delta = DragPointDistance(point, centre);
        if (delta >= best)
            continue;
        if (ducker) {
            result = DRAG_POINT_THRESHOLD_AND_DEPTH;
            if (16 * s > d01)
                return result;
        }
        result = eCompDragPoint(i);
        best = delta;
    }
    return result;
}

UBYTE cCompressorGraphWidget::GetRatioIndex(QPoint point) const
{
    const QPoint threshold = mDragPoints[DRAG_POINT_THRESHOLD];
    const UWORD run = UWORD(mLastIndex - threshold.x());
    if (run == 0) {
        DebugErrTrace(TRACE_HERE, "No X distance between Threshold and Ratio Control Points! DIV/0!");
        return 0;
    }
    const SWORD rise = std::max<SWORD>(0, SWORD(threshold.y() - point.y()));
    const float fraction = std::min(1.0f, float(rise) / float(run));
    return UBYTE(kLastRatioIndex - int(std::floor(fraction * kLastRatioIndex + 0.5f)));
}

void cCompressorGraphWidget::BeginGesture(QPoint position)
{
    mDepthAtGestureStart = mDepth.load();
    const eCompDragPoint previous = mCurrentDragPoint;
    mCurrentDragPoint = FindNearestDragPoint(position);
    if (mCurrentDragPoint <= DRAG_POINT_MAKE_UP_GAIN || mCurrentDragPoint == DRAG_POINT_THRESHOLD_AND_DEPTH) {
        const QPoint at = mCurrentDragPoint == DRAG_POINT_THRESHOLD_AND_DEPTH ? mDragPoints[DRAG_POINT_THRESHOLD]
                                                                               : mDragPoints[size_t(mCurrentDragPoint)];
        mGestureOffset = at - position;
        mLastGesturePosition = at;
    }
    if (mCurrentDragPoint != previous)
        Q_EMIT DragPointSelected(mCurrentDragPoint);
    MarkChanged(false);
}

void cCompressorGraphWidget::UpdateGesture(QPoint position)
{
    if (mDBScale == 0.0f)
        return;
    const QPoint q = position + mGestureOffset;
    const float dx = float(q.x() - mLastGesturePosition.x()) / mDBScale;
    const float dy = float(q.y() - mLastGesturePosition.y()) / mDBScale;
    switch (mCurrentDragPoint) {
    case DRAG_POINT_DEPTH:
        mDepth.store(std::clamp(mDepth.load() - dy, 0.0f, kMaximumDepth));
        mDepthUntouched.store(false);
        break;
    case DRAG_POINT_THRESHOLD:
        mThreshold.store(std::clamp(mThreshold.load() - dx, kMinimumThreshold, kMaximumThreshold));
        mThresholdUntouched.store(false);
        break;
    case DRAG_POINT_RATIO:
        mRatio.store(GetRatioIndex(q));
        mRatioUntouched.store(false);
        break;
    case DRAG_POINT_MAKE_UP_GAIN:
        mMakeUpGain.store(std::clamp((mMakeUpGain.load() + dy) * 256.0f, 0.0f, kMaximumMakeUpGain * 256.0f) / 256.0f);
        mMakeUpGainUntouched.store(false);
        break;
    case DRAG_POINT_THRESHOLD_AND_DEPTH: {
        mThreshold.store(std::clamp(mThreshold.load() - dx, kMinimumThreshold, kMaximumThreshold));
        const SWORD below = SWORD(std::trunc(q.y() - (height() - q.x() * mHeightToWidth)));
        mDepth.store(std::clamp(mDepthAtGestureStart - float(below) / mDBScale, 0.0f, kMaximumDepth));
        mThresholdUntouched.store(false);
        mDepthUntouched.store(false);
        break;
    }
    default:
        return;
    }
    mLastGesturePosition = q;
    WakeDriver();
    MarkChanged(true);
}

void cCompressorGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mCurrentDragPoint = DRAG_POINT_NONE;
}

void cCompressorGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !IsInitialised())
        return;
    if (mCurrentDragPoint == DRAG_POINT_NONE)
        return;
    const QPoint at = mCurrentDragPoint == DRAG_POINT_THRESHOLD_AND_DEPTH ? mDragPoints[DRAG_POINT_THRESHOLD]
                                                                           : DragPointPosition(mCurrentDragPoint);
    if (at.isNull())
        return;
    UpdateGesture(event->localPos().toPoint());
}

void cCompressorGraphWidget::resizeEvent(QResizeEvent*)
{
    // Forms connect to the selection across threads and queues need the type.
    qRegisterMetaType<cCompressorGraphWidget::eCompDragPoint>("cCompressorGraphWidget::eCompDragPoint");
    mSide = std::min(width(), height());
    InitBasedOnSize();
    mGraphicsUpdateRequired = true;
    FlushDriver();
    MarkChanged(true);
}

#include "moc_CompressorGraphWidget.cpp"
