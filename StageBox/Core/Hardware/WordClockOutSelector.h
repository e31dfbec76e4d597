#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/USBDriverBase.h"

#include <memory>

class cNonVolatileStorageManager;
class cUSBManager;
class cWordClockOutSelectorDriver;

// The rate of the word clock output.
enum eWordClockOut : ULONG {
    WORD_CLOCK_OUT_OFF = 0,
    WORD_CLOCK_OUT_44K1 = 1,
    WORD_CLOCK_OUT_48K = 2,
    WORD_CLOCK_OUT_96K = 3,
};

// "Word Clock Out": the stored word clock output rate, archived in shows. A stored or recalled
// "off" comes back as 96 kHz; a rate outside the table is refused.
class cWordClockOutSelector : public cNetObject
{
public:
    static constexpr UWORD kSelection = PARAMETER_BASE + 0;
    static constexpr UBYTE kStatusVersion = 1;

    cWordClockOutSelector(cWordClockOutSelectorDriver& driver, cNonVolatileStorageManager& storage);
    ~cWordClockOutSelector() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    ULONG GetSelection() const { return *mSelection; }

private:
    void Select(UBYTE selection);

    cWordClockOutSelectorDriver& mDriver;
    UWORD* mStartSentinel;
    ULONG* mSelection;
    UWORD* mEndSentinel;
};

class cWordClockOutSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kUSBId = 21;
    static constexpr UBYTE kKickPeriod = 20;

    cWordClockOutSelectorDriver(cUSBManager& manager, cNonVolatileStorageManager& storage);
    ~cWordClockOutSelectorDriver() override;

    // The hardware code of a rate: 44.1 kHz 2, 48 kHz 1, 96 kHz 0; anything else is traced
    // and outputs 0.
    void SetWordClkOutConfigByte(ULONG rate);
    UBYTE GetHardwareCode() const { return mHardwareCode; }

    // A transfer is due once after each change.
    bool USBSetup() override;
    void USBReturn() override {}

    cWordClockOutSelector& GetSelector() const { return *mSelector; }

private:
    UBYTE mHardwareCode = 0;
    bool mChanged = false;
    std::unique_ptr<cWordClockOutSelector> mSelector;
};
