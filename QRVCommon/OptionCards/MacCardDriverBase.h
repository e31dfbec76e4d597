#pragma once

#include "QRVCommon/OptionCards/CardMacAddress.h"
#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

#include <mutex>

// A card driver that brings its card up in numbered bus steps and keeps the card's MAC address
// in the card's serial EEPROM. The card's net object sets the address on the syscall thread while
// the steps run in the USB walk, so the step, the address and a pending store share one mutex.
class cMacCardDriverBase : public cOptionCardDriverBase
{
public:
    // The step at which a driver waits for its card's FPGA to be loaded.
    static constexpr UBYTE kWaitingForCardStep = 1;

    // What brings the card up once its FPGA is loaded; nothing at any other step.
    void StartCard();
    sCardMacAddress GetMacAddress() const;
    bool IsMacStorePending() const;
    UBYTE GetStep() const;

protected:
    using cOptionCardDriverBase::cOptionCardDriverBase;

    // Keeps the address, to be stored on the card at the driver's next chance.
    void MarkMacForStore(const sCardMacAddress& address);

    mutable std::recursive_mutex mMutex;
    sCardMacAddress mMac;
    UBYTE mStep = 0;
    bool mMacStorePending = false;
};
