#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Common/FirstShowBuilder.h"

#include <QHBoxLayout>
#include <QSet>
#include <QSpacerItem>

#include <algorithm>
#include <utility>

namespace {

// The places are centred in what this leaves of the layer's width.
constexpr int kRightMargin = 200;

QSpacerItem* Spacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace

cLayerWidget::cLayerWidget(cLayerWidget* nextLayer, QWidget* parent)
    : cLayerWidgetBase(parent)
    , mReceiverLayout(new QHBoxLayout(this))
{
    SetNextLayer(nextLayer);
    mReceiverLayout->setContentsMargins(0, 0, int(kRightMargin * cScreenScaling::GetScalingFactor()), 0);
    mReceiverLayout->setSpacing(0);
    mReceiverLayout->addItem(Spacer());
    mReceiverLayout->addItem(Spacer());
}

void cLayerWidget::AddStrip(UBYTE slot, cChannelStripDropReceiverBase* receiver)
{
    if (receiver == nullptr)
        return;
    // A place already at the slot is replaced (not deleted), the new one laid out where it was.
    int position = -1;
    if (cChannelStripDropReceiverBase* old = GetPlace(slot)) {
        position = mReceiverLayout->indexOf(old->GetReceiverWidget());
        mReceiverLayout->removeWidget(old->GetReceiverWidget());
    }
    SetPlace(slot, receiver);
    // After the leading spacer and the places before it, before the trailing spacer.
    mReceiverLayout->insertWidget(position >= 0 ? position : GetPlaceCount(), receiver->GetReceiverWidget(), 0);
}

void cLayerWidget::MakePlacesOnFirstNeed(std::function<void()> maker)
{
    cFirstShowBuilder::BuildOnFirstShow(this, std::move(maker));
}

bool cLayerWidget::ArePlacesMade() const
{
    return !cFirstShowBuilder::IsWaiting(this);
}

void cLayerWidget::MakePlacesFor(int slot, int count)
{
    int left = count;
    int from = std::max(0, slot);
    // A chain that comes back on itself must not run for ever.
    QSet<const cLayerWidget*> seen;
    for (cLayerWidget* layer = this; layer != nullptr && left > 0 && !seen.contains(layer);
         layer = qobject_cast<cLayerWidget*>(layer->GetNextLayer())) {
        seen.insert(layer);
        cFirstShowBuilder::BuildNow(layer);
        left -= std::max(0, layer->GetPlaceCount() - from);
        from = 0;
    }
}

void cLayerWidget::AssignFromBlockSource(cChannelStripDropReceiverBase* place, cChannelBlockDragSource* block)
{
    if (block != nullptr)
        MakePlacesFor(GetSlot(place), int(block->GetMembers().size()));
    cLayerWidgetBase::AssignFromBlockSource(place, block);
}

eLayersHaveSpace cLayerWidget::DoLayersHaveSpace(cDropReceiver* place, int count)
{
    MakePlacesFor(GetSlot(place), count);
    return cLayerWidgetBase::DoLayersHaveSpace(place, count);
}

cChannelStripDropReceiverBase* cLayerWidget::GetReceiver(UBYTE slot) const
{
    return int(slot) < GetPlaceCount() ? GetPlace(slot) : nullptr;
}

cChannelStripDropReceiver* cLayerWidget::GetBankPlace(int strip) const
{
    return strip >= 0 && strip <= 255 ? qobject_cast<cChannelStripDropReceiver*>(GetReceiver(UBYTE(strip))) : nullptr;
}

void cLayerWidget::UpdateStrips(const QList<sChannelStripKey>& keys)
{
    for (int slot = 0; slot < GetPlaceCount(); ++slot) {
        cChannelStripDropReceiverBase* place = GetPlace(slot);
        if (place != nullptr && slot < keys.size())
            place->InputOrMixConfigChanged(keys.at(slot));
    }
}

void cLayerWidget::BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent& event)
{
    cChannelStripDropReceiver* place = GetBankPlace(event.mStrip);
    // Already showing it: the place made this assignment itself.
    if (place != nullptr && place->GetStripKey() != event.mKey)
        place->BankConfigChanged(event);
}

#include "moc_LayerWidget.cpp"
