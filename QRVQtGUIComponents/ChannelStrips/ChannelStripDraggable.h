#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/DragHoverIcon.h"
#include "QtGUIComponents/Widgets/DragAndDropInterfaces.h"

#include <QString>

// The strip picture under the finger while a strip is dragged, with an icon that says what a drop
// would do: assign, swap, or clear the place it came from.
class cChannelStripDraggable : public cDraggableWidget
{
    Q_OBJECT

public:
    cChannelStripDraggable(sChannelStripKey key, sChannelStripWidgetStyle style, QWidget* parent = nullptr);

    // Dropped on nothing, the place it came from clears itself.
    void SetTrashIfNoTarget(bool trash) { mTrashIfNoTarget = trash; }
    // Dropped on another place, the two places exchange their strips.
    void SetSwapping(bool swapping) { mSwapping = swapping; }
    void SetDragSource(const cDropReceiver* receiver) { mDragSourceReceiver = receiver; }

    void HoverEnter(cDropReceiver* receiver) override;
    void HoverLeave() override;
    // Only the strip counts for hovering, not the border around it.
    QRect ActiveGeometry() override;

    cChannelStripWidget* GetStripWidget() const { return mStripWidget; }
    // The icon shown, or empty while none is.
    QString GetShownIcon() const;

private:
    cChannelStripWidget* mStripWidget;
    cDragHoverIcon mHoverIcon;
    bool mTrashIfNoTarget = false;
    bool mSwapping = false;
    const cDropReceiver* mDragSourceReceiver = nullptr;
};
