#pragma once

#include "KVNet/Core/KVTypes.h"

#include <string>
#include <vector>

// The inputs kept beside a fuzz target (its seed corpus or its regressions), for the tests that
// replay them through the target's entry: the files of the folder by name, dot files left out. A
// folder that does not exist fails the running test, so a replay never passes by looking in the
// wrong place; an existing folder may be empty.
std::vector<std::string> FuzzInputPathsIn(const char* folder);
// The bytes of one input; empty when it cannot be read.
std::vector<UBYTE> ReadFuzzInput(const std::string& path);
