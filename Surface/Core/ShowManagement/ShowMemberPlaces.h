#pragma once

#include "Surface/Core/ShowManagement/ShowFileManager.h"

// The members of one area each, appended to the main set in their places of the show.
// The twelve scene safes members: the rack's global and five role safes, then the surface's.
void AddSceneSafesMembers(sShowMembers& members, cShowFileManager& manager);
// The surface's and the rack's scenes, then the files beside the surface's scenes.
void AddSceneMembers(sShowMembers& members, cShowFileManager& manager);
