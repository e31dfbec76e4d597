#pragma once

#include "KVNet/Core/KVTypes.h"

// The rack's FPGA bitstreams. The editor carries none of their contents, only their sizes: each
// reads as zeros, so a load sends the frames a real image would.
enum eFPGAImage {
    FPGA_IMAGE_KORVO,
    FPGA_IMAGE_VELOX_LX16,
    FPGA_IMAGE_VELOX_LX9,
    FPGA_IMAGE_QSNAKE,
    FPGA_IMAGE_AUDIO_SLAVE,
    FPGA_IMAGE_DSP_FX,
};

struct sFPGAImageData
{
    const UBYTE* mBytes;
    ULONG mLength;
};

sFPGAImageData FPGAImageData(eFPGAImage image);
