#include "StageBox/Core/Processing/PreampModelIntermediate.h"

cPreampModelIntermediate::cPreampModelIntermediate(const char* name, const char* firstUnit, const char* secondUnit)
    : cProcessingIntermediate(name, {1, 1, 1, 2, 1, 1, 2, 2, 2, 2, 2})
{
    CreateAssignments(firstUnit, secondUnit, false, {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10});
}
