#pragma once

#include "StageBox/Core/Processing/ProcessingIntermediate.h"

// The link point of an input's or stereo pair's gate: its seven parameters.
class cGateIntermediate : public cProcessingIntermediate
{
public:
    cGateIntermediate(const char* name, const char* firstUnit, const char* secondUnit);
};
