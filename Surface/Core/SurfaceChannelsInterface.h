#pragma once

#include <vector>

class cChannelStripControl;

// The one view of the surface channels that the spill needs: every channel strip.
class cSurfaceChannelsInterface
{
public:
    virtual ~cSurfaceChannelsInterface() = default;
    // Input strips first in channel order, then the FX returns, the DCAs, the mix buses and the
    // monitors. Named as the surface channels that define it name it, not by the spill's
    // GetAllStripControls: one list, one name.
    virtual std::vector<cChannelStripControl*> GetAllChannelStrips() const = 0;
};
