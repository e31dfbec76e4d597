#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Common/FirstShowBuilder.h"

#include <QHBoxLayout>
#include <QSpacerItem>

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
    : cLayerWidgetBase(nextLayer, parent)
    , mReceiverLayout(new QHBoxLayout(this))
{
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
    if (cChannelStripDropReceiverBase* old = GetReceiver(slot)) {
        position = mReceiverLayout->indexOf(old->GetReceiverWidget());
        mReceiverLayout->removeWidget(old->GetReceiverWidget());
    }
    cLayerWidgetBase::AddStrip(slot, receiver);
    // After the leading spacer and the places before it, before the trailing spacer.
    mReceiverLayout->insertWidget(position >= 0 ? position : GetReceiverCount(), receiver->GetReceiverWidget(), 0);
}

void cLayerWidget::MakePlacesOnFirstNeed(std::function<void()> maker)
{
    cFirstShowBuilder::BuildOnFirstShow(this, std::move(maker));
}

bool cLayerWidget::ArePlacesMade() const
{
    return !cFirstShowBuilder::IsWaiting(this);
}

cLayerWidgetBase::eLayersHaveSpace cLayerWidget::DoLayersHaveSpace(int startSlot, int count) const
{
    cFirstShowBuilder::BuildNow(const_cast<cLayerWidget*>(this));
    return cLayerWidgetBase::DoLayersHaveSpace(startSlot, count);
}

void cLayerWidget::AssignMultiple(int startSlot, const QList<cChannelStripDragSource*>& sources) const
{
    cFirstShowBuilder::BuildNow(const_cast<cLayerWidget*>(this));
    cLayerWidgetBase::AssignMultiple(startSlot, sources);
}

cChannelStripDropReceiver* cLayerWidget::GetBankPlace(int strip) const
{
    return strip >= 0 && strip <= 255 ? qobject_cast<cChannelStripDropReceiver*>(GetReceiver(UBYTE(strip))) : nullptr;
}

void cLayerWidget::UpdateStrips(const QList<sChannelStripKey>& keys)
{
    for (int slot = 0; slot < GetReceiverCount(); ++slot) {
        cChannelStripDropReceiverBase* place = GetReceiver(UBYTE(slot));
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
