#pragma once

#include "QRVCommon/OptionCards/VeloxDriver.h"

#include <cstdint>

class cSurface;
class cUSBManager;

// "Surface Velox Status": the status of the surface's high-capacity link. A change of the unit
// at its far end is handed to the surface root, which moves what follows the rack's link.
class cSurfaceVeloxDriver : public cVeloxDriver
{
public:
    static constexpr const char* kStatusName = "Surface Velox Status";
    static constexpr UBYTE kUSBAddress = 10;

    // The surface root may be null: a change is then only stored.
    cSurfaceVeloxDriver(cUSBManager& usbManager, uint64_t macAddress, cSurface* surface);

    void SetFarEndVeloxId(eVeloxConnection connection);
    void FarEndVeloxIdChanged(eVeloxConnection previous, eVeloxConnection current) override;

private:
    cSurface* mSurface;
};
