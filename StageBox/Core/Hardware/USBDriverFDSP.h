#pragma once

class cUSBManager;

// The USB driver of the FPGA signal processor, on which the FPGA mixer and processors sit. The
// editor opens no device, so the driver only remembers its manager.
class cUSBDriverFDSP
{
public:
    explicit cUSBDriverFDSP(cUSBManager& usbManager);
    ~cUSBDriverFDSP();

    cUSBDriverFDSP(const cUSBDriverFDSP&) = delete;
    cUSBDriverFDSP& operator=(const cUSBDriverFDSP&) = delete;

    cUSBManager& GetUSBManager() const { return mUSBManager; }

private:
    cUSBManager& mUSBManager;
};
