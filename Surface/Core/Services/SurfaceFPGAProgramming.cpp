#include "Surface/Core/Services/SurfaceFPGAProgramming.h"

#include "QRVCommon/USBManager.h"
#include "QRVCommon/FPGALoader.h"

namespace {

// The surface loads by its pins: PROG pulsed, INIT awaited, DONE read; 1024-byte blocks.
struct sSurfaceFPGAStage
{
    UBYTE mUSBId;
    UWORD mProgPin;
    UWORD mInitPin;
    UWORD mDonePin;
    const char* mFailure;
    SLONG mCode;
};

const sSurfaceFPGAStage kRouterStage = {4, 38, 2, 39, "Surface Routing FPGA Programming failed",
                                        cSurfaceFPGAProgramming::kRouterFailure};
const sSurfaceFPGAStage kLinkStage = {5, 25, 28, 27, "Velox FPGA Programming failed",
                                      cSurfaceFPGAProgramming::kLinkFailure};

// The images of each device, empty in the editor.
struct sSurfaceFPGAImage
{
    const UBYTE* mBytes;
    ULONG mLength;
};
const sSurfaceFPGAImage kRouterImage = {nullptr, 0};
const sSurfaceFPGAImage kArtix15RouterImage = {nullptr, 0};
const sSurfaceFPGAImage kLinkLX16Image = {nullptr, 0};
const sSurfaceFPGAImage kLinkLX9Image = {nullptr, 0};

bool Load(cUSBManager& manager, const sSurfaceFPGAStage& stage, const sSurfaceFPGAImage& image, SLONG& resultCode)
{
    const cFPGALoader::tOptions options = {0, 0, 0, 0, 0, 0, 0, stage.mProgPin, stage.mInitPin, stage.mDonePin, 0,
                                           1024, 0, 0};
    if (cFPGALoader::LoadImage(manager, stage.mUSBId, image.mBytes, image.mLength, options, stage.mFailure))
        return true;
    resultCode = stage.mCode;
    return false;
}

} // namespace

cSurfaceFPGAProgramming::cSurfaceFPGAProgramming(cUSBManager& usbManager)
    : cUSBDriverBase(usbManager)
{
    AddDriver(kOrderKey, 0);
    USBStart();
    RemoveDriver();

    const bool artix15 = mBoardType == kArtix15BoardType;
    usbManager.USBSetPortPin(kLoadingPin, false);
    if (!Load(usbManager, kRouterStage, artix15 ? kArtix15RouterImage : kRouterImage, mResultCode))
        return;
    if (!Load(usbManager, kLinkStage, artix15 ? kLinkLX9Image : kLinkLX16Image, mResultCode))
        return;
    usbManager.USBSetPortPin(kLoadingPin, true);
}

cSurfaceFPGAProgramming::~cSurfaceFPGAProgramming() = default;
