#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QtGUIComponents/Widgets/DragAndDropInterfaces.h"

#include <QPoint>
#include <QRect>

class cChannelStripDraggable;
class cChannelStripWidget;

// One strip that can be picked up and dragged onto strip places: the palette's strips, and the
// base of the places themselves.
class cChannelStripDragSource : public cDragSource
{
    Q_OBJECT

public:
    cChannelStripDragSource(sChannelStripKey key, int stripWidth, QWidget* parent = nullptr);
    // The strip widget goes to deferred deletion, as a replaced one does.
    ~cChannelStripDragSource() override;

    // The strip picture that follows the finger, a child of this source's parent.
    cDraggableWidget* CreateDraggableWidget(QPoint screenPoint) const override;
    int DragThreshold() const override;
    // The strip with the picture's 18-pixel border to its left and above it.
    QRect DraggableGeometry() const override;
    bool IsDraggable() const override { return mDraggable; }

    // Shows another strip; the old strip widget goes once the event loop gets to it.
    virtual void RecreateStripWidget(sChannelStripKey key);

    sChannelStripKey GetStripKey() const { return mStripKey; }
    cChannelStripWidget* GetStripWidget() const { return mStripWidget; }

protected:
    cChannelStripDraggable* MakeDraggable() const;

    sChannelStripKey mStripKey;
    cChannelStripWidget* mStripWidget = nullptr;
    bool mDraggable = true;
};
