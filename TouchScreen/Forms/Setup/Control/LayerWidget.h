#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

#include <QList>

class QHBoxLayout;
class cChannelStripDropReceiver;
class cChannelStripDropReceiverBase;

// One layer of one surface bank on the strip assignment form: its strip places in a row, centred
// left of a margin, chained to the layer that takes what a dropped block does not fit here. The
// owner makes the places, with this layer as their parent, and adds them in slot order.
class cLayerWidget : public cLayerWidgetBase
{
    Q_OBJECT

public:
    // The next layer may be null: the last layer of a bank has none.
    explicit cLayerWidget(cLayerWidget* nextLayer, QWidget* parent = nullptr);

    // Slots must come in ascending order: the place is laid out after the ones before it.
    void AddStrip(UBYTE slot, cChannelStripDropReceiverBase* receiver) override;
    cChannelStripDropReceiver* GetBankPlace(int strip) const;
    QHBoxLayout* GetReceiverLayout() const { return mReceiverLayout; }

    // The keys of every strip of the bank, by strip: each place shows its own again.
    void UpdateStrips(const QList<sChannelStripKey>& keys);
    // An event for a strip the layer does not have changes nothing.
    void BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent& event);

private:
    QHBoxLayout* mReceiverLayout;
};
