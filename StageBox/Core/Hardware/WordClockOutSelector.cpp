#include "StageBox/Core/Hardware/WordClockOutSelector.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

namespace {

constexpr UWORD kWordClockOutStartSentinel = 13929;
constexpr UWORD kWordClockOutEndSentinel = 56383;

} // namespace

cWordClockOutSelector::cWordClockOutSelector(cWordClockOutSelectorDriver& driver, cNonVolatileStorageManager& storage)
    : cNetObject("Word Clock Out", 1, false, false)
    , mDriver(driver)
    , mStartSentinel(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
    , mSelection(reinterpret_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG))))
    , mEndSentinel(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mStartSentinel, kWordClockOutStartSentinel, mEndSentinel,
                                     kWordClockOutEndSentinel, "Word Clock Out") ||
        *mSelection > WORD_CLOCK_OUT_96K) {
        *mStartSentinel = kWordClockOutStartSentinel;
        *mEndSentinel = kWordClockOutEndSentinel;
        *mSelection = WORD_CLOCK_OUT_96K;
    }
    if (*mSelection == WORD_CLOCK_OUT_OFF)
        *mSelection = WORD_CLOCK_OUT_96K;
    mDriver.SetWordClkOutConfigByte(*mSelection);
}

cWordClockOutSelector::~cWordClockOutSelector()
{
    Unregister();
}

void cWordClockOutSelector::Select(UBYTE selection)
{
    if (selection > WORD_CLOCK_OUT_96K) {
        DebugErrTrace(TRACE_HERE, "Unhandled eWordClockOut %d", int(selection));
        return;
    }
    *mSelection = selection;
    mDriver.SetWordClkOutConfigByte(selection);
    // The stored value goes out, so every link holds what the rack holds.
    PrepareOwnParameterMessage(kSelection, 1);
    mMessage.SetDataBufferUBYTE(selection, 0);
    InformOtherObjects(mMessage);
}

void cWordClockOutSelector::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE: {
        if (!message.IsInPayload(0, 2)) {
            DebugErrTrace(TRACE_HERE, "cWordClockOutSelector - status record too short");
            return;
        }
        if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
            DebugErrTrace(TRACE_HERE, "cWordClockOutSelector - Mismatch version numbers");
            return;
        }
        UBYTE selection = message.GetDataBufferUBYTE(1);
        if (selection == WORD_CLOCK_OUT_OFF)
            selection = WORD_CLOCK_OUT_96K;
        if (selection != *mSelection)
            Select(selection);
        return;
    }
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
        mMessage.SetDataBufferUBYTE(UBYTE(*mSelection), 1);
        ReplyOK(message);
        return;
    case kSelection:
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "Word Clock Out - empty selection");
            return;
        }
        Select(message.GetDataBufferUBYTE(0));
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cWordClockOutSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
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

cWordClockOutSelectorDriver::cWordClockOutSelectorDriver(cUSBManager& manager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(manager)
{
    mSelector = std::make_unique<cWordClockOutSelector>(*this, storage);
    AddDriver(kUSBId, kKickPeriod);
}

cWordClockOutSelectorDriver::~cWordClockOutSelectorDriver()
{
    RemoveDriver();
    mSelector.reset();
}

void cWordClockOutSelectorDriver::SetWordClkOutConfigByte(ULONG rate)
{
    switch (rate) {
    case WORD_CLOCK_OUT_44K1:
        mHardwareCode = 2;
        break;
    case WORD_CLOCK_OUT_48K:
        mHardwareCode = 1;
        break;
    case WORD_CLOCK_OUT_96K:
        mHardwareCode = 0;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eWordClockOut %d", int(rate));
        mHardwareCode = 0;
        break;
    }
    mChanged = true;
}

bool cWordClockOutSelectorDriver::USBSetup()
{
    if (!mChanged)
        return false;
    mChanged = false;
    return true;
}
