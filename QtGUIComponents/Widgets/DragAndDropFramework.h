#pragma once

#include "QtGUIComponents/Widgets/DragAndDropInterfaces.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class cLayeredWidgetLayout;
class cDragAndDropFramework;

// Watches the receivers and the layout's host for moves and resizes, and has the receiver
// bounds rebuilt once the event queue gets to it.
class cReceiverLayoutListener : public QObject
{
    Q_OBJECT

public:
    explicit cReceiverLayoutListener(cDragAndDropFramework* framework);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cDragAndDropFramework* mFramework;
};

// Drags registered sources onto registered receivers without Qt's own drag and drop: once a
// press on a source has moved past its threshold, the source's image is shown on layer 14 of the
// layout and follows the finger; the receiver under it is told it is the target, and the release
// hands the drop to it. Sources and receivers are not owned; one deleted while registered or
// during a drag is dropped from the framework and never called again.
class cDragAndDropFramework : public QObject
{
    Q_OBJECT
    friend class cReceiverLayoutListener;

public:
    explicit cDragAndDropFramework(QObject* parent = nullptr);

    void SetLayeredWidgetLayout(cLayeredWidgetLayout* layout);
    void RegisterSource(cDragSource* source);
    void UnRegisterSource(cDragSource* source);
    void RegisterReceiver(cDropReceiver* receiver);
    void UnRegisterReceiver(cDropReceiver* receiver);
    void RequestReceiverGeometryUpdate();
    void ClearReceivers();
    // The widget's rectangle in the coordinates of the layout's host.
    QRect MapRectToBase(QWidget* widget) const;

    void BeginDrag(cDragSource* source, QPoint screenPoint);
    void CheckHover(QPoint screenPoint);
    void Drop();

    bool IsDragging() const { return !mDraggableWidget.isNull(); }
    cDraggableWidget* GetDraggableWidget() const { return mDraggableWidget; }
    cDropReceiver* GetHoverReceiver() const { return mHoverReceiver; }
    QRect GetReceiverBounds() const { return mReceiverBounds; }
    int GetReceiverCount() const;

    Q_INVOKABLE void UpdateReceiverGeometry();

    // Let the pointer pick the target before the overlaps do.
    bool mHoverUsesPointer = true;
    bool mEmitSourceSignals = false;

Q_SIGNALS:
    void DragSourceMousePressed(cDragSource* source);
    void DragSourceMouseReleased(cDragSource* source);
    void DragSourceMouseDragging(cDragSource* source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct sReceiver
    {
        cDropReceiver* mReceiver;
        // Null once the receiver's widget is gone: the receiver must not be called then.
        QPointer<QWidget> mWidget;
    };

    bool SourceEvent(cDragSource* source, QEvent* event);
    bool SourceMoved(cDragSource* source, QPoint screenPosition, QPointF distanceFrom);
    void EnterLeave();
    void ForgetDeadReceivers();
    // Widgets report their destruction before their guarded pointers read null.
    void ReceiverWidgetDestroyed(QObject* widget);
    void EndDrag();
    void SourceDestroyed(QObject* source);
    void RequestUpdateLater();
    QWidget* Host() const;

    cReceiverLayoutListener* mReceiverLayoutListener;
    QList<sReceiver> mReceivers;
    QPointer<cDraggableWidget> mDraggableWidget;
    QPointer<cDragSource> mDragSource;
    // The same source as a plain object, to recognise it while it is being destroyed.
    const QObject* mDragSourceObject = nullptr;
    QPoint mDragOffset;
    QPoint mPressPosition;
    QRect mReceiverBounds;
    bool mGeometryUpdatePending = false;
    bool mInsideReceiverBounds = false;
    cDropReceiver* mHoverReceiver = nullptr;
    QPointer<cLayeredWidgetLayout> mLayeredWidgetLayout;
};
