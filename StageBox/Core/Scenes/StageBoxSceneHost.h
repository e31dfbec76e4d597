#pragma once

#include "KVNet/Core/KVTypes.h"

class cStageBoxSceneSafesOrRecallFilter;

// What the rack scene manager asks of the rack root that owns it.
class cStageBoxSceneHost
{
public:
    virtual ~cStageBoxSceneHost() = default;

    // Before a recall sends any record: every unit learns whether it is safed, from the scene's
    // filter (already fitted to the present mixer configuration), the global safes and, for
    // roles 1 to 4, the role's safes; the embedded scene recall object learns the role.
    virtual void SetRecallFiltersAndRoleID(const cStageBoxSceneSafesOrRecallFilter& filter, UBYTE role) = 0;
    // A manual-scope update is about to run with these filters selecting its objects.
    virtual void SetUpdateFilters(const cStageBoxSceneSafesOrRecallFilter& filter) = 0;
    // Preview mode takes the rack hardware offline (true) and brings it back (false).
    virtual void SetScenePreviewMode(bool on) = 0;
    // The net object name of the option card in port B slot 1 to 3; null when the slot holds
    // no card or the card has no net object.
    virtual const char* GetPortBCardObjectName(UBYTE slot) const = 0;
};
