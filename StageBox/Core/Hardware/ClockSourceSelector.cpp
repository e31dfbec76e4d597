#include "StageBox/Core/Hardware/ClockSourceSelector.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/USBManager.h"

namespace {

constexpr UWORD kClockSourceStartSentinel = 23097;
constexpr UWORD kClockSourceEndSentinel = 47885;

// The hardware sync source of each clock source.
constexpr UBYTE kSyncSources[CLOCK_SOURCE_LAST + 1] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 4, 4, 4, 4, 4};

// Pins 88, 89 and 90 by hardware sync source.
constexpr bool kSelectPinLevels[10][3] = {
    {false, false, false}, {false, false, false}, {true, false, false}, {false, true, false},
    {true, true, false},   {false, false, true},  {false, false, true}, {false, false, true},
    {false, false, true},  {true, false, true},
};

} // namespace

cClockSourceSelector::cClockSourceSelector(cClockSourceSelectorDriver& driver, cNonVolatileStorageManager& storage)
    : cNetObject("Audio Clock Source", 1, false, false)
    , mDriver(driver)
    , mStartSentinel(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
    , mSelection(reinterpret_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG))))
    , mEndSentinel(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mStartSentinel, kClockSourceStartSentinel, mEndSentinel, kClockSourceEndSentinel,
                                     "Audio Clock Source") ||
        *mSelection > CLOCK_SOURCE_LAST) {
        *mSelection = CLOCK_SOURCE_INTERNAL;
        *mStartSentinel = kClockSourceStartSentinel;
        *mEndSentinel = kClockSourceEndSentinel;
    }
    mDriver.SetClkConfigByte(*mSelection);
}

cClockSourceSelector::~cClockSourceSelector()
{
    Unregister();
}

void cClockSourceSelector::InformSelection()
{
    PrepareOwnParameterMessage(kSelection, 1);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSelection), 0);
    InformOtherObjects(mMessage);
}

void cClockSourceSelector::Select(UBYTE selection)
{
    if (!mDriver.SetClkConfigByte(selection))
        return;
    *mSelection = selection;
    InformSelection();
}

void cClockSourceSelector::SetStatus(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "cClockSourceSelector - status record too short");
        return;
    }
    if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "cClockSourceSelector - Mismatch version numbers");
        return;
    }
    const UBYTE selection = message.GetDataBufferUBYTE(1);
    if (selection != *mSelection)
        Select(selection);
}

void cClockSourceSelector::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
        mMessage.SetDataBufferUBYTE(UBYTE(*mSelection), 1);
        ReplyOK(message);
        return;
    case kSelection:
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "Audio Clock Source - empty selection");
            return;
        }
        Select(message.GetDataBufferUBYTE(0));
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cClockSourceSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod != kSelection) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSelection), 0);
    SyscallSendMessage(mMessage);
}

cPLLStatusDriver::cPLLStatusDriver()
    : cSwitchBaseDriver("PLL Locked Source")
{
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

UBYTE cClockSourceSelectorDriver::GetStageBoxClockSourceFromeClockSource(ULONG source)
{
    if (source > CLOCK_SOURCE_LAST) {
        DebugErrTrace(TRACE_HERE, "Invalid eClockSource");
        return 0;
    }
    return kSyncSources[source];
}

bool cClockSourceSelectorDriver::SetClkConfigByte(ULONG source)
{
    // Checked before any pin moves: a wild selection from a peer must not reach the clock.
    if (source > CLOCK_SOURCE_LAST) {
        DebugErrTrace(TRACE_HERE, "Invalid eClockSource %u", unsigned(source));
        return false;
    }
    const UBYTE sync = kSyncSources[source];
    for (int pin = 0; pin < 3; ++pin)
        GetUSBManager().USBSetPortPin(kSelectPins[pin], kSelectPinLevels[sync][pin]);
    mInternalClock = sync == 0;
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
    if (GetUSBManager().IsDeviceOpen() && !GetUSBManager().WriteFrame(kPLLQuery, int(sizeof(kPLLQuery))))
        DebugErrTrace(TRACE_HERE, "Error Tx File");
    return true;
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
