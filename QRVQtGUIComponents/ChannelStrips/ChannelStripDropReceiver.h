#pragma once

#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

// One strip of one layer of a surface bank on the strip assignment form. A drop assigns the
// channel to that bank strip through the bank switcher client, which sends it to the surface.
class cChannelStripDropReceiver : public cStripAssignChannelStripDropReceiverBase
{
    Q_OBJECT

public:
    cChannelStripDropReceiver(eBank bank, UBYTE layer, UBYTE strip, sChannelStripKey key, int stripWidth,
                              QWidget* parent = nullptr);

    // A palette strip or another kind of place copies its key here; another bank place swaps
    // keys with this one; a block is spread by the layer from this place on.
    void DropAction(cDragSource* source) override;
    // Dragged off into nowhere, the place clears itself.
    void DropEvent(cDropReceiver* target) override;
    void AssignStrip(sChannelStripKey key) override;
    void RecreateStripWidget(sChannelStripKey key) override;
    // The bank switcher client's event for this place.
    void BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent& event);

    eBank GetBank() const { return mBank; }

private:
    eBank mBank;
};
