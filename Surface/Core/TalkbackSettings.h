#pragma once

#include "KVNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSwitchLEDUSBDriver;

// "Talkback Settings": whether the surface's talkback key latches, kept in non-volatile storage
// (latching after a reset of the storage) and handed to the switch and LED driver.
class cTalkbackSettings : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Talkback Settings";
    static constexpr UWORD kLatching = PARAMETER_BASE + 0;
    static constexpr UWORD kStartSentinel = 0x7A1C;
    static constexpr UWORD kEndSentinel = 0x1C7A;

    // The driver may be null: the setting is still kept.
    cTalkbackSettings(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, cNonVolatileStorageManager& storage);
    ~cTalkbackSettings() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool IsLatching() const { return *mLatching != 0; }

private:
    void SetTalkBackSwitchLatchingState();

    cSwitchLEDUSBDriver* mSwitchLEDUSBDriver;
    UWORD* mStartSentinel;
    UBYTE* mLatching;
    UWORD* mEndSentinel;
};
