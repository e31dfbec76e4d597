#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

void cSceneSafeCell::informParents(tNodeFunction function)
{
    cSceneSafeNode::informParents(function);
    if (cSceneSafeNode* column = columnHeader())
        (this->*function)(column);
    if (cSceneSafeNode* row = rowHeader())
        (this->*function)(row);
}

