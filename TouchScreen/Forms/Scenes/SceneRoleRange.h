#pragma once

#include "KVNet/Core/KVTypes.h"

// The user scenes the current role may use, as the scene forms limit their lists and choices.
struct sSceneRoleRange
{
    UWORD mFirst = 0;
    UWORD mLast = 0;
};

// The current role's first and last scene; an end at or past the last user scene (an open end)
// stands for the last user scene, a start there for the first. Every user scene without a role
// manager.
sSceneRoleRange CurrentRoleSceneRange();

// Whether a changed role profile is the current role's, so that the allowed scenes may have moved.
bool IsCurrentRole(UBYTE role);
