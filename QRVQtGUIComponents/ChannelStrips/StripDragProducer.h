#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class cChannelStripWidget;
class cSwitchWidget;

// The drag side of a strip layout: a queue of selected strips to be dragged together, tied to a
// block-select switch, and the signals through which a layout reports its drag selection.
class cStripDragProducer : public QWidget
{
    Q_OBJECT

public:
    explicit cStripDragProducer(bool blockSelectAvailable, QWidget* parent = nullptr);

    void SetDragAndDropSuspended(bool suspended) { mDragAndDropSuspended = suspended; }
    bool IsDragAndDropSuspended() const { return mDragAndDropSuspended; }
    void InstallBlockSelectSwitch(cSwitchWidget* blockSelectSwitch);
    void DeselectDragQueue();
    void ClearDragQueue();
    QList<sChannelStripKey> GetDraggedStrips() const;
    // Subclasses that can select blocks answer the strips from the first to the second.
    virtual QList<cChannelStripWidget*> GetBlock(cChannelStripWidget* first, cChannelStripWidget* second);

    bool IsBlockSelectAvailable() const { return mBlockSelectAvailable; }

Q_SIGNALS:
    void DragSelectionChanged(UBYTE ObjectCount);
    void ReportDragOperationAboutToStart(Qt::DropAction RequestedAction, UBYTE ObjectCount);
    void ReportDragOperationCompleted(Qt::DropAction RequestedAction, Qt::DropAction ResultingAction);

public Q_SLOTS:
    void BlockSelectModeChanged(UBYTE Mode);

protected:
    bool mBlockSelectAvailable;
    bool mDragAndDropSuspended = false;
    QList<QPointer<cChannelStripWidget>> mDragQueue;
    QPointer<cSwitchWidget> mBlockSelectSwitch;
};
