#pragma once

#include "StageBox/Core/Hardware/FPGAAudioProc.h"

// The FPGA input channel processor: the processing of the 128 input channels.
class cFPGAInputProc : public cFPGAAudioProc
{
public:
    // Constants addresses of the listen-unit word (what listen channel 0..3 taps) and the
    // listen-point word (where in the processing it taps).
    UWORD GetListenUnitPtr(UBYTE listenChannel) const;
    UWORD GetListenPointPtr(UBYTE listenChannel) const;
};
