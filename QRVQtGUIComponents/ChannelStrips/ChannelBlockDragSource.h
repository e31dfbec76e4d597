#pragma once

#include "QtGUIComponents/Widgets/DragAndDropInterfaces.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>

class cChannelStripDragSource;

// A run of palette strips dragged as one. The sources frame keeps it hidden behind its strips;
// given members it covers their area, marks them in yellow and takes the presses that the
// members, now transparent for the mouse, let through.
class cChannelBlockDragSource : public cDragSource
{
    Q_OBJECT

public:
    enum eSelectionState : int {
        SELECTION_NONE = 0,
        SELECTION_FIRST_CHOSEN = 1,
        SELECTION_COMPLETE = 2,
    };

    explicit cChannelBlockDragSource(QWidget* parent = nullptr);

    // Members accumulate over calls; a source whose key has no channel is left out, one that
    // cannot be dragged only widens the block's area.
    void AddBlockMembers(const QList<cChannelStripDragSource*>& sources);
    void ClearBlockMembers();

    cDraggableWidget* CreateDraggableWidget(QPoint screenPoint) const override;
    int DragThreshold() const override;
    QRect DraggableGeometry() const override { return mBlockRect; }
    // A block dropped on nothing stays chosen.
    void DropEvent(cDropReceiver* target) override;

    // The draggable members in index order.
    QList<cChannelStripDragSource*> GetMembers() const;
    int GetMemberCount() const { return int(mMembers.size()); }
    QRect GetBlockRect() const { return mBlockRect; }
    bool SpansRows() const { return mSpansRows; }

    int mSelectionState = SELECTION_NONE;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMap<int, QPointer<cChannelStripDragSource>> mMembers;
    QMap<int, QPointer<cChannelStripDragSource>> mAllSources;
    QRect mBlockRect;
    bool mSpansRows = false;
};
