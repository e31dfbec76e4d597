#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

class cChannelBlockDragSource;
class cChannelStripDropReceiverBase;
class cDropReceiver;

// What a layer answers when a block of strips is held over one of its places.
enum eLayersHaveSpace : int {
    LAYERS_HAVE_SPACE = 0,
    LAYERS_WRAP_TO_NEXT_LAYER = 1,
    LAYERS_WRAP_NOT_ENOUGH_SPACE = 2,
    LAYERS_NOT_ENOUGH_SPACE = 3,
};

// The parent widget of the strip places of one layer of a strip assignment form: its places by
// slot index, chained to the next layer, so that a dropped block fills the places from the target
// on and carries on at the start of the following layers.
class cLayerWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit cLayerWidgetBase(QWidget* parent = nullptr);

    // A place already at that slot is forgotten (not deleted); null clears the slot.
    void SetPlace(int slot, cChannelStripDropReceiverBase* place);
    cChannelStripDropReceiverBase* GetPlace(int slot) const;
    // The slot of a place of this layer, -1 for any other.
    int GetSlot(const cDropReceiver* place) const;
    int GetPlaceCount() const { return int(mPlaces.size()); }

    void SetNextLayer(cLayerWidgetBase* next) { mNextLayer = next; }
    cLayerWidgetBase* GetNextLayer() const { return mNextLayer; }

    // Gives the block's members, in index order, one each to the places from the given one on,
    // then to the next layers from their first slot; members left over when the places run out
    // are not assigned.
    virtual void AssignFromBlockSource(cChannelStripDropReceiverBase* place, cChannelBlockDragSource* block);
    // Lights the places that would take a block of that many strips dropped on the place, and
    // says whether the strips fit, wrap to a next layer, or do not all fit.
    virtual eLayersHaveSpace DoLayersHaveSpace(cDropReceiver* place, int count);

private:
    // The places from the slot on along the chain, as many as asked for or as there are.
    QList<cChannelStripDropReceiverBase*> PlacesFrom(int slot, int count) const;

    QMap<int, QPointer<cChannelStripDropReceiverBase>> mPlaces;
    QPointer<cLayerWidgetBase> mNextLayer;
};
