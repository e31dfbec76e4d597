#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/USBDriverBase.h"

// Drives the status LEDs of the mix FPGA's high-speed links. The three local links always show;
// the port B manager's slot status adds the slots' links above them.
class cMixFPGAHSLinkStatusDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kLocalLinksMask = 0x07;
    static constexpr UBYTE kOrder = 21;
    static constexpr UBYTE kPeriod = 250;
    // The transfer state a new driver starts in: the link status is read next.
    static constexpr ULONG kReadStatusState = 1;

    explicit cMixFPGAHSLinkStatusDriver(cUSBManager& usbManager);
    ~cMixFPGAHSLinkStatusDriver() override;

    // The LED mask is the slots' status above the local links' bits.
    void SetMaskByte(UBYTE slotStatus);
    UBYTE GetMaskByte() const { return mMaskByte; }
    bool IsMaskPending() const { return mMaskPending; }
    ULONG GetState() const { return mState; }

    // The driver starts no transfer of its own: when the mask and status go out on a unit is
    // the hardware's to decide.
    bool USBSetup() override { return false; }
    void USBReturn() override {}

    // The two frames the driver knows, for the hardware side to send.
    static void BuildLEDMaskFrame(UBYTE mask, UBYTE (&frame)[15]);
    static void BuildReadStatusFrame(UBYTE (&frame)[24]);

private:
    ULONG mState = kReadStatusState;
    UBYTE mMaskByte = kLocalLinksMask;
    bool mMaskPending = false;
};
