#pragma once

#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/USBDriverBase.h"

// The local surface's layout. A surface asks its processing board what it is; the editor has no
// board, so the type comes from the setting "Setup/ConsoleID" (9 to 14; anything else, traced, 9).
class cSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase, public cUSBDriverBase
{
public:
    static constexpr UBYTE kUSBAddress = 32;

    explicit cSurfaceHardwareDiscovery(cUSBManager& manager);
    ~cSurfaceHardwareDiscovery() override;

    // Asks until the board has answered.
    bool USBSetup() override { return !mAnswered; }
    void USBReturn() override { mAnswered = true; }

private:
    bool mAnswered = false;
};
