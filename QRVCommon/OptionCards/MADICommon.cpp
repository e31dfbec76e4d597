#include "QRVCommon/OptionCards/MADICommon.h"

namespace MADICommon {

UBYTE MADIRxConfigToUBYTE(const sMADIRxConfig& config)
{
    return UBYTE((config.mFlags[0] ? 1 : 0) | (config.mFlags[1] ? 2 : 0) | (config.mFlags[2] ? 4 : 0) |
                 (config.mFlags[3] ? 8 : 0) | (config.mValue & 0x0F) << 4);
}

sMADIStatus ULONGToMADIStatus(ULONG word)
{
    sMADIStatus status;
    UBYTE* flags[11] = {&status.mSymbolError,    &status.mSignalOK,        &status.mClockOK,
                        &status.mStreamLock,     &status.mStreamOK,        &status.mParityError,
                        &status.mParityInverted, &status.mParityStuckLow,  &status.mParityStuckHigh,
                        &status.mValidInverted,  &status.mActiveInverted};
    for (int flag = 0; flag < 11; ++flag)
        *flags[flag] = UBYTE(word >> (7 + flag) & 1);
    status.mChannelCount = UBYTE(word & 0x7F);
    return status;
}

} // namespace MADICommon
