#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

#include <QSet>

cLayerWidgetBase::cLayerWidgetBase(QWidget* parent)
    : QWidget(parent)
{
}

void cLayerWidgetBase::SetPlace(int slot, cChannelStripDropReceiverBase* place)
{
    if (place == nullptr)
        mPlaces.remove(slot);
    else
        mPlaces.insert(slot, place);
}

cChannelStripDropReceiverBase* cLayerWidgetBase::GetPlace(int slot) const
{
    return mPlaces.value(slot);
}

int cLayerWidgetBase::GetSlot(const cDropReceiver* place) const
{
    if (place == nullptr)
        return -1;
    for (auto it = mPlaces.cbegin(); it != mPlaces.cend(); ++it) {
        if (!it.value().isNull() && static_cast<const cDropReceiver*>(it.value().data()) == place)
            return it.key();
    }
    return -1;
}

QList<cChannelStripDropReceiverBase*> cLayerWidgetBase::PlacesFrom(int slot, int count) const
{
    QList<cChannelStripDropReceiverBase*> places;
    // A chain that comes back on itself must not run for ever.
    QSet<const cLayerWidgetBase*> seen;
    const cLayerWidgetBase* layer = this;
    int from = slot;
    while (layer != nullptr && !seen.contains(layer) && places.size() < count) {
        seen.insert(layer);
        for (auto it = layer->mPlaces.lowerBound(from); it != layer->mPlaces.cend() && places.size() < count; ++it) {
            if (!it.value().isNull())
                places.append(it.value().data());
        }
        layer = layer->mNextLayer;
        from = 0;
    }
    return places;
}

void cLayerWidgetBase::AssignFromBlockSource(cChannelStripDropReceiverBase* place, cChannelBlockDragSource* block)
{
    const int slot = GetSlot(place);
    if (block == nullptr || slot < 0) {
        DebugErrTrace(TRACE_HERE, "Block dropped on a place that is not on this layer");
        return;
    }
    const QList<cChannelStripDragSource*> members = block->GetMembers();
    const QList<cChannelStripDropReceiverBase*> places = PlacesFrom(slot, members.size());
    for (int i = 0; i < places.size(); ++i)
        places.at(i)->DropAction(members.at(i));
}

eLayersHaveSpace cLayerWidgetBase::DoLayersHaveSpace(cDropReceiver* place, int count)
{
    const int slot = GetSlot(place);
    for (const QPointer<cChannelStripDropReceiverBase>& each : mPlaces) {
        if (!each.isNull())
            each->HoverLeave();
    }
    if (slot < 0) {
        DebugErrTrace(TRACE_HERE, "Block held over a place that is not on this layer");
        return LAYERS_NOT_ENOUGH_SPACE;
    }
    const QList<cChannelStripDropReceiverBase*> places = PlacesFrom(slot, count);
    for (cChannelStripDropReceiverBase* each : places)
        each->HoverEnterSecondary(nullptr);

    int onThisLayer = 0;
    for (auto it = mPlaces.lowerBound(slot); it != mPlaces.cend(); ++it)
        onThisLayer += it.value().isNull() ? 0 : 1;
    if (count <= onThisLayer)
        return LAYERS_HAVE_SPACE;
    if (mNextLayer.isNull())
        return LAYERS_NOT_ENOUGH_SPACE;
    return places.size() >= count ? LAYERS_WRAP_TO_NEXT_LAYER : LAYERS_WRAP_NOT_ENOUGH_SPACE;
}

#include "moc_LayerWidgetBase.cpp"
