#pragma once

#include "StageBox/Core/Hardware/QSnakeDriverBase.h"

class cNonVolatileStorageManager;
class cPortBPlusManager;

// The expander link of an option card slot. The two base values and the flag depend on the card
// fitted in the slot when the link was built.
class cPortBPlusQSnakeDriver : public cQSnakeDriverBase
{
public:
    cPortBPlusQSnakeDriver(cUSBManager& usbManager, const char* name, cNonVolatileStorageManager& storage,
                           UBYTE usbAddress, UBYTE slot, UWORD firstBase, UWORD secondBase, bool cardFlag);
    ~cPortBPlusQSnakeDriver() override;

    void SetPortBManager(cPortBPlusManager* portBManager) { mPortBManager = portBManager; }
    cPortBPlusManager* GetPortBManager() const { return mPortBManager; }

    UBYTE GetUSBAddress() const { return mUSBAddress; }
    UBYTE GetSlot() const { return mSlot; }
    UWORD GetFirstBase() const { return mFirstBase; }
    UWORD GetSecondBase() const { return mSecondBase; }
    bool GetCardFlag() const { return mCardFlag; }

private:
    UBYTE mUSBAddress;
    UBYTE mSlot;
    UWORD mFirstBase;
    UWORD mSecondBase;
    bool mCardFlag;
    cPortBPlusManager* mPortBManager = nullptr;
};
