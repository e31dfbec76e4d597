#pragma once

#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"

// The hardware of the surface a discovery object has found: the banks and strips of its unit type
// and the full paths of its three bank switchers, so that the user interface can address them.
class cRemoteSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase
{
public:
    static constexpr int kPathLength = 128;

    explicit cRemoteSurfaceHardwareDiscovery(const char* unitPrefix);

    void SetSurfaceUnitType(eUnitType type) { SetUnitType(type); }
    // The unit prefix and the bank's switcher; "" with a trace for another bank.
    const char* GetBankSwitcherName(eBank bank) const override;

private:
    char mBankSwitcherNames[NUMBER_OF_BANKS][kPathLength + 1] = {};
};
