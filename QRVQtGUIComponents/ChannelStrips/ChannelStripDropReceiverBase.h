#pragma once

#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

#include <QColor>

class cColouredWidget;

// A strip place: it takes dropped strips and can itself be dragged, to another place or off into
// nowhere.
class cChannelStripDropReceiverBase : public cChannelStripDragSource, public cDropReceiver
{
    Q_OBJECT

public:
    cChannelStripDropReceiverBase(sChannelStripKey key, int stripWidth, QWidget* parent = nullptr);

    // Any movement of a press on an assigned place starts its drag.
    int DragThreshold() const override { return 0; }
    // An empty place has nothing to drag.
    bool IsDraggable() const override { return mStripKey.mChannelStripType != CST_NONE; }

    // The widget that layer widgets place.
    virtual QWidget* GetReceiverWidget() { return this; }
    QWidget* ReceiverWidget() override { return this; }
    // Owners call it after the mixer or input configuration changed.
    virtual void InputOrMixConfigChanged(sChannelStripKey) {}
    // The dragged place takes the key of the place it was dropped on.
    virtual void ReciprocalDropAction(cChannelStripDropReceiverBase* other);
    virtual void AssignStrip(sChannelStripKey key) = 0;

    Q_INVOKABLE int GetGlobalXCoordinate() const;
    Q_INVOKABLE int GetGlobalYCoordinate() const;
};

// The base of the surface bank and remote controller places: a red overlay while a strip is held
// over the place, and drags that swap with the place they end on or clear this one.
class cStripAssignChannelStripDropReceiverBase : public cChannelStripDropReceiverBase
{
    Q_OBJECT

public:
    cStripAssignChannelStripDropReceiverBase(UBYTE layerIndex, UBYTE stripIndex, sChannelStripKey key, int stripWidth,
                                             QWidget* parent = nullptr);

    cDraggableWidget* CreateDraggableWidget(QPoint screenPoint) const override;
    void HoverEnter(cDragSource* source) override;
    void HoverEnterSecondary(cDragSource* source) override;
    void HoverLeave() override;
    void InputOrMixConfigChanged(sChannelStripKey key) override;

    UBYTE GetLayerIndex() const { return mLayerIndex; }
    UBYTE GetStripIndex() const { return mStripIndex; }
    bool IsHighlighted() const;
    QColor GetHoverColour() const;

protected:
    void ShowHoverOverlay();

    UBYTE mLayerIndex;
    UBYTE mStripIndex;
    cColouredWidget* mHoverOverlay;
};
