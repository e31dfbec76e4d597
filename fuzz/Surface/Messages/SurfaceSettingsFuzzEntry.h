#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// The surface's settings files as a disk or a show hands them over: the first byte chooses the
// file (preferences, quick names, a custom meter setup, a south view list), the rest is its
// content, which the file's manager reads when it is built; the same bytes then reach the manager
// as its set message. Gives the number of messages handed on. Needs the registry on the
// delivering thread.
int RunSurfaceSettingsFuzzInput(const UBYTE* data, size_t size);
