#pragma once

#include <QString>

#include <functional>

class cStageBoxDiscoveryObject;
class cSurfaceDiscoveryObject;

// The discovery objects of the live rack and surface the editor is connected to, held by the
// editor's remote connection manager above this layer, which installs the lookup. Either is null
// while that unit is not connected.
struct sLiveUnits
{
    cStageBoxDiscoveryObject* mRack = nullptr;
    cSurfaceDiscoveryObject* mSurface = nullptr;
};

class cLiveUnitLookup
{
public:
    // Answers false when there is no remote connection manager.
    using tLookup = std::function<bool(sLiveUnits& units)>;
    static void Install(tLookup lookup);
    // False without an installed lookup, or when it answers false.
    static bool Find(sLiveUnits& units);

    // The help's version text, from the help viewer above this layer; empty without one.
    using tHelpVersionLookup = std::function<QString()>;
    static void InstallHelpVersion(tHelpVersionLookup lookup);
    static QString HelpVersion();
};
