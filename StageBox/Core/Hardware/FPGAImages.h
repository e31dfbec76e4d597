#pragma once

#include "KVNet/Core/KVTypes.h"

// One of the rack's FPGA bitstreams. The editor carries none of their contents, only their
// sizes: each reads as zeros, so a load sends the frames a real image would.
struct sFPGAImageData
{
    const UBYTE* mBytes;
    ULONG mLength;
};
