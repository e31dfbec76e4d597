#pragma once

#include <cstddef>

// Bounded copy and append with the semantics of the BSD functions: the result is always
// terminated when size is not 0, and the return value is the length of the string they tried
// to create (a value of size or more means the result was cut).
unsigned int strlcpy(char* destination, const char* source, unsigned int size);
unsigned int strlcat(char* destination, const char* source, unsigned int size);
