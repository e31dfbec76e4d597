#pragma once

#include "KVNet/Core/KVTypes.h"

// What the surface's keys ask about the user logged in at the surface: whether the user holds
// a permission, and telling the user that a key was refused for lack of one. The surface root
// answers and publishes itself here for as long as it exists; while nothing is published, every
// permission is refused and nobody is told.
class cSurfaceUserAccess
{
public:
    // The permissions the surface's keys ask for.
    enum ePermission : UBYTE {
        PERMISSION_ROTARY_FUNCTION_KEYS = 6,
        PERMISSION_SEL_KEYS = 7,
        PERMISSION_MIX_KEYS = 8,
        PERMISSION_GEQ = 19,
        PERMISSION_CHANNEL_ROUTING = 27,
    };

    virtual bool GetCurrentUserPermission(UBYTE permission) const = 0;
    virtual void PermissionBlocked() = 0;

    // Null while nothing is published. Any thread may ask.
    static cSurfaceUserAccess* Instance();
    static void SetInstance(cSurfaceUserAccess* access);

    // The published answer, false without one.
    static bool HasPermission(UBYTE permission);
    // Tells the published one, if any.
    static void Refused();

protected:
    ~cSurfaceUserAccess() = default;
};
