#include "QRVCommon/TouchScreen/FXUnits/FXTapNoteWidget.h"

#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXTapNoteWidgetImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Pixels of drag that cover the whole range.
constexpr float kDragRange = 270.0f;

} // namespace

cFXTapNoteWidget::cFXTapNoteWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cUserControl(flags, parent), mBPM(cFXTapUtility::GetGlobalBPMMax())
{
    PrimaryInit();
}

cFXTapNoteWidget::~cFXTapNoteWidget()
{
    SignalDeletion();
}

void cFXTapNoteWidget::PrimaryInit()
{
    mImages = nullptr;
    mMouseMoveControlEnabled = true;
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

void cFXTapNoteWidget::Init(cFXTapNoteWidgetImages* images, bool fixSize)
{
    mImages = images;
    mCurrentPos = 1.0f;
    mBPM = cFXTapUtility::GetGlobalBPMMax();
    mGreyed = false;
    mControlConnected = false;
    mDisplayAsConnected = false;
    if (fixSize && images != nullptr) {
        setFixedSize(images->GetOverlay().size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    cDrawingUtility::Update(this);
}

void cFXTapNoteWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cFXTapNoteWidget::SetStateMapForLinearOffsetParam(const sIFXDSPParameterType& parameter)
{
    if (mImages == nullptr)
        return;
    mImages->SetStateMapForLinearOffsetParam(parameter);
    cDrawingUtility::Update(this);
}

UBYTE cFXTapNoteWidget::CurrentState() const
{
    return mImages == nullptr ? 0 : mImages->GetCurrentIndex(mCurrentPos);
}

bool cFXTapNoteWidget::IsTooLong() const
{
    return CurrentState() >= cFXTapUtility::GetMaximumNoteForBPM(mBPM);
}

void cFXTapNoteWidget::SetBPM(UWORD bpm)
{
    if (bpm == mBPM)
        return;
    mBPM = bpm;
    const bool greyed = IsTooLong();
    if (greyed != mGreyed) {
        mGreyed = greyed;
        cDrawingUtility::Update(this);
    }
}

bool cFXTapNoteWidget::CheckDisabled()
{
    const bool greyed = IsTooLong();
    return mGreyed.exchange(greyed) != greyed;
}

void cFXTapNoteWidget::UpdateToPos(float position)
{
    if (!IsPosition(position))
        return;
    const UBYTE old = CurrentState();
    mCurrentPos = position;
    if (CurrentState() != old) {
        mGreyed = IsTooLong();
        // Drivers call this from the syscall thread: the repaint is posted to the GUI thread.
        cDrawingUtility::Update(this);
    }
}

void cFXTapNoteWidget::BeginGesture(QPoint point)
{
    if (mMouseMoveControlEnabled)
        HidePointerForDrag();
    mDrag.Start(point);
    if (!mDragging && (mMouseControlForced || !mMouseControlSuspended))
        StartDragging();
    if (mDragging) {
        if (mDisplayConnectedWhileTouched)
            DisplayAsConnectedToExternalControl();
    } else {
        PublicToggleConnection();
    }
    Q_EMIT Pressed();
}

void cFXTapNoteWidget::UpdateGesture(QPoint point)
{
    if (!mDragging || !mMouseMoveControlEnabled)
        return;
    float step = FineAdjusted(float(mDrag.Steps(point)) / kDragRange);
    if (mImages != nullptr && mImages->IsReverse())
        step = -step;
    const float position = std::clamp(mCurrentPos + step, 0.0f, 1.0f);
    if (position == mCurrentPos)
        return;
    const UBYTE oldState = CurrentState();
    const bool oldGreyed = mGreyed;
    mCurrentPos = position;
    mGreyed = IsTooLong();
    Q_EMIT PositionChanged(position);
    if (CurrentState() != oldState || mGreyed != oldGreyed)
        cDrawingUtility::Update(this);
}

void cFXTapNoteWidget::EndGesture(QPoint)
{
    if (mMouseMoveControlEnabled)
        RestorePointerAfterDrag();
    StopDragging();
    if (mDisplayConnectedWhileTouched)
        DisplayAsDisconnectedFromExternalControl();
    Q_EMIT Released();
}

void cFXTapNoteWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cFXTapNoteWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

void cFXTapNoteWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(event->localPos().toPoint());
}

QSize cFXTapNoteWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cFXTapNoteWidget::minimumSizeHint() const
{
    return QSize(5, 5);
}

void cFXTapNoteWidget::paintEvent(QPaintEvent*)
{
    if (mImages == nullptr)
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mImages->GetPixmap(CurrentState(), mGreyed));
    if (mDisplayAsConnected)
        painter.drawPixmap(rect(), mImages->GetOverlay());
}

#include "moc_FXTapNoteWidget.cpp"
