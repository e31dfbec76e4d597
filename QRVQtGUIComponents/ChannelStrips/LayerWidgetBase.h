#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

class cChannelBlockDragSource;
class cChannelStripDragSource;
class cChannelStripDropReceiverBase;
class cDropReceiver;

// What a layer answers when a block of strips is held over one of its receivers.
enum eLayersHaveSpace : int {
    LAYERS_HAVE_SPACE = 0,
    LAYERS_WRAP_TO_NEXT_LAYER = 1,
    LAYERS_WRAP_NOT_ENOUGH_SPACE = 2,
    LAYERS_NOT_ENOUGH_SPACE = 3,
};

// The drop targets of one layer of one fader bank: one strip receiver per strip, by slot number,
// chained to the layer that takes what overflows this one, so that a dropped block fills the
// receivers from the target on and carries on at slot 0 of the following layers. A derived drop
// area applies its own rule by overriding the slot-based DoLayersHaveSpace and AssignMultiple.
class cLayerWidgetBase : public QWidget
{
    Q_OBJECT

public:
    using eLayersHaveSpace = ::eLayersHaveSpace;

    // The next layer (null for the last one) is fixed here and never owned.
    explicit cLayerWidgetBase(cLayerWidgetBase* nextLayer, QWidget* parent = nullptr);
    ~cLayerWidgetBase() override;

    // An existing receiver of that slot is replaced, not deleted.
    virtual void AddStrip(UBYTE slot, cChannelStripDropReceiverBase* receiver);
    // Deletes every receiver of the layer and forgets them.
    void RemoveStrips();
    // Null for a slot not below the number of receivers, or not held.
    cChannelStripDropReceiverBase* GetReceiver(UBYTE slot) const;
    // The slot of the receiver, 0 for one that is not in the layer.
    UBYTE IndexOf(const cDropReceiver* receiver) const;
    int GetReceiverCount() const { return int(mReceivers.size()); }
    cLayerWidgetBase* GetNextLayer() const { return mNextLayer; }

    // Lights the receivers that would take that many strips dropped from the receiver on and says
    // whether they fit, wrap into the next layers, or do not all fit.
    virtual eLayersHaveSpace DoLayersHaveSpace(cDropReceiver* receiver, int count) const;
    virtual eLayersHaveSpace DoLayersHaveSpace(int startSlot, int count) const;
    // Drops the block's members, in the block's order, from the receiver on.
    void AssignFromBlockSource(cChannelStripDropReceiverBase* receiver, cChannelBlockDragSource* block);
    void AssignMultiple(cDropReceiver* receiver, const QList<cChannelStripDragSource*>& sources) const;
    // One source to each receiver from the slot on, the rest to slot 0 of the next layer; what
    // remains after the last layer is not assigned.
    virtual void AssignMultiple(int startSlot, const QList<cChannelStripDragSource*>& sources) const;

private:
    QPointer<cLayerWidgetBase> mNextLayer;
    // Qt children of the layer: they go with it, not through the map.
    QMap<UBYTE, QPointer<cChannelStripDropReceiverBase>> mReceivers;
};
