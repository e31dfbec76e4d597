#include "QtGUIComponents/Widgets/UserControl.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>

#include <algorithm>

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
    mPressCursorPosition = QCursor::pos();
    setCursor(Qt::BlankCursor);
}

void cUserControl::RestorePointerAfterDrag()
{
    QCursor::setPos(mPressCursorPosition);
    unsetCursor();
}

float cUserControl::DraggedPosition(QPoint point, int range)
{
    const int movement = (point.x() - mLastGesturePoint.x()) - (point.y() - mLastGesturePoint.y());
    mLastGesturePoint = point;
    const float step = FineAdjusted(static_cast<float>(movement) / static_cast<float>(range));
    return std::clamp(mCurrentPos + step, 0.0f, 1.0f);
}

float cUserControl::FineAdjusted(float step)
{
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        return step * kFineDragAdjustment;
    return step;
}
