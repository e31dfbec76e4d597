#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>

class cUSBManager;

// Loads one FPGA's bitstream through the USB bridge, in frames of the block size its options
// give. It acts only on an open device: without one nothing is loaded and the load fails.
class cFPGALoader
{
public:
    static constexpr int kNumberOfOptions = 14;
    // The option that holds the bytes per frame.
    static constexpr int kBlockSizeOption = 11;
    static constexpr int kFrameHeaderLength = 4;

    cFPGALoader(cUSBManager& manager, UBYTE usbId, const UBYTE* image, ULONG length,
                const std::array<UWORD, kNumberOfOptions>& options);

    // True when every frame of the image reached the device.
    bool Program();

private:
    cUSBManager& mManager;
    UBYTE mUSBId;
    const UBYTE* mImage;
    ULONG mLength;
    std::array<UWORD, kNumberOfOptions> mOptions;
};
