#pragma once

#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

#include <QColor>

class cColouredWidget;

// One place of a custom meter layout: a strip, or an empty gap between strips. Drops rearrange
// the layout (a strip on a strip swaps them, a strip on a gap moves there, a palette strip fills
// a gap, a strip dragged off is removed); the form hears of it through the signals and stores the
// layout itself.
class cMeterStripDropReceiver : public cChannelStripDragSource, public cDropReceiver
{
    Q_OBJECT

public:
    enum eOverlayPosition : int {
        OVERLAY_LEFT = 0,
        OVERLAY_RIGHT = 1,
        OVERLAY_CENTRE = 2,
    };

    // A strip.
    explicit cMeterStripDropReceiver(sChannelStripKey key, QWidget* parent = nullptr);
    // An empty gap.
    explicit cMeterStripDropReceiver(QWidget* parent = nullptr);

    void SetupLayout();
    void SetFixedSize();
    void SetEndStrip(bool endStrip, eOverlayPosition position);
    sChannelStripKey GetChannelStripKey() const { return mStripKey; }
    bool IsEmptySlot() const { return mIsEmptySlot; }
    // A gap holds nothing to drag.
    bool IsDraggable() const override { return !mIsEmptySlot; }

    bool AcceptsDrop(cDragSource* source) override;
    void HoverEnter(cDragSource* source) override;
    void HoverLeave() override;
    void SourceHoverEnter(cDropReceiver* target) override;
    void SourceHoverLeave() override;
    void DropAction(cDragSource* source) override;
    // Called on the dragged place by the place it was dropped on.
    void ReciprocalDropAction(cMeterStripDropReceiver* other);
    void DropEvent(cDropReceiver* target) override;
    // The layout marks the places that can take a dragged strip.
    void SetDisplayAsDropTarget(cDragSource* source, bool on);
    cDraggableWidget* CreateDraggableWidget(QPoint screenPoint) const override;
    QWidget* ReceiverWidget() override { return this; }

    // The overlay's colour while it shows, else transparent.
    QColor GetOverlayColour() const;

    // Written by the meter layout.
    int mIndexInRow = -1;
    bool mRowHasSpace = true;
    int mRowIndex = -1;

Q_SIGNALS:
    void EmptyFilled();
    void StateChanged();
    void StripRemoved();

private:
    void Finish();
    void ShowOverlay(const QColor& colour);
    // A strip of this row right beside this gap: moving it here would change nothing.
    bool IsAdjacentInRow(cDragSource* source) const;
    void TakeKey(sChannelStripKey key);

    bool mIsEmptySlot = false;
    bool mIsEndStrip = false;
    eOverlayPosition mOverlayPosition = OVERLAY_CENTRE;
    cColouredWidget* mHoverOverlay = nullptr;
    bool mShownAsDropTarget = false;
};
