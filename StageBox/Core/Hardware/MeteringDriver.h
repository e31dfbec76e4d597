#pragma once

#include "KVNet/Core/NetObject.h"

class cUSBManager;

// "Metering Sources": where the FPGA's meter words would arrive; the metering repeater links to
// it. No meter hardware answers in the editor, so it sends nothing of its own.
class cMeteringDriver : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;

    cMeteringDriver(const char* name, cUSBManager& usbManager);
    ~cMeteringDriver() override;

    cUSBManager& GetUSBManager() const { return mUSBManager; }

private:
    cUSBManager& mUSBManager;
};
