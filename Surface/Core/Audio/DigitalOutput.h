#pragma once

#include "QRVCommon/USBDriverBase.h"

// The start-up of the digital audio board's output stage: one turn of the USB cycle. It writes
// nothing of its own.
class cDigitalOutput : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 21;

    explicit cDigitalOutput(cUSBManager& usbManager);
    ~cDigitalOutput() override;

    bool USBSetup() override;
    void USBReturn() override {}

    bool IsSetUp() const { return mSetUp; }

private:
    bool mSetUp = false;
};
