#include "StageBox/Core/Hardware/WordClockOutSelector.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

constexpr UWORD kWordClockOutStartSentinel = 13929;
constexpr UWORD kWordClockOutEndSentinel = 56383;

} // namespace

cWordClockOutSelector::cWordClockOutSelector(cWordClockOutSelectorDriver& driver, cNonVolatileStorageManager& storage)
    : cStoredSelection("Word Clock Out", "cWordClockOutSelector", storage,
                       {kWordClockOutStartSentinel, kWordClockOutEndSentinel, WORD_CLOCK_OUT_96K, WORD_CLOCK_OUT_96K})
    , mDriver(driver)
{
    Store(Recalled(UBYTE(GetSelection())));
    mDriver.SetWordClkOutConfigByte(GetSelection());
}

// The driver outputs 96 kHz for a rate it does not know.
bool cWordClockOutSelector::Apply(UBYTE selection)
{
    mDriver.SetWordClkOutConfigByte(selection);
    return true;
}

// A stored or recalled "off" is taken as 96 kHz; only the parameter can turn the output off.
UBYTE cWordClockOutSelector::Recalled(UBYTE selection) const
{
    return selection == WORD_CLOCK_OUT_OFF ? UBYTE(WORD_CLOCK_OUT_96K) : selection;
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
