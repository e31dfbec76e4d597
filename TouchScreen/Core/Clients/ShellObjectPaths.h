#pragma once

#include <string>

// The paths of the surface's and the rack's objects as the touch screen's clients address them:
// the unit's prefix (empty for a unit in this process, else its host name and "/") followed
// directly by the object's name.
std::string SurfaceObjectPath(const char* objectName);
std::string RackObjectPath(const char* objectName);
