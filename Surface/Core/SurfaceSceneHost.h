#pragma once

#include "KVNet/Core/KVTypes.h"

class cSurfaceSceneSafesOrRecallFilter;

// What the surface scene manager asks of the surface root that owns it.
class cSurfaceSceneHost
{
public:
    static constexpr UBYTE kNumberOfOptionCardSlots = 2;

    virtual ~cSurfaceSceneHost() = default;

    // Before a recall sends any record: the surface's objects learn what the recall must leave
    // alone, from the scene's filter, the global surface safes and, for roles 1 to 5, the role's.
    virtual void SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter& filter, UBYTE role) = 0;
    // A manual-scope update is about to run with this scope; objects that apply only part of
    // their state read it.
    virtual void SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter& filter) = 0;
    // Preview takes the surface hardware offline (true) and brings it back (false).
    virtual void SetScenePreviewMode(bool on) = 0;
    // The net object that stores the card in option card slot 0 or 1 in scenes; null when the
    // slot is empty or its card has none.
    virtual const char* GetOptionCardSceneObjectName(UBYTE slot) const = 0;
    // The role the surface's user works in; 0 when none.
    virtual UBYTE GetCurrentRoleID() const = 0;
};
