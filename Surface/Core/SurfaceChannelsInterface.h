#pragma once

#include <vector>

class cChannelStripControl;

// The one view of the surface channels that the spill needs: every channel strip.
class cSurfaceChannelsInterface
{
public:
    virtual ~cSurfaceChannelsInterface() = default;
    // Input strips first in channel order, then the FX returns, the DCAs, the mix buses and the
    // monitors.
    virtual std::vector<cChannelStripControl*> GetAllStripControls() const = 0;
};
