#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

cLayerWidgetBase::cLayerWidgetBase(cLayerWidgetBase* nextLayer, QWidget* parent)
    : QWidget(parent)
    , mNextLayer(nextLayer)
{
}

cLayerWidgetBase::~cLayerWidgetBase() = default;

void cLayerWidgetBase::AddStrip(UBYTE slot, cChannelStripDropReceiverBase* receiver)
{
    mReceivers.insert(slot, receiver);
}

void cLayerWidgetBase::RemoveStrips()
{
    for (const QPointer<cChannelStripDropReceiverBase>& receiver : qAsConst(mReceivers))
        delete receiver.data();
    mReceivers.clear();
}

cChannelStripDropReceiverBase* cLayerWidgetBase::GetReceiver(UBYTE slot) const
{
    if (int(slot) >= mReceivers.size())
        return nullptr;
    return mReceivers.value(slot).data();
}

UBYTE cLayerWidgetBase::IndexOf(const cDropReceiver* receiver) const
{
    for (auto it = mReceivers.cbegin(); it != mReceivers.cend(); ++it) {
        if (!it.value().isNull() && static_cast<const cDropReceiver*>(it.value().data()) == receiver)
            return it.key();
    }
    return 0;
}

cLayerWidgetBase::eLayersHaveSpace cLayerWidgetBase::DoLayersHaveSpace(cDropReceiver* receiver, int count) const
{
    return DoLayersHaveSpace(int(IndexOf(receiver)), count);
}

cLayerWidgetBase::eLayersHaveSpace cLayerWidgetBase::DoLayersHaveSpace(int startSlot, int count) const
{
    for (const QPointer<cChannelStripDropReceiverBase>& receiver : mReceivers) {
        if (!receiver.isNull())
            receiver->HoverLeave();
    }
    // A slot the layer does not hold leaves it full at once.
    auto it = mReceivers.constFind(UBYTE(startSlot));
    if (count < 1)
        return LAYERS_HAVE_SPACE;
    int remaining = count;
    for (; it != mReceivers.cend(); ++it) {
        if (!it.value().isNull())
            it.value()->HoverEnterSecondary(nullptr);
        if (--remaining == 0)
            return LAYERS_HAVE_SPACE;
    }
    if (mNextLayer.isNull())
        return LAYERS_NOT_ENOUGH_SPACE;
    switch (mNextLayer->DoLayersHaveSpace(0, remaining)) {
    case LAYERS_HAVE_SPACE:
    case LAYERS_WRAP_TO_NEXT_LAYER:
        return LAYERS_WRAP_TO_NEXT_LAYER;
    case LAYERS_WRAP_NOT_ENOUGH_SPACE:
    case LAYERS_NOT_ENOUGH_SPACE:
        return LAYERS_WRAP_NOT_ENOUGH_SPACE;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled case");
    return LAYERS_NOT_ENOUGH_SPACE;
}

void cLayerWidgetBase::AssignFromBlockSource(cChannelStripDropReceiverBase* receiver, cChannelBlockDragSource* block)
{
    if (block != nullptr)
        AssignMultiple(receiver, block->GetMembers());
}

void cLayerWidgetBase::AssignMultiple(cDropReceiver* receiver, const QList<cChannelStripDragSource*>& sources) const
{
    AssignMultiple(int(IndexOf(receiver)), sources);
}

void cLayerWidgetBase::AssignMultiple(int startSlot, const QList<cChannelStripDragSource*>& sources) const
{
    QList<cChannelStripDragSource*> remaining = sources;
    for (int slot = startSlot; slot >= 0 && slot < mReceivers.size() && !remaining.isEmpty(); ++slot) {
        cChannelStripDragSource* source = remaining.takeFirst();
        if (cChannelStripDropReceiverBase* receiver = mReceivers.value(UBYTE(slot)).data())
            receiver->DropAction(source);
    }
    if (!remaining.isEmpty() && !mNextLayer.isNull())
        mNextLayer->AssignMultiple(0, remaining);
}

#include "moc_LayerWidgetBase.cpp"
