#pragma once

#include "KVNet/Core/KVTypes.h"

// What the scene front end asks of the surface's user, role and preference objects: the
// current user's permissions, the current role's scene range, and telling the user that an
// action was refused. The surface root implements it.
class cSceneFrontEndAccess
{
public:
    enum eScenePermission : UBYTE { PERMISSION_SCENE_STORE = 34, PERMISSION_SCENE_RECALL = 35 };

    virtual bool GetCurrentUserPermission(UBYTE permission) const = 0;
    // The first and last scene the current role may use.
    virtual void GetCurrentRoleRange(UWORD& first, UWORD& last) const = 0;
    // A surface control is blocked, or a scene lies outside the role's range.
    virtual void ControlBlocked() = 0;
    // The current user lacks a permission.
    virtual void PermissionBlocked() = 0;

protected:
    ~cSceneFrontEndAccess() = default;
};
