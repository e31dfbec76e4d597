#include "StageBox/Core/Processing/GateIntermediate.h"

cGateIntermediate::cGateIntermediate(const char* name, const char* firstUnit, const char* secondUnit)
    : cProcessingIntermediate(name, {1, 2, 2, 2, 2, 2, 1})
{
    // Type and threshold first, then depth before the times, for the unit and its partner alike.
    const std::vector<UWORD> order = {0, 1, 4, 2, 5, 3, 6};
    CreateAssignments(firstUnit, secondUnit, false, order, order);
}
