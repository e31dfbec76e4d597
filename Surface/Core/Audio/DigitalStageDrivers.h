#pragma once

#include "QRVCommon/USBDriverBase.h"

// The start-up of a stage of the digital audio board: a fixed number of turns of the USB cycle,
// after which the stage has nothing more to do. It writes nothing of its own.
class cDigitalStageDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 21;

    ~cDigitalStageDriver() override;

    bool USBSetup() override;
    void USBReturn() override {}

    bool IsSetUp() const { return mStep >= mTurns; }

protected:
    // A stage that traces a further turn asked of it once it is set up.
    cDigitalStageDriver(cUSBManager& usbManager, UBYTE turns, bool traceFurtherTurns);

private:
    UBYTE mTurns;
    bool mTraceFurtherTurns;
    UBYTE mStep = 0;
};

// The input stage: two turns.
class cDigitalInput : public cDigitalStageDriver
{
public:
    explicit cDigitalInput(cUSBManager& usbManager) : cDigitalStageDriver(usbManager, 2, true) {}
};

// The output stage: one turn.
class cDigitalOutput : public cDigitalStageDriver
{
public:
    explicit cDigitalOutput(cUSBManager& usbManager) : cDigitalStageDriver(usbManager, 1, false) {}
};
