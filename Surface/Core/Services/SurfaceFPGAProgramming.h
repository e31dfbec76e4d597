#pragma once

#include "QRVCommon/USBDriverBase.h"

// Loads the surface's two FPGAs on the digital audio board: the audio router first, then the
// high-capacity link, each from the image that fits the board's devices. A failed router stops
// the programming; the code of the stage that failed is the result. The editor carries no
// images and nothing in the surface creates it.
class cSurfaceFPGAProgramming : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 32;
    // Held low while the FPGAs load.
    static constexpr UBYTE kLoadingPin = 37;
    // The board type of the Artix-15 router and the LX9 link devices.
    static constexpr UBYTE kArtix15BoardType = 16;
    static constexpr SLONG kRouterFailure = 12;
    static constexpr SLONG kLinkFailure = 8;

    explicit cSurfaceFPGAProgramming(cUSBManager& usbManager);
    ~cSurfaceFPGAProgramming() override;

    // One turn, until its reply came.
    bool USBSetup() override { return !mReplied; }
    void USBReturn() override { mReplied = true; }

    // 0 when both loaded.
    SLONG GetResultCode() const { return mResultCode; }

private:
    UBYTE mBoardType = 0;
    bool mReplied = false;
    SLONG mResultCode = 0;
};
