#include "StageBox/Core/Processing/DelayIntermediate.h"

cDelayIntermediate::cDelayIntermediate(const char* name, const char* firstUnit, const char* secondUnit)
    : cProcessingIntermediate(name, {2, 1, 0})
{
    CreateAssignments(firstUnit, secondUnit, true, {0, 1});
}
