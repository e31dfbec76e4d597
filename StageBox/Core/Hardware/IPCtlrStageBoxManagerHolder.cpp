#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"

cIPCtlrStageBoxManagerHolder::cIPCtlrStageBoxManagerHolder(const char* name, cNonVolatileStorageManager&,
                                                           const cStageBoxSceneSafesOrRecallFilter&,
                                                           const cStageBoxSceneSafesOrRecallFilter&)
    : cNetObject(name, kNumberOfParameters, false, false)
{
}

cIPCtlrStageBoxManagerHolder::~cIPCtlrStageBoxManagerHolder()
{
    Unregister();
}
