#pragma once

#include "KVNet/Core/KVTypes.h"

// The receive configuration of one MADI link: four flags and a value (the rate mode on the Mk2
// card), 8 bytes as it is stored.
struct sMADIRxConfig
{
    bool mFlags[4] = {};
    UBYTE mValue = 0;
    UBYTE mPadding[3] = {};
};

// The decoded status of one MADI link.
struct sMADIStatus
{
    UBYTE mSymbolError = 0;
    UBYTE mSignalOK = 0;
    UBYTE mClockOK = 0;
    UBYTE mStreamLock = 0;
    UBYTE mStreamOK = 0;
    UBYTE mParityError = 0;
    UBYTE mParityInverted = 0;
    UBYTE mParityStuckLow = 0;
    UBYTE mParityStuckHigh = 0;
    UBYTE mValidInverted = 0;
    UBYTE mActiveInverted = 0;
    UBYTE mChannelCount = 0;
};

namespace MADICommon {

// The flags in bits 0 to 3, the value's low nibble above them.
UBYTE MADIRxConfigToUBYTE(const sMADIRxConfig& config);
// The eleven flags from bits 7 to 17 in the status's order, the channel count from bits 0 to 6.
sMADIStatus ULONGToMADIStatus(ULONG word);

} // namespace MADICommon
