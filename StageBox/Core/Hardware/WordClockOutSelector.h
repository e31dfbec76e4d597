#pragma once

#include "QRVCommon/USBDriverBase.h"
#include "StageBox/Core/Hardware/StoredSelection.h"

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
// "off" comes back as 96 kHz; "off" or another rate outside the table set through the parameter
// is kept, and the driver outputs 96 kHz for it.
class cWordClockOutSelector : public cStoredSelection
{
public:
    cWordClockOutSelector(cWordClockOutSelectorDriver& driver, cNonVolatileStorageManager& storage);

private:
    bool Apply(UBYTE selection) override;
    UBYTE Recalled(UBYTE selection) const override;

    cWordClockOutSelectorDriver& mDriver;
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
    // Nothing calls this; it writes nothing, as no device file is open to take the hardware code.
    void SetWordClkOutSelection() {}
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
