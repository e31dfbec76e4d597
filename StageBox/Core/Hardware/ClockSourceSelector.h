#pragma once

#include "KVNet/Core/SwitchObject.h"
#include "QRVCommon/USBDriverBase.h"
#include "StageBox/Core/Hardware/StoredSelection.h"

#include <memory>

class cClockSourceSelectorDriver;
class cNonVolatileStorageManager;
class cUSBManager;

// The user's choice of audio clock: 0 internal at 96 kHz; 1 to 3 the rack's I/O ports; 4 to 7
// expanders 1 to 4; 8 the rack's word clock input; 9 and 10 the surface's I/O ports 4 and 5;
// 11 the surface's word clock input; 12 and 13 expanders 5 and 6.
enum eClockSource : ULONG {
    CLOCK_SOURCE_INTERNAL = 0,
    CLOCK_SOURCE_LAST = 13,
};

// The clock select code the hardware takes: 0 internal, then the pin patterns of the sources.
enum eStageBoxSyncSource : UBYTE {
    STAGEBOX_SYNC_SOURCE_INTERNAL = 0,
    STAGEBOX_SYNC_SOURCE_LAST = 9,
};

// "Audio Clock Source": the stored clock choice, archived in shows and applied through its
// driver. A choice outside the table is kept, and the driver runs the internal clock for it.
class cClockSourceSelector : public cStoredSelection
{
public:
    cClockSourceSelector(cClockSourceSelectorDriver& driver, cNonVolatileStorageManager& storage);

private:
    bool Apply(UBYTE selection) override;

    cClockSourceSelectorDriver& mDriver;
};

// "PLL Locked Source": whether the clock follows its source; 3 from the device means locked.
class cPLLStatusDriver : public cSwitchBaseDriver
{
public:
    // Locked: the rack starts on a clock of its own.
    static constexpr UBYTE kStartUpState = 1;

    cPLLStatusDriver();
    UBYTE ReadSwitch() override { return mValue; }
    void WriteSwitch(UBYTE state) override { mValue = state; }
    // The state changes only by a write from the switch's links or a return to the start-up
    // state, which says so: the switch rests between them.
    bool ReportsNewStates() const override { return true; }
    // Under the messages-poll lock. Forgets a state written from elsewhere (a live rack's, linked
    // in the editor); the switch tells its links on its next tick.
    void ReturnToStartUpState();

private:
    UBYTE mValue = kStartUpState;
};

// Drives the three clock select pins of the rack and, off the internal clock, asks the device
// whether the PLL has locked.
class cClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kUSBId = 21;
    static constexpr UBYTE kKickPeriod = 25;
    static constexpr UBYTE kSelectPins[3] = {88, 89, 90};
    static constexpr UBYTE kPLLLockedPin = 32;
    static constexpr UBYTE kPLLLocked = 3;
    static constexpr UBYTE kPLLQuery[3] = {0x00, 0x03, 0x0E};

    cClockSourceSelectorDriver(cUSBManager& manager, cNonVolatileStorageManager& storage);
    ~cClockSourceSelectorDriver() override;

    // A source outside the table is traced and switched like the internal clock; always true.
    bool SetClkConfigByte(ULONG source);
    // The hardware sync source of a clock source; 0, traced, outside the table.
    static eStageBoxSyncSource GetStageBoxClockSourceFromeClockSource(ULONG source);

    bool USBSetup() override;
    void USBReturn() override;
    // The device's answer to the PLL query; an empty answer is refused.
    bool TakePLLAnswer(const UBYTE* answer, int count);

    bool GetPLLLocked() const { return mPLLStatus == kPLLLocked; }
    // Writes the PLL query, only with a device open.
    void GetPLLLockedMessage();
    bool IsInternalClock() const { return mInternalClock; }
    bool IsPLLQueryPending() const { return mPLLQueryPending; }
    cClockSourceSelector& GetSelector() const { return *mSelector; }
    cPLLStatusDriver& GetPLLStatusDriver() { return mPLLStatusDriver; }

private:
    UBYTE mPLLStatus = 0;
    bool mInternalClock = false;
    bool mConfigurationChanged = false;
    bool mPLLQueryPending = false;
    cPLLStatusDriver mPLLStatusDriver;
    std::unique_ptr<cClockSourceSelector> mSelector;
};
