#pragma once

#include "QRVCommon/Expanders/QSnakeDriverBase.h"

class cNonVolatileStorageManager;
class cPortBPlusManager;
class cPortBPlusVelox;

// The expander link run through the card in a port B slot. The set-up words and the
// start-in-message-state flag depend on the card fitted when the link was built (a Velox card
// starts in the message state and reaches hubs). The link waits for the card: no transaction
// runs without the port B manager or while it forbids the slot's transactions.
class cPortBPlusQSnakeDriver : public cQSnakeDriverBase
{
public:
    cPortBPlusQSnakeDriver(cUSBManager& usbManager, const char* name, cNonVolatileStorageManager& storage,
                           UBYTE usbAddress, UBYTE slot, UWORD setupWord1, UWORD setupWord2,
                           bool startInMessageState);
    ~cPortBPlusQSnakeDriver() override;

    void SetPortBManager(cPortBPlusManager* portBManager) { mPortBManager = portBManager; }
    cPortBPlusManager* GetPortBManager() const { return mPortBManager; }

    bool IsTransactionAllowed() const override;
    bool IsVeloxLinkUp(UBYTE link) const override;

    UBYTE GetSlot() const { return mSlot; }
    UWORD GetFirstBase() const { return GetSetupWord(0); }
    UWORD GetSecondBase() const { return GetSetupWord(1); }
    bool GetCardFlag() const { return StartsInMessageState(); }

private:
    // The Velox card in the link's slot, if that is what the slot holds.
    const cPortBPlusVelox* SlotVelox() const;

    UBYTE mSlot;
    cPortBPlusManager* mPortBManager = nullptr;
};
