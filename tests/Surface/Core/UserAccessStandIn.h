#pragma once

#include "Surface/Core/Hardware/SurfaceUserAccess.h"

#include <set>

// Answers the surface's permission questions in place of a surface root, for as long as it
// lives: the permissions granted are the test's, refusals are counted.
class cUserAccessStandIn : public cSurfaceUserAccess
{
public:
    cUserAccessStandIn() { SetInstance(this); }
    ~cUserAccessStandIn()
    {
        if (Instance() == this)
            SetInstance(nullptr);
    }

    bool GetCurrentUserPermission(UBYTE permission) const override { return mGranted.count(permission) != 0; }
    void PermissionBlocked() override { ++mRefusals; }

    void GrantAll()
    {
        for (UBYTE permission = 0; permission < 50; ++permission)
            mGranted.insert(permission);
    }

    std::set<UBYTE> mGranted;
    int mRefusals = 0;
};
