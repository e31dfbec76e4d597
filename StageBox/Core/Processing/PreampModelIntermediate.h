#pragma once

#include "StageBox/Core/Processing/ProcessingIntermediate.h"

// The link point of a channel's or stereo pair's preamp model: all eleven parameters. The
// right-hand unit of a pair is linked without synchronising.
class cPreampModelIntermediate : public cProcessingIntermediate
{
public:
    cPreampModelIntermediate(const char* name, const char* firstUnit, const char* secondUnit);
};
