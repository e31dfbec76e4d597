#pragma once

#include "KVNet/Core/KVTypes.h"

#include <string>

// A member that mirrors a parameter of another object links to it both ways, synchronised
// towards itself, so that it holds the current value from the moment the link is made and its
// own informs reach the holder. Nothing is linked while no system builder runs.
void AddMirrorLink(const std::string& holderPath, UWORD holderParameter, const char* memberName,
                   UWORD memberParameter);
