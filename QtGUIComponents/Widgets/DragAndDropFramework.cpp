#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QVarLengthArray>

#include <cmath>

cReceiverLayoutListener::cReceiverLayoutListener(cDragAndDropFramework* framework)
    : QObject(framework)
    , mFramework(framework)
{
}

bool cReceiverLayoutListener::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        mFramework->RequestReceiverGeometryUpdate();
    return false;
}

cDragAndDropFramework::cDragAndDropFramework(QObject* parent)
    : QObject(parent)
    , mReceiverLayoutListener(new cReceiverLayoutListener(this))
    , mReceiverBounds(0, 0, -1, -1)
{
}

QWidget* cDragAndDropFramework::Host() const
{
    return mLayeredWidgetLayout ? mLayeredWidgetLayout->parentWidget() : nullptr;
}

void cDragAndDropFramework::SetLayeredWidgetLayout(cLayeredWidgetLayout* layout)
{
    mLayeredWidgetLayout = layout;
    if (QWidget* host = Host())
        host->installEventFilter(mReceiverLayoutListener);
}

void cDragAndDropFramework::RegisterSource(cDragSource* source)
{
    if (source == nullptr) {
        DebugErrTrace(TRACE_HERE, "No drag source to register");
        return;
    }
    source->installEventFilter(this);
    connect(source, &QObject::destroyed, this, &cDragAndDropFramework::SourceDestroyed, Qt::UniqueConnection);
}

void cDragAndDropFramework::UnRegisterSource(cDragSource* source)
{
    if (source == nullptr)
        return;
    source->removeEventFilter(this);
    disconnect(source, &QObject::destroyed, this, &cDragAndDropFramework::SourceDestroyed);
    if (mDragSource == source && IsDragging())
        EndDrag();
}

void cDragAndDropFramework::SourceDestroyed(QObject* source)
{
    if (source == nullptr || source != mDragSourceObject)
        return;
    // A source that is a receiver too is only a QWidget by now, its guarded pointer not yet
    // null: forget it as a receiver before the drag's end tells every receiver to leave.
    ReceiverWidgetDestroyed(source);
    // A drag whose source is gone can never be dropped: take its image away.
    mDragSource = nullptr;
    mDragSourceObject = nullptr;
    if (IsDragging())
        EndDrag();
}

void cDragAndDropFramework::RegisterReceiver(cDropReceiver* receiver)
{
    QWidget* widget = receiver != nullptr ? receiver->ReceiverWidget() : nullptr;
    if (widget == nullptr) {
        DebugErrTrace(TRACE_HERE, "A drop receiver needs a widget");
        return;
    }
    if (Host() != nullptr) {
        const QRect rect = MapRectToBase(widget);
        mReceiverBounds = mReceivers.isEmpty() ? rect : mReceiverBounds.united(rect);
    }
    mReceivers.append({receiver, widget});
    widget->installEventFilter(mReceiverLayoutListener);
    connect(widget, &QObject::destroyed, this, &cDragAndDropFramework::ReceiverWidgetDestroyed, Qt::UniqueConnection);
}

void cDragAndDropFramework::UnRegisterReceiver(cDropReceiver* receiver)
{
    for (int i = mReceivers.size() - 1; i >= 0; --i) {
        if (mReceivers.at(i).mReceiver == receiver)
            mReceivers.removeAt(i);
    }
    if (mHoverReceiver == receiver)
        mHoverReceiver = nullptr;
    RequestReceiverGeometryUpdate();
}

void cDragAndDropFramework::ForgetDeadReceivers()
{
    for (int i = mReceivers.size() - 1; i >= 0; --i) {
        if (mReceivers.at(i).mWidget.isNull()) {
            if (mHoverReceiver == mReceivers.at(i).mReceiver)
                mHoverReceiver = nullptr;
            mReceivers.removeAt(i);
        }
    }
}

void cDragAndDropFramework::ReceiverWidgetDestroyed(QObject* widget)
{
    for (int i = mReceivers.size() - 1; i >= 0; --i) {
        if (static_cast<QObject*>(mReceivers.at(i).mWidget.data()) == widget) {
            if (mHoverReceiver == mReceivers.at(i).mReceiver)
                mHoverReceiver = nullptr;
            mReceivers.removeAt(i);
        }
    }
}

int cDragAndDropFramework::GetReceiverCount() const
{
    int count = 0;
    for (const sReceiver& entry : mReceivers)
        count += entry.mWidget.isNull() ? 0 : 1;
    return count;
}

void cDragAndDropFramework::RequestReceiverGeometryUpdate()
{
    mGeometryUpdatePending = true;
    QMetaObject::invokeMethod(this, "UpdateReceiverGeometry", Qt::QueuedConnection);
}

void cDragAndDropFramework::ClearReceivers()
{
    mReceivers.clear();
    mHoverReceiver = nullptr;
    mReceiverBounds = QRect(0, 0, -1, -1);
}

QRect cDragAndDropFramework::MapRectToBase(QWidget* widget) const
{
    QWidget* host = Host();
    if (widget == nullptr || host == nullptr)
        return QRect();
    // Inside the host, adding up positions is enough; the screen is the way round for others.
    if (host->isAncestorOf(widget))
        return QRect(widget->mapTo(host, QPoint(0, 0)), widget->size());
    return QRect(host->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))), widget->size());
}

void cDragAndDropFramework::UpdateReceiverGeometry()
{
    ForgetDeadReceivers();
    if (Host() == nullptr || !mGeometryUpdatePending)
        return;
    if (mReceivers.isEmpty()) {
        mReceiverBounds = QRect(0, 0, -1, -1);
        mGeometryUpdatePending = false;
        return;
    }
    mReceiverBounds = MapRectToBase(mReceivers.first().mWidget);
    for (const sReceiver& entry : mReceivers)
        mReceiverBounds = mReceiverBounds.united(MapRectToBase(entry.mWidget));
    mGeometryUpdatePending = false;
}

bool cDragAndDropFramework::eventFilter(QObject* watched, QEvent* event)
{
    cDragSource* source = qobject_cast<cDragSource*>(watched);
    if (source == nullptr || !source->IsDraggable())
        return false;
    return SourceEvent(source, event);
}

bool cDragAndDropFramework::SourceEvent(cDragSource* source, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        mPressPosition = static_cast<QMouseEvent*>(event)->screenPos().toPoint();
        if (mEmitSourceSignals)
            Q_EMIT DragSourceMousePressed(source);
        return false;
    }
    case QEvent::TouchBegin: {
        const QTouchEvent* touch = static_cast<QTouchEvent*>(event);
        if (!touch->touchPoints().isEmpty())
            mPressPosition = touch->touchPoints().first().screenPos().toPoint();
        if (mEmitSourceSignals)
            Q_EMIT DragSourceMousePressed(source);
        return true;
    }
    case QEvent::MouseMove: {
        const QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
        // Without a button held a move is only hovering: no press to drag from.
        if (!IsDragging() && !(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPoint position = mouse->screenPos().toPoint();
        return SourceMoved(source, position, QPointF(position));
    }
    case QEvent::TouchUpdate: {
        const QTouchEvent* touch = static_cast<QTouchEvent*>(event);
        if (touch->touchPoints().isEmpty())
            return false;
        const QPointF position = touch->touchPoints().first().screenPos();
        return SourceMoved(source, position.toPoint(), position);
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        if (IsDragging()) {
            Drop();
            return true;
        }
        if (mEmitSourceSignals) {
            Q_EMIT DragSourceMouseReleased(source);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool cDragAndDropFramework::SourceMoved(cDragSource* source, QPoint screenPosition, QPointF distanceFrom)
{
    if (IsDragging()) {
        mDraggableWidget->move(screenPosition + mDragOffset);
        CheckHover(screenPosition);
        return true;
    }
    const double distance =
        std::fabs(distanceFrom.x() - mPressPosition.x()) + std::fabs(distanceFrom.y() - mPressPosition.y());
    if (distance <= source->DragThreshold())
        return false;
    BeginDrag(source, screenPosition);
    // A source that refused its image has started no drag: the form is not told of one.
    if (!IsDragging())
        return true;
    CheckHover(screenPosition);
    if (mEmitSourceSignals)
        Q_EMIT DragSourceMouseDragging(source);
    return true;
}

void cDragAndDropFramework::BeginDrag(cDragSource* source, QPoint screenPoint)
{
    if (source == nullptr || IsDragging())
        return;
    QWidget* host = Host();
    if (host == nullptr) {
        DebugErrTrace(TRACE_HERE, "No layered layout to show a drag on");
        return;
    }
    mDragSource = source;
    mDragSourceObject = source;
    cDraggableWidget* image = source->CreateDraggableWidget(screenPoint);
    if (image == nullptr) {
        mDragSource = nullptr;
        mDragSourceObject = nullptr;
        return;
    }
    mDraggableWidget = image;
    image->installEventFilter(this);

    QRect rect = image->geometry().translated(MapRectToBase(source).topLeft());
    // Pressed low in the source: show the image beside the finger rather than under it.
    if (source->mapFromGlobal(screenPoint).y() > image->height())
        rect.translate(-source->width(), image->height() - int(8 * cScreenScaling::GetScalingFactor()));

    sLayeredWidgetDetail detail;
    detail.Widget = image;
    detail.Geometry = rect;
    detail.Layer = UI_LAYER_14;
    detail.Blocking = false;
    mLayeredWidgetLayout->AddToLayer(detail);
    mDragOffset = rect.topLeft() - screenPoint;
}

void cDragAndDropFramework::CheckHover(QPoint screenPoint)
{
    if (!IsDragging() || mDragSource.isNull())
        return;
    ForgetDeadReceivers();
    mHoverReceiver = nullptr;
    const QRect active = mDraggableWidget->ActiveGeometry();
    if (!active.intersects(mReceiverBounds)) {
        if (mInsideReceiverBounds) {
            mInsideReceiverBounds = false;
            EnterLeave();
        }
        return;
    }
    mInsideReceiverBounds = true;
    QWidget* host = Host();
    const QPoint point = host != nullptr ? host->mapFromGlobal(screenPoint) : screenPoint;

    // Every move of a drag comes here: the receivers under the pointer are kept by index, in
    // room on the stack, so a move allocates nothing of its own.
    QVarLengthArray<int, 16> underPointer;
    if (mHoverUsesPointer) {
        for (int i = 0; i < mReceivers.size(); ++i) {
            const sReceiver& entry = mReceivers.at(i);
            if (entry.mWidget->isVisible() && MapRectToBase(entry.mWidget).contains(point) &&
                entry.mReceiver->AcceptsDrop(mDragSource))
                underPointer.append(i);
        }
    }
    if (underPointer.size() == 1) {
        mHoverReceiver = mReceivers.at(underPointer.first()).mReceiver;
    } else {
        const bool fromPointer = underPointer.size() >= 2;
        const int count = fromPointer ? underPointer.size() : mReceivers.size();
        qint64 bestOverlap = 0;
        int bestX = 1000000;
        for (int c = 0; c < count; ++c) {
            const sReceiver& entry = mReceivers.at(fromPointer ? underPointer.at(c) : c);
            if (!entry.mWidget->isVisible())
                continue;
            const QRect rect = MapRectToBase(entry.mWidget);
            const QRect overlap = rect.intersected(active);
            const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
            // The host's x orders receivers as the screen's does: one offset apart.
            const int x = rect.x();
            if (area > bestOverlap && entry.mReceiver->AcceptsDrop(mDragSource)) {
                mHoverReceiver = entry.mReceiver;
                bestOverlap = area;
                bestX = x;
            } else if (area == bestOverlap && area > 0 && x < bestX && entry.mReceiver->AcceptsDrop(mDragSource)) {
                mHoverReceiver = entry.mReceiver;
                bestX = x;
            }
        }
    }
    EnterLeave();
}

void cDragAndDropFramework::EnterLeave()
{
    ForgetDeadReceivers();
    // A receiver may unregister another from inside its hook: walk a copy, skipping the gone.
    const QList<sReceiver> receivers = mReceivers;
    for (const sReceiver& entry : receivers) {
        if (entry.mReceiver != mHoverReceiver && !entry.mWidget.isNull())
            entry.mReceiver->HoverLeave();
    }
    if (mHoverReceiver == nullptr) {
        if (mDraggableWidget)
            mDraggableWidget->HoverLeave();
        if (mDragSource)
            mDragSource->SourceHoverLeave();
        return;
    }
    if (mDraggableWidget)
        mDraggableWidget->HoverEnter(mHoverReceiver);
    if (mDragSource)
        mDragSource->SourceHoverEnter(mHoverReceiver);
    if (mHoverReceiver != nullptr && mDragSource)
        mHoverReceiver->HoverEnter(mDragSource);
}

void cDragAndDropFramework::Drop()
{
    ForgetDeadReceivers();
    cDropReceiver* target = mHoverReceiver;
    if (target != nullptr && mDragSource)
        target->DropAction(mDragSource);
    ForgetDeadReceivers();
    if (mHoverReceiver != target)
        target = nullptr;
    if (mDragSource)
        mDragSource->DropEvent(target);
    EndDrag();
}

void cDragAndDropFramework::EndDrag()
{
    ForgetDeadReceivers();
    const QList<sReceiver> receivers = mReceivers;
    for (const sReceiver& entry : receivers) {
        if (!entry.mWidget.isNull())
            entry.mReceiver->HoverLeave();
    }
    if (mDraggableWidget) {
        if (mLayeredWidgetLayout)
            mLayeredWidgetLayout->RemoveFromLayer(mDraggableWidget);
        mDraggableWidget->hide();
        mDraggableWidget->deleteLater();
    }
    mHoverReceiver = nullptr;
    mDragSource = nullptr;
    mDragSourceObject = nullptr;
    mDraggableWidget = nullptr;
}

#include "moc_DragAndDropFramework.cpp"
