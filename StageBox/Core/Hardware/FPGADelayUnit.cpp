#include "StageBox/Core/Hardware/FPGADelayUnit.h"

#include "KVNet/Core/DebugTrace.h"

cFPGADelayUnit::cFPGADelayUnit(cUSBDriverFDSP* driver)
    : mPrivateDriver(driver == nullptr ? std::make_unique<cPrivateFDSPDriver>() : nullptr)
    , mDriver(driver != nullptr ? driver : &mPrivateDriver->Driver())
{
}

cFPGADelayUnit::~cFPGADelayUnit() = default;

void cFPGADelayUnit::WriteDelayAmount(UWORD channel, ULONG samples)
{
    if (channel >= kNumberOfLines) {
        DebugErrTrace(TRACE_HERE, "ChannelNumber out of range");
        return;
    }
    const UWORD address = GetChannelAddress(channel);
    if (samples > GetLongestDelay(address)) {
        DebugErrTrace(TRACE_HERE, "Delay value too high");
        return;
    }
    mDriver->SetDSPCommand(FPGA_DELAY_UNIT, address, &samples, 1);
}

std::optional<ULONG> cFPGADelayUnit::GetLastDelay(UWORD channel) const
{
    if (channel >= kNumberOfLines)
        return std::nullopt;
    return mDriver->GetMemoryImage(FPGA_DELAY_UNIT).GetLastWord(GetChannelAddress(channel));
}
