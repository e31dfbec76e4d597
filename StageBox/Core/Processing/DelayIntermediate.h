#pragma once

#include "StageBox/Core/Processing/ProcessingIntermediate.h"

// The link point of a channel's or stereo pair's delay: its delay (parameter 0) and bypass (1).
class cDelayIntermediate : public cProcessingIntermediate
{
public:
    cDelayIntermediate(const char* name, const char* firstUnit, const char* secondUnit);
};
