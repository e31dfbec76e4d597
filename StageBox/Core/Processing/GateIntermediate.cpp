#include "StageBox/Core/Processing/GateIntermediate.h"

cGateIntermediate::cGateIntermediate(const char* name, const char* firstUnit, const char* secondUnit)
    : cProcessingIntermediate(name, {1, 2, 2, 2, 2, 2, 1})
{
    CreateAssignments(firstUnit, secondUnit, false, {0, 1, 4, 2, 5, 3, 6});
}
