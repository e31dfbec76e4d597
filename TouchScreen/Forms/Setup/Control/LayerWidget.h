#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

#include <QList>

#include <functional>

class QHBoxLayout;
class cChannelStripDropReceiver;
class cChannelStripDragSource;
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
    void AddStrip(UBYTE slot, cChannelStripDropReceiverBase* receiver) override;
    // The maker adds every place of the layer; it runs once, whole.
    void MakePlacesOnFirstNeed(std::function<void()> maker);
    bool ArePlacesMade() const;

    // A layer whose places are still to be made makes them when a block reaches it, so that
    // the start of the form need not make every layer's.
    eLayersHaveSpace DoLayersHaveSpace(int startSlot, int count) const override;
    using cLayerWidgetBase::DoLayersHaveSpace;
    void AssignMultiple(int startSlot, const QList<cChannelStripDragSource*>& sources) const override;
    using cLayerWidgetBase::AssignMultiple;
    cChannelStripDropReceiver* GetBankPlace(int strip) const;
    QHBoxLayout* GetReceiverLayout() const { return mReceiverLayout; }

    // The keys of every strip of the bank, by strip: each place shows its own again.
    void UpdateStrips(const QList<sChannelStripKey>& keys);
    // An event for a strip the layer does not have changes nothing.
    void BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent& event);

private:
    QHBoxLayout* mReceiverLayout;
};
