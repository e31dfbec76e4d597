#include "QtGUIComponents/Widgets/FaderWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QCursor>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace {
const int kDesignKnobHeight = 40;
} // namespace

void cFaderImageData::CreateFader()
{
    if (mOwner == nullptr)
        return;
    const int width = mOwner->width();
    const int knobHeight = mOwner->FaderKnobHeight();
    if (width <= 0 || knobHeight <= 0) {
        mFaderPixmap = QPixmap();
        return;
    }
    mFaderPixmap = QPixmap(width, knobHeight);
    mFaderPixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&mFaderPixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath knob;
    knob.addRoundedRect(QRectF(1, 1, width - 2, knobHeight - 2), 5, 5);
    QLinearGradient shade(width / 2, 2, width / 2, knobHeight - 2);
    shade.setColorAt(0, QColor(55, 56, 57));
    shade.setColorAt(0.2, Qt::black);
    shade.setColorAt(0.8, Qt::black);
    shade.setColorAt(1, QColor(55, 56, 57));
    painter.fillPath(knob, shade);
    painter.setPen(QPen(QBrush(Qt::white), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(0, knobHeight / 2, width, knobHeight / 2);
    painter.setPen(QPen(QBrush(QColor(102, 102, 102)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(knob);
}

void cFaderImageData::CreateBackground()
{
    if (mOwner == nullptr)
        return;
    const QSize size = mOwner->size();
    if (size.width() <= 0 || size.height() <= 0) {
        mBackgroundPixmap = QPixmap();
        return;
    }
    mBackgroundPixmap = QPixmap(size);
    mBackgroundPixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&mBackgroundPixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath slot;
    slot.addRoundedRect(QRectF(size.width() / 2 - 3, 0.5, 6, size.height() - 1), 3, 3);
    painter.fillPath(slot, Qt::black);
    if (mOwner->IsDisplayedAsConnected())
        painter.fillPath(slot, QColor(255, 165, 0, 170));
}

cFaderWidget::cFaderWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cUserControl(flags, parent)
    , mImageData(std::make_unique<cFaderImageData>())
    , mKnobHeight(static_cast<UBYTE>(kDesignKnobHeight * cScreenScaling::GetScalingFactor()))
    , mTravel(mKnobHeight)
    , mKnobPosition(mKnobHeight)
{
    mImageData->mOwner = this;
    mCurrentPos = 1.0f;
    setAttribute(Qt::WA_AcceptTouchEvents);
    cUserControl::SetMousePressRedirect(true);
    cUserControl::SetMouseReleaseRedirect(true);
    connect(this, SIGNAL(RequestPixmapUpdate()), this, SLOT(UpdatePixmaps()), Qt::AutoConnection);
    connect(this, SIGNAL(ConnectionChanged(bool)), this, SIGNAL(RequestPixmapUpdate()), Qt::AutoConnection);
}

cFaderWidget::~cFaderWidget()
{
    SignalDeletion();
}

void cFaderWidget::SetFaderImageData(cFaderImageData* imageData)
{
    if (imageData == nullptr) {
        DebugErrTrace(TRACE_HERE, "No fader image data for %s", objectName().toLocal8Bit().constData());
        return;
    }
    mImageData.reset(imageData);
    mImageData->mOwner = this;
}

void cFaderWidget::SetFaderKnobHeight(int height)
{
    // Kept in a byte: a larger height would wrap round to a small knob.
    if (height < 1 || height > 255) {
        DebugErrTrace(TRACE_HERE, "Fader knob height %d of %s is not 1 to 255; %d kept", height,
                      objectName().toLocal8Bit().constData(), mKnobHeight);
        return;
    }
    mKnobHeight = static_cast<UBYTE>(height);
    SetTravel(this->height() - mKnobHeight);
}

void cFaderWidget::ReScale()
{
    SetTravel(height() - mKnobHeight);
}

void cFaderWidget::SetTravel(int travel)
{
    {
        std::lock_guard<std::mutex> lock(mKnobMutex);
        mTravel = travel;
        PlaceKnobLocked();
    }
    cDrawingUtility::Update(this);
}

void cFaderWidget::PlaceKnobLocked()
{
    const int travel = mTravel.load();
    mKnobPosition = static_cast<int>(std::clamp(travel * mCurrentPos.load(), 0.0f, static_cast<float>(std::max(travel, 0))));
}

QRect cFaderWidget::GetFaderBounds() const
{
    return QRect(0, mTravel - mKnobPosition.load(), width(), mKnobHeight);
}

void cFaderWidget::RequestUpdate()
{
    Q_EMIT RequestPixmapUpdate();
}

void cFaderWidget::UpdatePixmaps()
{
    mImageData->CreateFader();
    mImageData->CreateBackground();
    cDrawingUtility::Update(this);
}

void cFaderWidget::SetBypassed(bool bypassed)
{
    if (bypassed == mBypassed)
        return;
    mBypassed = bypassed;
    Q_EMIT RequestPixmapUpdate();
}

void cFaderWidget::UpdateToPos(float position)
{
    if (!IsPosition(position))
        return;
    // Stored outside the lock, as it tells the control's listener; the knob is placed from
    // whatever position is latest by then.
    mCurrentPos = position;
    {
        std::lock_guard<std::mutex> lock(mKnobMutex);
        PlaceKnobLocked();
    }
    cDrawingUtility::Update(this);
}

bool cFaderWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (isEnabled())
            return touchEvent(static_cast<QTouchEvent*>(event));
        return QWidget::event(event);
    default:
        return cUserControl::event(event);
    }
}

bool cFaderWidget::touchEvent(QTouchEvent* event)
{
    bool taken = false;
    QPointF current;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints()) {
        if (mTrackingTouch && point.id() != mTrackedTouchId)
            continue;
        taken = true;
        current = point.pos();
        mTrackedTouchId = point.id();
    }
    mTrackingTouch = taken;
    if (!taken) {
        if (mGestureActive)
            EndTouch();
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::TouchBegin:
        BeginGesture(current.toPoint());
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        UpdateGesture(current.toPoint());
        event->accept();
        return true;
    case QEvent::TouchEnd:
        mTrackingTouch = false;
        EndTouch();
        return true;
    case QEvent::TouchCancel:
        if (mGestureActive)
            EndTouch();
        return true;
    default:
        return true;
    }
}

// A touch that ends, is cancelled or loses its finger lets go of the fader as a mouse release
// does, without moving the pointer: the driver reads the dragging flag on every tick and would
// take the fader as still held, and the connected look and the hidden pointer would stay after
// the finger has gone.
void cFaderWidget::EndTouch()
{
    if (mDragging)
        unsetCursor();
    if (mDisplayConnectedWhileTouched)
        DisplayAsDisconnectedFromExternalControl();
    mGestureActive = false;
    StopDragging();
    UpdatePixmaps();
}

void cFaderWidget::BeginGesture(QPoint point)
{
    mGestureActive = true;
    mDrag.Start(point);
    const int knobTop = mTravel - mKnobPosition.load();
    mGrabOffset = point.y() - knobTop;
    const bool mouseControlAllowed = mMouseControlForced || !mMouseControlSuspended;
    if (mouseControlAllowed && QRect(0, knobTop, width(), mKnobHeight).contains(point)) {
        StartDragging();
        HidePointerForDrag();
    }
    if (!mControlConnected)
        PublicToggleConnection();
    if (mDisplayConnectedWhileTouched)
        DisplayAsConnectedToExternalControl();
    UpdatePixmaps();
}

void cFaderWidget::UpdateGesture(QPoint point)
{
    // Without travel the step would divide by zero and report a position that is not a number.
    if (mTravel <= 0) {
        mDrag.Start(point);
        return;
    }
    const float previous = mCurrentPos;
    const float position = DraggedVerticalPosition(point, mTravel);
    mCurrentPos = position;
    {
        std::lock_guard<std::mutex> lock(mKnobMutex);
        mKnobPosition = static_cast<int>(mTravel * mCurrentPos.load() + 0.5f);
    }
    if (position != previous) {
        Q_EMIT PositionChanged(position);
        cDrawingUtility::Update(this);
    }
}

void cFaderWidget::EndGesture(QPoint) {}

void cFaderWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cFaderWidget::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && mDragging)
        UpdateGesture(event->localPos().toPoint());
}

void cFaderWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mDragging) {
        const int knobTop = mTravel - mKnobPosition.load();
        // Back beside where the drag began, at the height the knob was dragged to.
        QCursor::setPos(mDrag.PointerAtStart().x(), mapToGlobal(QPoint(0, knobTop + mGrabOffset)).y());
        unsetCursor();
    }
    if (mDisplayConnectedWhileTouched)
        DisplayAsDisconnectedFromExternalControl();
    mGestureActive = false;
    StopDragging();
    UpdatePixmaps();
}

void cFaderWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QRect whole = rect();
    const QRect knob = GetFaderBounds();
    if (!mImageData->mScalePixmap.isNull())
        painter.drawPixmap(whole, mImageData->mScalePixmap);
    if (mImageData->mClipBackground) {
        QPainterPath clip;
        clip.setFillRule(Qt::OddEvenFill);
        clip.addRect(whole);
        clip.addRect(knob);
        painter.setClipPath(clip);
    }
    if (!mImageData->mBackgroundPixmap.isNull())
        painter.drawPixmap(whole, mImageData->mBackgroundPixmap);
    painter.setClipping(false);
    if (!mImageData->mFaderPixmap.isNull() && (isEnabled() || mShowWhenDisabled))
        painter.drawPixmap(knob, mImageData->mFaderPixmap);
}

void cFaderWidget::resizeEvent(QResizeEvent*)
{
    mImageData->CreateScale();
    mImageData->CreateFader();
    mImageData->CreateBackground();
    SetTravel(height() - mKnobHeight);
}

void cFaderWidget::changeEvent(QEvent*)
{
    cDrawingUtility::Update(this);
}

#include "moc_FaderWidget.cpp"
