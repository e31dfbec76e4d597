#pragma once

#include "KVNet/Core/KVTypes.h"

class cUSBManager;

// Watches the high-speed links of the mix FPGA. Which links it reports is masked by the option
// card discovery's mask byte; no link answers in the editor.
class cMixFPGAHSLinkStatusDriver
{
public:
    explicit cMixFPGAHSLinkStatusDriver(cUSBManager& usbManager);
    ~cMixFPGAHSLinkStatusDriver();

    cMixFPGAHSLinkStatusDriver(const cMixFPGAHSLinkStatusDriver&) = delete;
    cMixFPGAHSLinkStatusDriver& operator=(const cMixFPGAHSLinkStatusDriver&) = delete;

    void SetMaskByte(UBYTE mask) { mMaskByte = mask; }
    UBYTE GetMaskByte() const { return mMaskByte; }
    cUSBManager& GetUSBManager() const { return mUSBManager; }

private:
    cUSBManager& mUSBManager;
    UBYTE mMaskByte = 0;
};
