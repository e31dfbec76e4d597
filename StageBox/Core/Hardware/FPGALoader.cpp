#include "StageBox/Core/Hardware/FPGALoader.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"

#include <algorithm>
#include <vector>

cFPGALoader::cFPGALoader(cUSBManager& manager, UBYTE usbId, const UBYTE* image, ULONG length,
                         const std::array<UWORD, kNumberOfOptions>& options)
    : mManager(manager)
    , mUSBId(usbId)
    , mImage(image)
    , mLength(image != nullptr ? length : 0)
    , mOptions(options)
{
}

bool cFPGALoader::Program()
{
    if (!mManager.IsDeviceOpen())
        return false;
    const ULONG blockSize = std::max<ULONG>(1, mOptions[kBlockSizeOption]);
    std::vector<UBYTE> frame;
    frame.reserve(kFrameHeaderLength + blockSize);
    for (ULONG offset = 0; offset < mLength; offset += blockSize) {
        const ULONG chunk = std::min(blockSize, mLength - offset);
        // Length of the whole frame, high byte first, then the FPGA's USB id and a last-frame mark.
        const ULONG frameLength = kFrameHeaderLength + chunk;
        frame.assign({UBYTE(frameLength >> 8), UBYTE(frameLength), mUSBId, UBYTE(offset + chunk == mLength ? 1 : 0)});
        frame.insert(frame.end(), mImage + offset, mImage + offset + chunk);
        if (!mManager.WriteFrame(frame.data(), int(frame.size()))) {
            DebugErrTrace(TRACE_HERE, "FPGA %d - frame at %u refused", int(mUSBId), unsigned(offset));
            return false;
        }
    }
    return true;
}
