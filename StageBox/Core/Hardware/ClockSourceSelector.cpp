#include "StageBox/Core/Hardware/ClockSourceSelector.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"

namespace {

constexpr UWORD kClockSourceStartSentinel = 23097;
constexpr UWORD kClockSourceEndSentinel = 47885;

// The hardware sync source of each clock source.
constexpr UBYTE kSyncSourceCodes[CLOCK_SOURCE_LAST + 1] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 4, 4, 4, 4, 4};

eStageBoxSyncSource SyncSourceOf(ULONG source)
{
    return eStageBoxSyncSource(kSyncSourceCodes[source]);
}

// Pins 88, 89 and 90 by hardware sync source.
constexpr bool kSelectPinLevels[STAGEBOX_SYNC_SOURCE_LAST + 1][3] = {
    {false, false, false}, {false, false, false}, {true, false, false}, {false, true, false},
    {true, true, false},   {false, false, true},  {false, false, true}, {false, false, true},
    {false, false, true},  {true, false, true},
};

} // namespace

cClockSourceSelector::cClockSourceSelector(cClockSourceSelectorDriver& driver, cNonVolatileStorageManager& storage)
    : cStoredSelection("Audio Clock Source", "cClockSourceSelector", storage,
                       {kClockSourceStartSentinel, kClockSourceEndSentinel, CLOCK_SOURCE_INTERNAL, CLOCK_SOURCE_LAST})
    , mDriver(driver)
{
    mDriver.SetClkConfigByte(GetSelection());
}

bool cClockSourceSelector::Apply(UBYTE selection)
{
    return mDriver.SetClkConfigByte(selection);
}

cPLLStatusDriver::cPLLStatusDriver()
    : cSwitchBaseDriver("PLL Locked Source")
{
}

void cPLLStatusDriver::ReturnToStartUpState()
{
    mValue = kStartUpState;
    NewStateToRead();
}

cClockSourceSelectorDriver::cClockSourceSelectorDriver(cUSBManager& manager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(manager)
{
    mSelector = std::make_unique<cClockSourceSelector>(*this, storage);
    AddDriver(kUSBId, kKickPeriod);
}

cClockSourceSelectorDriver::~cClockSourceSelectorDriver()
{
    RemoveDriver();
    mSelector.reset();
}

eStageBoxSyncSource cClockSourceSelectorDriver::GetStageBoxClockSourceFromeClockSource(ULONG source)
{
    if (source > CLOCK_SOURCE_LAST) {
        DebugErrTrace(TRACE_HERE, "Invalid eClockSource");
        return STAGEBOX_SYNC_SOURCE_INTERNAL;
    }
    return SyncSourceOf(source);
}

// A source outside the table falls back to the internal clock, which always runs.
bool cClockSourceSelectorDriver::SetClkConfigByte(ULONG source)
{
    eStageBoxSyncSource sync = STAGEBOX_SYNC_SOURCE_INTERNAL;
    if (source > CLOCK_SOURCE_LAST)
        DebugErrTrace(TRACE_HERE, "Invalid eClockSource");
    else
        sync = SyncSourceOf(source);
    for (int pin = 0; pin < 3; ++pin)
        GetUSBManager().USBSetPortPin(kSelectPins[pin], kSelectPinLevels[sync][pin]);
    mInternalClock = sync == STAGEBOX_SYNC_SOURCE_INTERNAL;
    if (mInternalClock)
        mPLLStatus = kPLLLocked;
    mConfigurationChanged = true;
    return true;
}

bool cClockSourceSelectorDriver::USBSetup()
{
    if (mConfigurationChanged) {
        mConfigurationChanged = false;
        return true;
    }
    if (!IsKicked())
        return false;
    SetKick(false);
    if (mInternalClock) {
        GetUSBManager().USBSetPortPin(kPLLLockedPin, true);
        return false;
    }
    mPLLQueryPending = true;
    GetPLLLockedMessage();
    return true;
}

void cClockSourceSelectorDriver::GetPLLLockedMessage()
{
    if (GetUSBManager().IsDeviceOpen() && !GetUSBManager().WriteFrame(kPLLQuery, int(sizeof(kPLLQuery))))
        DebugErrTrace(TRACE_HERE, "Error Tx File");
}

void cClockSourceSelectorDriver::USBReturn()
{
    if (!mPLLQueryPending)
        return;
    // Without a device nothing answers, and the PLL status keeps its value.
    if (!GetUSBManager().IsDeviceOpen()) {
        mPLLQueryPending = false;
        return;
    }
    UBYTE answer = 0;
    const bool read = GetUSBManager().ReadAnswer(&answer, 1);
    TakePLLAnswer(&answer, read ? 1 : 0);
}

bool cClockSourceSelectorDriver::TakePLLAnswer(const UBYTE* answer, int count)
{
    if (!mPLLQueryPending)
        return false;
    mPLLQueryPending = false;
    if (answer == nullptr || count < 1) {
        DebugErrTrace(TRACE_HERE, "PLL status answer too short, %d bytes", count);
        return false;
    }
    mPLLStatus = answer[0];
    GetUSBManager().USBSetPortPin(kPLLLockedPin, mPLLStatus == kPLLLocked);
    return true;
}
