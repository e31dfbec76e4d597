#pragma once

#include "QRVCommon/USBDriverBase.h"
#include "StageBox/Core/Hardware/FPGAImages.h"

class cUSBManager;

// Loads the rack's five FPGA bitstreams in their fixed order; the first stage that fails ends
// the programming, and its code (7 to 11) becomes the rack's boot status.
class cKorvoFPGAProgramming : public cUSBDriverBase
{
public:
    static constexpr UBYTE kUSBId = 21;
    static constexpr UBYTE kMasterResetPin = 11;
    static constexpr UBYTE kPowerOffPin = 73;
    static constexpr UBYTE kDSPFxEnablePin = 17;

    cKorvoFPGAProgramming(cUSBManager& manager, bool lx9);
    ~cKorvoFPGAProgramming() override;

    bool USBSetup() override { return !mDone; }
    void USBReturn() override { mDone = true; }

    // 0 when every stage loaded.
    SLONG GetResultCode() const { return mResultCode; }

    // The bitstreams, one per stage (the mix FPGA's is empty).
    static const sFPGAImageData mKorvoFPGAImage;
    static const sFPGAImageData mVeloxFPGAImageLX16;
    static const sFPGAImageData mVeloxFPGAImageLX9;
    static const sFPGAImageData mQ2QsnakeFPGAImage;
    static const sFPGAImageData mAudioSlaveFPGAImage;
    static const sFPGAImageData mDSPFxFPGAImage;

private:
    bool mDone = false;
    SLONG mResultCode = 0;
};
