#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

cChannelStripDropReceiver::cChannelStripDropReceiver(eBank bank, UBYTE layer, UBYTE strip, sChannelStripKey key,
                                                     int stripWidth, QWidget* parent)
    : cStripAssignChannelStripDropReceiverBase(layer, strip, key, stripWidth, parent)
    , mBank(bank)
{
}

void cChannelStripDropReceiver::DropAction(cDragSource* source)
{
    if (auto* strip = qobject_cast<cChannelStripDragSource*>(source)) {
        // Read before the swap below hands this place's key to the other one.
        const sChannelStripKey key = strip->GetStripKey();
        if (auto* place = qobject_cast<cChannelStripDropReceiver*>(source))
            place->ReciprocalDropAction(this);
        if (key != mStripKey)
            AssignStrip(key);
        return;
    }
    if (auto* block = qobject_cast<cChannelBlockDragSource*>(source)) {
        auto* layer = qobject_cast<cLayerWidgetBase*>(parentWidget());
        if (layer == nullptr) {
            DebugErrTrace(TRACE_HERE, "Block dropped on a bank place outside a layer");
            return;
        }
        layer->AssignFromBlockSource(this, block);
    }
}

void cChannelStripDropReceiver::DropEvent(cDropReceiver* target)
{
    if (target == nullptr && mStripKey != sChannelStripKey{})
        AssignStrip(sChannelStripKey{});
}

void cChannelStripDropReceiver::AssignStrip(sChannelStripKey key)
{
    RecreateStripWidget(key);
    cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetBankSwitcherManager();
    if (banks == nullptr) {
        DebugErrTrace(TRACE_HERE, "No bank switcher client to assign the strip through");
        return;
    }
    cUIBankSwitcherManager::sUIStripAssignmentEvent event;
    event.mBank = mBank;
    event.mLayer = mLayerIndex;
    event.mStrip = mStripIndex;
    event.mKey = key;
    // Every listener is told, this place's layer included.
    banks->PerformStripAssignTasks({event}, nullptr);
}

void cChannelStripDropReceiver::RecreateStripWidget(sChannelStripKey key)
{
    cStripAssignChannelStripDropReceiverBase::RecreateStripWidget(key);
    mStripWidget->Squishable = false;
}

void cChannelStripDropReceiver::BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent& event)
{
    RecreateStripWidget(event.mKey);
}

#include "moc_ChannelStripDropReceiver.cpp"
