#include "QtGUIComponents/Widgets/UserControl.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {
const QColor kConnectedGlowColour(247, 173, 52, 255);
const double kConnectedGlowBlurRadius = 20.0;
const float kFineDragAdjustment = 0.125f;

bool DisplayAsConnectedEnabled()
{
    cUISettings* settings = cUISettings::Instance();
    return settings != nullptr && settings->enableDisplayAsConnected;
}
} // namespace

cUserControl::cUserControl(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cSingleTouchWidget(parent)
    , mExternalControlEnabled(flags.testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL))
    , mDisplayConnectedWhileTouched(flags.testFlag(cControlData::CONTROL_FLAG_MOUSE_CONTROL)
                                    && !flags.testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL))
{
    connect(this, SIGNAL(RequestShow()), this, SLOT(show()), Qt::AutoConnection);
    connect(this, SIGNAL(RequestHide()), this, SLOT(hide()), Qt::AutoConnection);
}

cUserControl::~cUserControl()
{
    Q_EMIT AboutToBeDeleted();
}

void cUserControl::SignalDeletion()
{
    Q_EMIT AboutToBeDeleted();
}

void cUserControl::setObjectName(const QString& name)
{
    cSquishableWidget::setObjectName(name);
}

int cUserControl::CurrentPos() const
{
    return static_cast<int>(mCurrentPos * 255 + 0.5f);
}

void cUserControl::SetCurrentIntPosSquish(int position)
{
    if (position > 255) {
        DebugErrTrace(TRACE_HERE, "Pos %d is greater than 255", position);
        position = 255;
    } else if (position < 0) {
        DebugErrTrace(TRACE_HERE, "Pos %d is negative", position);
        position = 0;
    }
    SetCurrentPos(std::clamp(static_cast<float>(position) / 255.0f, 0.0f, 1.0f));
}

bool cUserControl::IsPosition(float position) const
{
    if (!std::isnan(position))
        return true;
    DebugErrTrace(TRACE_HERE, "Position of %s is not a number", objectName().toLocal8Bit().constData());
    return false;
}

void cUserControl::SetCurrentPos(float position)
{
    if (!IsPosition(position))
        return;
    const float previous = mCurrentPos;
    UpdateToPos(position);
    if (mCurrentPos != previous)
        Q_EMIT PositionChanged(mCurrentPos);
}

void cUserControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cUserControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

void cUserControl::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(event->localPos().toPoint());
}

void cUserControl::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    VisualUpdate();
}

cTextDisplay* cUserControl::GetTextDisplay()
{
    DebugErrTrace(TRACE_HERE, "GetTextDisplay was not overloaded");
    return nullptr;
}

void cUserControl::VisualUpdate()
{
    if (mDisplayAsConnected && mExternalControlEffectEnabled) {
        if (mConnectedEffect.isNull()) {
            QGraphicsDropShadowEffect* effect = new QGraphicsDropShadowEffect;
            effect->setColor(kConnectedGlowColour);
            effect->setBlurRadius(kConnectedGlowBlurRadius);
            effect->setOffset(0, 0);
            effect->setEnabled(false);
            mConnectedEffect = effect;
            cLabeledComponent* labeled = qobject_cast<cLabeledComponent*>(parentWidget());
            if (labeled != nullptr)
                labeled->setGraphicsEffect(effect);
            else
                setGraphicsEffect(effect);
        }
        mConnectedEffect->setEnabled(true);
    } else if (!mConnectedEffect.isNull()) {
        mConnectedEffect->setEnabled(false);
    }
    cDrawingUtility::Update(this);
}

void cUserControl::SetExternalControlSuspended(bool suspended)
{
    mExternalControlSuspended = suspended;
    if (suspended && mControlConnected)
        Q_EMIT DisconnectionRequested();
}

void cUserControl::EnableExternalControlEffect(bool enable)
{
    mExternalControlEffectEnabled = enable;
    cDrawingUtility::Update(this);
}

void cUserControl::SetOpaque()
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cUserControl::ThreadSafeShow()
{
    Q_EMIT RequestShow();
}

void cUserControl::ThreadSafeHide()
{
    Q_EMIT RequestHide();
}

void cUserControl::ShowAsConnected(bool connected)
{
    mDisplayAsConnected = connected;
    VisualUpdate();
    Q_EMIT DisplayAsConnected(connected);
}

void cUserControl::ConnectedToExternalControl()
{
    if (mControlConnected)
        return;
    mControlConnected = true;
    if (!mDisplayAsConnected && DisplayAsConnectedEnabled())
        ShowAsConnected(true);
    Q_EMIT ConnectionChanged(true);
}

void cUserControl::DisconnectedFromExternalControl()
{
    if (!mControlConnected)
        return;
    mControlConnected = false;
    if (mDisplayAsConnected)
        ShowAsConnected(false);
    Q_EMIT ConnectionChanged(mControlConnected.load());
}

void cUserControl::SetDisplayAsConnectedToExternalControl(bool Connected)
{
    if (Connected)
        DisplayAsConnectedToExternalControl();
    else
        DisplayAsDisconnectedFromExternalControl();
}

void cUserControl::DisplayAsConnectedToExternalControl()
{
    if (!mDisplayAsConnected && DisplayAsConnectedEnabled())
        ShowAsConnected(true);
}

void cUserControl::DisplayAsDisconnectedFromExternalControl()
{
    if (mDisplayAsConnected)
        ShowAsConnected(false);
}

void cUserControl::PublicToggleConnection()
{
    if (mExternalControlEnabled && !mExternalControlSuspended && !(mDontToggleConnection && mControlConnected))
        Q_EMIT ToggleConnection();
}

void cUserControl::PublicRequestConnection()
{
    if (mExternalControlEnabled && !mExternalControlSuspended)
        Q_EMIT ConnectionRequested();
}

void cUserControl::PublicRequestDisconnection()
{
    if (mExternalControlEnabled)
        Q_EMIT DisconnectionRequested();
}

void cUserControl::Repaint()
{
    cDrawingUtility::Update(this);
}

void cUserControl::StartDragging()
{
    if (!mDragging) {
        mDragging = true;
        Q_EMIT DraggingChanged(true);
    }
}

void cUserControl::StopDragging()
{
    if (mDragging) {
        mDragging = false;
        Q_EMIT DraggingChanged(false);
    }
}

void cUserControl::HidePointerForDrag()
{
    mDrag.HidePointer(*this);
}

void cUserControl::RestorePointerAfterDrag()
{
    mDrag.RestorePointer(*this);
}

float cUserControl::MovedPosition(int steps, int range) const
{
    const float step = FineAdjusted(static_cast<float>(steps) / static_cast<float>(range));
    return std::clamp(mCurrentPos + step, 0.0f, 1.0f);
}

float cUserControl::DraggedPosition(QPoint point, int range)
{
    return MovedPosition(mDrag.Steps(point), range);
}

float cUserControl::DraggedVerticalPosition(QPoint point, int range)
{
    return MovedPosition(mDrag.VerticalSteps(point), range);
}

void cUserControl::DragTo(QPoint point, int range)
{
    const float position = DraggedPosition(point, range);
    if (position != mCurrentPos)
        SetCurrentPos(position);
}

float cUserControl::FineAdjusted(float step)
{
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        return step * kFineDragAdjustment;
    return step;
}

int cRelativeDrag::Steps(QPoint point)
{
    const int steps = (point.x() - mLastPoint.x()) + (mLastPoint.y() - point.y());
    mLastPoint = point;
    return steps;
}

int cRelativeDrag::VerticalSteps(QPoint point)
{
    const int steps = mLastPoint.y() - point.y();
    mLastPoint = point;
    return steps;
}

void cRelativeDrag::HidePointer(QWidget& widget)
{
    mPointerAtStart = QCursor::pos();
    widget.setCursor(Qt::BlankCursor);
}

void cRelativeDrag::RestorePointer(QWidget& widget)
{
    QCursor::setPos(mPointerAtStart);
    widget.unsetCursor();
}

#include "moc_UserControl.cpp"
