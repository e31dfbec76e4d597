#pragma once

#include "KVNet/Core/NetObject.h"

class cSurface;

// "PreAmp Option Discovery": the surface's mirror of the rack's "PreAmp Option Manager", one
// parameter per input (0x1000 + n, UBYTE bool): whether that input's preamp trim is operated from
// the surface. Every input says so until the rack answers; each change is told to the surface
// root.
class cPreAmpOptionDiscovery : public cNetObject
{
public:
    static constexpr const char* kObjectName = "PreAmp Option Discovery";
    static constexpr UWORD kNumberOfInputs = 128;

    // Queues the links from the rack's manager (rack prefix and "PreAmp Option Manager"). The
    // surface root may be null: the changes are then only kept and passed on.
    cPreAmpOptionDiscovery(const char* rackPrefix, cSurface* surface);
    ~cPreAmpOptionDiscovery() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void CreateAssignments(const char* rackPrefix);
    // False for inputs 128 and above.
    bool GetInputPreAmpTrimOnSurface(UBYTE input) const;

private:
    bool mTrimOnSurface[kNumberOfInputs];
    cSurface* mSurface;
};
