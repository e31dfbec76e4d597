#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

#include <QList>

#include <functional>

class QHBoxLayout;
class cChannelStripDropReceiver;
class cChannelStripDropReceiverBase;

// One layer of one surface bank on the strip assignment form: its strip places in a row, centred
// left of a margin, chained to the layer that takes what a dropped block does not fit here. The
// owner makes the places, with this layer as their parent, and adds them in slot order: at once,
// or through a maker the layer runs on first need (its first show, or a block held over or
// dropped on an earlier layer that runs into this one).
class cLayerWidget : public cLayerWidgetBase
{
    Q_OBJECT

public:
    // The next layer may be null: the last layer of a bank has none.
    explicit cLayerWidget(cLayerWidget* nextLayer, QWidget* parent = nullptr);

    // Slots must come in ascending order: the place is laid out after the ones before it.
    void AddStrip(UBYTE slot, cChannelStripDropReceiverBase* receiver);
    // The maker adds every place of the layer; it runs once, whole.
    void MakePlacesOnFirstNeed(std::function<void()> maker);
    bool ArePlacesMade() const;
    // Runs the waiting maker of this layer and of the following ones until the places from the
    // slot on can take that many strips, or the chain ends.
    void MakePlacesFor(int slot, int count);

    void AssignFromBlockSource(cChannelStripDropReceiverBase* place, cChannelBlockDragSource* block) override;
    eLayersHaveSpace DoLayersHaveSpace(cDropReceiver* place, int count) override;
    // Null for a slot the layer does not have.
    cChannelStripDropReceiverBase* GetReceiver(UBYTE slot) const;
    cChannelStripDropReceiver* GetBankPlace(int strip) const;
    QHBoxLayout* GetReceiverLayout() const { return mReceiverLayout; }

    // The keys of every strip of the bank, by strip: each place shows its own again.
    void UpdateStrips(const QList<sChannelStripKey>& keys);
    // An event for a strip the layer does not have changes nothing.
    void BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent& event);

private:
    QHBoxLayout* mReceiverLayout;
};
