#pragma once

#include "KVNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cUSBManager;

// The net object that sets the direction of a unit's word clock BNC connector. Its one parameter,
// 0x1000 (UBYTE), is the direction flag; the port pin is always driven to its inverse. The flag
// is kept in battery-backed storage between two sentinels, and a unit whose sentinels do not hold
// starts with the flag set. Its store record is UBYTE version 1 and UBYTE flag.
class cWordClockBNCController : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UWORD kDirection = PARAMETER_BASE + 0;
    static constexpr UWORD kStartSentinel = 5628;
    static constexpr UWORD kEndSentinel = 51986;
    static constexpr UBYTE kStoreVersion = 1;

    cWordClockBNCController(cUSBManager& manager, const char* name, UBYTE portPin, cNonVolatileStorageManager& storage);
    ~cWordClockBNCController() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Drives the pin to the inverse of the stored flag.
    void SetWordClockBNCDirection();
    bool GetStatus() const { return *mDirection != 0; }
    void SetStatus(bool direction);
    UBYTE GetPortPin() const { return mPortPin; }

private:
    // The flag into mMessage as this object's own change of 0x1000.
    void PrepareDirectionMessage();

    cUSBManager& mManager;
    const UBYTE mPortPin;
    UWORD* mStartSentinel;
    UBYTE* mDirection;
    UWORD* mEndSentinel;
};
