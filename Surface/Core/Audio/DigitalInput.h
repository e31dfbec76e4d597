#pragma once

#include "QRVCommon/USBDriverBase.h"

// The start-up of the digital audio board's input stage: two turns of the USB cycle, after
// which it has nothing more to do. It writes nothing of its own.
class cDigitalInput : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 21;

    explicit cDigitalInput(cUSBManager& usbManager);
    ~cDigitalInput() override;

    bool USBSetup() override;
    void USBReturn() override {}

    bool IsSetUp() const { return mStep >= kTurns; }

private:
    static constexpr UBYTE kTurns = 2;

    UBYTE mStep = 0;
};
